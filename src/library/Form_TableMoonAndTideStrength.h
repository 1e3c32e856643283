#pragma once
// The moon and tide strength table window: what each tidal strength from
// 10 or above down to -10 or less means, for the rule system in use. It
// writes nothing.
#include "platform/Controls.h"
#include "platform/Forms.h"

#include <QList>

class QLabel;
class QPushButton;
class QScrollArea;

class TfrmTableMoonAndTideStrength : public plat::TMdiChild {
public:
    explicit TfrmTableMoonAndTideStrength(QWidget* parent = nullptr);

    QString AppFolder;
    QString RuleSystem;

    QLabel *lblTableMoonAndTideStrength01, *lblTableMoonAndTideStrength02, *lblTableMoonAndTideStrength03,
        *lblTableMoonAndTideStrength04, *lblTableMoonAndTideStrength05;
    QScrollArea* scrTableMoonAndTideStrength;
    QPushButton* btnTableMoonAndTideStrengthOK;
    // Strength 10 or above at index 0 down to -10 or less at index 20
    // (lblStrength10 ... lblStrength00 ... lblStrengthM10, likewise memStrength..).
    QList<QLabel*> lblStrength;
    QList<plat::TMemo*> memStrength;

    void PreMDI();
    void LoadTable();
    void btnTableMoonAndTideStrengthOKClick();
    void FormClose() override;
};

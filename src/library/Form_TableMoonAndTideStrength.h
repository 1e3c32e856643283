#pragma once
// The moon and tide strength table window: what each tidal strength from
// 10 or above down to -10 or less means, for the rule system in use. It
// writes nothing.
#include "library/TableControls.h"
#include "platform/Controls.h"

#include <QList>

class QLabel;
class QPushButton;
class QScrollArea;

class TfrmTableMoonAndTideStrength : public TProgramTableWindow {
public:
    explicit TfrmTableMoonAndTideStrength(QWidget* parent = nullptr);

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
    void btnTableMoonAndTideStrengthOKClick() { closeWindow(); }
};

#pragma once
// The poison types table window: shows the 26 poison classes of the rule
// system in use. It writes nothing; the method boxes accept typing but keep
// nothing.
#include "library/TableControls.h"
#include "platform/Controls.h"

#include <QList>

class QLabel;
class QPushButton;
class QScrollArea;

class TfrmTablePoisonTypes : public TProgramTableWindow {
public:
    explicit TfrmTablePoisonTypes(QWidget* parent = nullptr);

    QPushButton* btnTablePoisonTypesOK;
    QScrollArea* scrTablePoisonTypes;
    // Class A to Z at indexes 0 to 25 (lblClassA, cmbClassA, edtClassA_Onset ...).
    QList<QLabel*> lblClass;
    QList<plat::TComboBox*> cmbClass;
    QList<plat::TEdit*> edtClassOnset;
    QList<plat::TEdit*> edtClassDamage01;
    QList<plat::TEdit*> edtClassDamage02;
    QList<plat::TMemo*> memClass;

    void PreMDI();
    void LoadTable();
    void btnTablePoisonTypesOKClick() { closeWindow(); }
};

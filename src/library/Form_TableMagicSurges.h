#pragma once
// The magic surges table window: the 100 numbered results of a wild magic
// surge of the rule system in use, and a random draw among them.
#include "library/TableControls.h"
#include "platform/Controls.h"

#include <QList>

class QLabel;
class QPushButton;
class QScrollArea;

class TfrmTableMagicSurges : public TProgramTableWindow {
public:
    explicit TfrmTableMagicSurges(QWidget* parent = nullptr);

    QScrollArea* scrMagicSurges;
    QPushButton* btnTableMagicSurgesOK;
    QPushButton* btnMagicSurgesRandomize;
    // The rows built by PreMDI: lblMagicSurges<i> ("1." ... "100.") and edtMagicSurges<i>.
    QList<QLabel*> lblMagicSurges;
    QList<plat::TEdit*> edtMagicSurges;

    void PreMDI();
    void LoadTable();
    void btnMagicSurgesRandomizeClick();
    void btnTableMagicSurgesOKClick() { closeWindow(); }
};

#pragma once
// The character and creature dimensions table window: shows and edits the
// largest dimension of each of the nine size categories.
#include "library/TableControls.h"
#include "platform/Controls.h"

#include <QList>

class QGroupBox;
class QPushButton;

class TfrmTableCharacterCreatureDimensions : public TProgramTableWindow {
public:
    explicit TfrmTableCharacterCreatureDimensions(QWidget* parent = nullptr);

    // Set by every edit; OK writes the file only when it is set. Each window
    // keeps its own.
    bool Changed = false;

    QGroupBox* grpTableDimensions;
    plat::TEdit *edtTableMicroscopic, *edtTableTiny, *edtTableSmall, *edtTableMedium, *edtTableLarge,
        *edtTableHuge, *edtTableGiant, *edtTableGargantuan, *edtTableColossal;
    QPushButton* btnTableCharacterCreatureDimensionsOK;
    QPushButton* btnTableCharacterCreatureDimensionsCancel;

    // The nine edits in table order.
    QList<plat::TEdit*> edits() const { return m_edits; }

    void PreMDI();
    void LoadTable();
    // False (after telling the user) when the file could not be written.
    bool SaveTable();
    void TableChange();
    void btnTableCharacterCreatureDimensionsOKClick();
    void btnTableCharacterCreatureDimensionsCancelClick() { closeWindow(); }

private:
    QList<plat::TEdit*> m_edits;
};

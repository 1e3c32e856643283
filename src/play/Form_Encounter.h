#pragma once
// The RANDOM ENCOUNTER dialog: the game master confirms or changes the
// creature an encounter table proposed, the number appearing and the name
// of the group the encounter creates.
#include "platform/Controls.h"
#include "platform/Forms.h"
#include "play/RefusalsSaid.h"

#include <optional>

class QLabel;

class TfrmEncounter : public plat::TDialogForm {
public:
    explicit TfrmEncounter(QWidget* parent = nullptr);

    // Set by the opener before each showing.
    QString AppFolder;
    QString RuleSystem;
    QString CreatureName;  // proposed by the encounter table; may be empty
    int GroupCounter = 0;  // groups created so far: the proposed name is the next one
    QStringList LoadedGroupNames;

    QLabel* lblEncounter;
    QLabel* lblEncounterNumAppearing;
    plat::TEdit* edtEncounterNumAppearing;
    QLabel* lblEncounterCreature;
    plat::TComboBox* cmbEncounterCreature;
    QLabel* lblEncounterGroupName;
    plat::TEdit* edtEncounterGroupName;
    QPushButton* btnEncounterGenerate;
    QPushButton* btnEncounterCancel;
    plat::TListBox* flbEncounter;  // hidden list of the creature files

    void FormShow() override;
    void cmbEncounterCreatureChange();
    void btnEncounterGenerateClick();
    void btnEncounterCancelClick();
    // Number appearing: the digits 1 to 9 and backspace.
    static void CheckKey(QChar& key);
    static bool NameValidity(const QString& name);

    // The results after Generate.
    QString ChosenCreature() const;
    int NumberAppearing() const;  // throws the conversion error for a non-number
    QString ChosenGroupName() const;

protected:
    void hideEvent(QHideEvent* e) override;

private:
    // The most appearing of a creature as its file writes it; none for a
    // creature whose file is missing or refused, which hides the group
    // name row.
    std::optional<QString> mostAppearing(const QString& creature);
    // The creature files refused while the dialog is open.
    RefusalsSaid m_refusals;
};

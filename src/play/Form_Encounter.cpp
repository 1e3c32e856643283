#include "play/Form_Encounter.h"
#include "game/Encounters.h"
#include "platform/FileSystem.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "platform/Random.h"
#include "play/DialogControls.h"
#include "play/GroupRules.h"
#include "play/GroupWidgets.h"

#include <QLabel>

using namespace dialogcontrols;

TfrmEncounter::TfrmEncounter(QWidget* parent) : TDialogForm(QStringLiteral("frmEncounter"), parent)
{
    setWindowTitle(QStringLiteral("RANDOM ENCOUNTER"));
    setFixedSize(330, 222);
    lblEncounter = label(this, "lblEncounter", QString(), QRect(10, 8, 310, 62));
    lblEncounter->setWordWrap(true);
    lblEncounter->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblEncounterNumAppearing = label(this, "lblEncounterNumAppearing", QStringLiteral("Num. appearing:"),
                                     QRect(10, 80, 104, 21));
    edtEncounterNumAppearing = edit(this, QStringLiteral("edtEncounterNumAppearing"), QRect(115, 78, 60, 23));
    lblEncounterCreature = label(this, "lblEncounterCreature", QStringLiteral("Creature:"), QRect(10, 112, 100, 21));
    cmbEncounterCreature = new plat::TComboBox(true, this);
    cmbEncounterCreature->setObjectName(QStringLiteral("cmbEncounterCreature"));
    cmbEncounterCreature->Sorted = true;
    cmbEncounterCreature->setGeometry(115, 110, 205, 23);
    lblEncounterGroupName = label(this, "lblEncounterGroupName", QStringLiteral("Group name:"), QRect(10, 144, 100, 21));
    edtEncounterGroupName = edit(this, QStringLiteral("edtEncounterGroupName"), QRect(115, 142, 205, 23));
    btnEncounterGenerate =
        button(this, QStringLiteral("btnEncounterGenerate"), QStringLiteral("Generate"), QRect(72, 184, 85, 27));
    btnEncounterCancel =
        button(this, QStringLiteral("btnEncounterCancel"), QStringLiteral("Cancel"), QRect(173, 184, 85, 27));
    flbEncounter = hiddenList(this, QStringLiteral("flbEncounter"), true);
    CancelButton = btnEncounterCancel;
    Cancelled = true;

    groupwidgets::installKeyFilter(edtEncounterNumAppearing, &TfrmEncounter::CheckKey);
    cmbEncounterCreature->OnChange = [this] { cmbEncounterCreatureChange(); };
    cmbEncounterCreature->OnClick = [this] { cmbEncounterCreatureChange(); };
    plat::onClick(btnEncounterGenerate, [this] { btnEncounterGenerateClick(); });
    plat::onClick(btnEncounterCancel, [this] { btnEncounterCancelClick(); });
}

void TfrmEncounter::FormShow()
{
    plat::Randomize();
    edtEncounterNumAppearing->setText(QString());
    // The creature files of the rule system, without their extension.
    const QString folder = plat::dataPath(AppFolder, RuleSystem, QStringLiteral("Creatures"));
    flbEncounter->clear();
    cmbEncounterCreature->clearAll();
    if (plat::isSafeComponent(RuleSystem)) {
        // In the order of the names: "Orc" before "Orc Chief".
        for (const QString& name : plat::listNames(folder, QStringLiteral(".mon"))) {
            flbEncounter->addItem(name + QStringLiteral(".mon"));
            cmbEncounterCreature->addItem(name);
        }
    }
    cmbEncounterCreature->setText(CreatureName);
    // The proposed name first: a most appearing that is not a whole number
    // stops the rest with the conversion error.
    edtEncounterGroupName->setText(encounters::proposedGroupName(GroupCounter));
    // The number appearing: a throw up to the creature's most appearing. The
    // group name row shows for a creature whose file reads whole, as the
    // creature change shows it.
    const std::optional<QString> most = mostAppearing(CreatureName);
    if (most)
        edtEncounterNumAppearing->setText(encounters::numberAppearing(*most, [](int n) { return plat::RollDie(n); }));
}

std::optional<QString> TfrmEncounter::mostAppearing(const QString& creature)
{
    // A file whose fixed part is not whole proposes nothing, as a missing
    // one, and is said once.
    QString refusal;
    const std::optional<QString> most = encounters::maxAppearing(AppFolder, RuleSystem, creature, &refusal);
    lblEncounterGroupName->setVisible(most.has_value());
    edtEncounterGroupName->setVisible(most.has_value());
    m_refusals.say(refusal);
    return most;
}

void TfrmEncounter::cmbEncounterCreatureChange()
{
    // The creature now shown in the combo decides, not the one proposed.
    if (const std::optional<QString> most = mostAppearing(cmbEncounterCreature->Text()))
        edtEncounterNumAppearing->setText(*most);
}

void TfrmEncounter::hideEvent(QHideEvent* e)
{
    m_refusals.forget();
    TDialogForm::hideEvent(e);
}

void TfrmEncounter::btnEncounterGenerateClick()
{
    Cancelled = false;
    const QString creature = cmbEncounterCreature->Text();
    const QString path = encounters::creaturePath(AppFolder, RuleSystem, creature);
    if (path.isEmpty() || !plat::fileExists(path)) {
        if (!plat::AskYesNo(QStringLiteral("WARNING"),
                            QStringLiteral("The creature specified does not exists. This is not a problem but no "
                                           "random encounter data will be generated. Do you wish to continue?")))
            Cancelled = true;
    }
    const QString name = edtEncounterGroupName->Text();
    if (!Cancelled && (!NameValidity(name) || (!name.trimmed().isEmpty() && !plat::isSafeComponent(name)))) {
        plat::ShowMessage(QStringLiteral("ERROR"),
                          QStringLiteral("Group name must not contain the following characters: \\ / : * ? \" < > | ."));
        Cancelled = true;
    }
    // A group's name is its file name: it cannot be empty.
    if (!Cancelled && name.trimmed().isEmpty()) {
        plat::ShowMessage(QStringLiteral("ERROR"), QStringLiteral("Group name must be inserted."));
        Cancelled = true;
    }
    // Two loaded groups whose names differ only in letter case would share one group file.
    if (!Cancelled) {
        for (const QString& loaded : LoadedGroupNames)
            if (loaded.compare(name, Qt::CaseInsensitive) == 0) {
                plat::ShowMessage(QStringLiteral("ERROR"), QStringLiteral("A group with same name is already loaded."));
                Cancelled = true;
                break;
            }
    }
    // The count must be a number before the dialog closes, or the encounter would be lost.
    int count = 0;
    if (!Cancelled && !plat::TryStrToInt(edtEncounterNumAppearing->Text(), count)) {
        plat::ShowMessage(QStringLiteral("ERROR"), QStringLiteral("Number appearing must be a round number."));
        edtEncounterNumAppearing->setFocus();
        Cancelled = true;
    }
    // The key filter keeps zeros and signs out of typing, but a pasted text
    // or a creature file's line passes it: an encounter of no creature would
    // make an empty group, and the new group's window builds a panel for
    // every member.
    if (!Cancelled && !encounters::numberAppearingAllowed(count)) {
        plat::ShowMessage(QStringLiteral("ERROR"), encounters::numberAppearingRangeMessage());
        edtEncounterNumAppearing->setFocus();
        Cancelled = true;
    }
    if (!Cancelled) Close();
}

void TfrmEncounter::btnEncounterCancelClick()
{
    Cancelled = true;
    Close(QDialog::Rejected);
}

void TfrmEncounter::CheckKey(QChar& key)
{
    const bool digit = key.unicode() >= '1' && key.unicode() <= '9';
    if (!digit && key != QChar(8)) key = QChar();
}

bool TfrmEncounter::NameValidity(const QString& name)
{
    return grouprules::NameValidity(name);
}

QString TfrmEncounter::ChosenCreature() const
{
    return cmbEncounterCreature->Text();
}

int TfrmEncounter::NumberAppearing() const
{
    return plat::StrToInt(edtEncounterNumAppearing->Text());
}

QString TfrmEncounter::ChosenGroupName() const
{
    return edtEncounterGroupName->Text();
}

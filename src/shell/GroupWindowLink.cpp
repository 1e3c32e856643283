#include "shell/GroupWindowLink.h"
#include "library/EquipmentOpeners.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "play/Form_Group.h"
#include "play/Form_GroupNotes.h"
#include "play/Form_MoveGroupMember.h"
#include "play/LocationMapView.h"
#include "play/WorldMapView.h"
#include "sheets/Form_LoadCharacter.h"
#include "sheets/GURPSCharacterOpeners.h"
#include "shell/Form_Orvane.h"

#include <QLabel>

namespace {

// A list of creature types to choose from, for adding members. It stands in
// for the creature load dialog of the creature sheets.
class TfrmChooseMemberRecord : public plat::TDialogForm {
public:
    explicit TfrmChooseMemberRecord(QWidget* parent = nullptr)
        : TDialogForm(QStringLiteral("frmChooseMemberRecord"), parent)
    {
        setFixedSize(260, 330);
        lstRecords = new plat::TListBox(this);
        lstRecords->setObjectName(QStringLiteral("lstRecords"));
        lstRecords->Sorted = true;
        lstRecords->setGeometry(10, 10, 240, 270);
        btnOK = new QPushButton(QStringLiteral("OK"), this);
        btnOK->setObjectName(QStringLiteral("btnOK"));
        btnOK->setGeometry(40, 292, 85, 27);
        btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
        btnCancel->setObjectName(QStringLiteral("btnCancel"));
        btnCancel->setGeometry(135, 292, 85, 27);
        CancelButton = btnCancel;
        lstRecords->OnClick = [this] { btnOK->setEnabled(lstRecords->ItemIndex() >= 0); };
        lstRecords->OnDblClick = [this] {
            if (lstRecords->ItemIndex() >= 0) btnOK->click();
        };
        plat::onClick(btnOK, [this] {
            SelectedName = lstRecords->SelectedText();
            Cancelled = false;
            Close();
        });
        plat::onClick(btnCancel, [this] {
            Cancelled = true;
            Close(QDialog::Rejected);
        });
    }

    // Lists the base names of the files of a folder with an extension,
    // leaving out the given names.
    void fill(const QString& caption, const QString& folder, const QString& mask, const QStringList& leaveOut)
    {
        setWindowTitle(caption);
        lstRecords->clear();
        QStringList names;
        for (const QString& f : plat::listFiles(folder, mask)) {
            const QString name = plat::baseNameOf(f);
            if (!leaveOut.contains(name)) names << name;
        }
        lstRecords->addItems(names);
        if (lstRecords->count() > 0) lstRecords->setItemIndex(0);
        btnOK->setEnabled(lstRecords->count() > 0);
        SelectedName.clear();
        Cancelled = true;
    }

    plat::TListBox* lstRecords;
    QPushButton* btnOK;
    QPushButton* btnCancel;
    QString SelectedName;
};

std::optional<QString> choose(TfrmOrvane& frm, const QString& caption, const QString& folder, const QString& mask,
                              const QStringList& leaveOut)
{
    auto* dlg = frm.dialog<TfrmChooseMemberRecord>();
    dlg->fill(caption, folder, mask, leaveOut);
    dlg->ShowModal();
    if (dlg->Cancelled || dlg->SelectedName.isEmpty()) return std::nullopt;
    return dlg->SelectedName;
}

} // namespace

CurrentGame& OrvaneGroupHost::game()
{
    return m_frm.Game;
}

QStringList OrvaneGroupHost::groupListItems() const
{
    return m_frm.cmbGroupList->Items();
}

void OrvaneGroupHost::addGroupListItem(const QString& name)
{
    m_frm.cmbGroupList->addItem(name);
}

void OrvaneGroupHost::deleteGroupListItem(const QString& name)
{
    const int i = int(m_frm.cmbGroupList->Items().indexOf(name));
    if (i < 0) return;
    const QString text = m_frm.cmbGroupList->Text();
    m_frm.cmbGroupList->removeItem(i);
    m_frm.cmbGroupList->setText(text);
}

void OrvaneGroupHost::setGroupListText(const QString& text)
{
    m_frm.cmbGroupList->setText(text);
}

QList<WorldMapView*> OrvaneGroupHost::worldMaps()
{
    QList<WorldMapView*> out;
    for (plat::TMdiChild* c : m_frm.childFormsWithPrefix(QStringLiteral("frmWorldMap")))
        if (auto* view = dynamic_cast<WorldMapView*>(c)) out << view;
    return out;
}

QList<LocationMapView*> OrvaneGroupHost::locationMaps()
{
    QList<LocationMapView*> out;
    for (plat::TMdiChild* c : m_frm.childFormsWithPrefix(QStringLiteral("frmLocationMap")))
        if (auto* view = dynamic_cast<LocationMapView*>(c)) out << view;
    return out;
}

WorldMapView* OrvaneGroupHost::openWorldMap(const QString& world)
{
    // The map windows come with the maps; until then nothing opens.
    Q_UNUSED(world);
    return nullptr;
}

LocationMapView* OrvaneGroupHost::openLocationMap(const QString& location, bool populateOnOpen)
{
    Q_UNUSED(location);
    Q_UNUSED(populateOnOpen);
    return nullptr;
}

std::optional<QString> OrvaneGroupHost::chooseCharacter(const QStringList& leaveOut)
{
    auto* dlg = m_frm.dialog<TfrmLoadCharacter>();
    dlg->AppFolder = m_frm.Game.AppFolder;
    dlg->RuleSystem = m_frm.Game.RuleSystem;
    dlg->lstLoadCharacterDuplicates->clear();
    dlg->lstLoadCharacterDuplicates->addItems(leaveOut);
    dlg->ShowModal();
    if (dlg->Cancelled || dlg->SelectedName.isEmpty()) return std::nullopt;
    return dlg->SelectedName;
}

std::optional<QString> OrvaneGroupHost::chooseCreature()
{
    const CurrentGame& g = m_frm.Game;
    return choose(m_frm, QStringLiteral("LOAD CREATURE"),
                  plat::path(g.AppFolder, QStringLiteral("Data"), g.RuleSystem, QStringLiteral("Creatures")),
                  QStringLiteral("*.mon"), {});
}

plat::TMdiChild* OrvaneGroupHost::groupWindow() const
{
    const QList<plat::TMdiChild*> groups = m_frm.childFormsWithPrefix(QStringLiteral("frmGroup"));
    return groups.isEmpty() ? nullptr : groups.first();
}

void OrvaneGroupHost::openCharacterSheet(const QString& name)
{
    // The sheet of the built-in rules comes with that sheet; until then only
    // a GURPS character opens.
    if (m_frm.Game.RuleSystem == QLatin1String("GURPS"))
        gurpswin::openGURPSCharacterSheet(groupWindow(), m_frm.Game.AppFolder, m_frm.Game.RuleSystem, name, &m_frm.Game);
}

void OrvaneGroupHost::openCreatureSheet(const QString& creatureType)
{
    // The creature sheets come with the creature sheets; until then nothing opens.
    Q_UNUSED(creatureType);
}

void OrvaneGroupHost::openEquipmentEditor(const QString& name, const QString& category)
{
    eqwin::openEquipmentEditor(groupWindow(), m_frm.Game.AppFolder, m_frm.Game.RuleSystem, name, category);
}

TfrmMoveGroupMember* OrvaneGroupHost::moveMemberDialog()
{
    return m_frm.dialog<TfrmMoveGroupMember>();
}

TfrmGroupNotes* OrvaneGroupHost::notesDialog()
{
    return m_frm.dialog<TfrmGroupNotes>();
}

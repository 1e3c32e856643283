// The group window's encounter, combat, morale and experience commands: the
// forced random encounter and the attack, morale and experience buttons of
// the member panels.
#include "play/Form_Group.h"
#include "game/Calendar.h"
#include "game/Combat.h"
#include "game/CurrentGame.h"
#include "game/Encounters.h"
#include "game/MoraleExperience.h"
#include "platform/Numbers.h"
#include "platform/Errors.h"
#include "platform/FileSystem.h"
#include "platform/Prompts.h"
#include "platform/Random.h"
#include "play/Form_Combat.h"
#include "play/Form_Encounter.h"
#include "play/Form_ManageExperience.h"
#include "play/Form_MoraleCheck.h"
#include "play/GroupRules.h"
#include "play/GroupWindowHost.h"
#include "play/WorldMapView.h"

#include <QEvent>
#include <QLabel>
#include <QToolButton>

namespace {

// The object-name prefixes passed to memberOf, which turns a clicked control back into the index
// of its member; a negative result ends the handler.
const QString kAttack = QStringLiteral("spdMemberAttack");
const QString kMorale = QStringLiteral("spdMemberMorale");
const QString kExperience = QStringLiteral("spdMemberExperience");
const QString kMemberImage = QStringLiteral("imgMember");

// Runs a handler whenever the mouse enters a widget.
class EnterHook : public QObject {
public:
    // The hook is parented to the widget, so it is deleted with it. It installs itself as that
    // widget's event filter, so creating one with new is all that is needed, as
    // connectCombatControls does.
    EnterHook(QWidget* widget, plat::Handler handler) : QObject(widget), m_handler(std::move(handler))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        // The handler runs through plat::guarded on each Enter event. The event is then passed on,
        // because the base eventFilter returns false, so the widget still handles it.
        if (e->type() == QEvent::Enter) plat::guarded(m_handler);
        return QObject::eventFilter(watched, e);
    }

private:
    plat::Handler m_handler;
};

// Picks the dialog to use. If the host supplies one, that is used. Otherwise the dialog is this
// window's own: it is created on first use with owner as parent and kept in own. Example: with no
// host dialog, the first call creates m_encounter and every later call returns that same object.
template <class D>
D* keptDialog(D* fromHost, D*& own, QWidget* owner)
{
    if (fromHost) return fromHost;
    if (!own) own = new D(owner);
    return own;
}

} // namespace

TfrmEncounter* TfrmGroup::encounterDialog()
{
    // When Host is null, or gives no dialog, the window's own kept dialog is used; the three
    // getters below do the same for their dialogs.
    return keptDialog(Host ? Host->encounterDialog() : nullptr, m_encounter, this);
}

TfrmCombat* TfrmGroup::combatDialog()
{
    return keptDialog(Host ? Host->combatDialog() : nullptr, m_combat, this);
}

TfrmMoraleCheck* TfrmGroup::moraleDialog()
{
    return keptDialog(Host ? Host->moraleDialog() : nullptr, m_morale, this);
}

TfrmManageExperience* TfrmGroup::experienceDialog()
{
    return keptDialog(Host ? Host->experienceDialog() : nullptr, m_experience, this);
}

// Each lambda passes its own control, and the handler recovers the member index from that control
// when it is clicked.
void TfrmGroup::connectCombatControls(int i)
{
    MemberPanel& p = MemberPanels[i];
    QToolButton* attack = p.spdMemberAttack;
    QToolButton* morale = p.spdMemberMorale;
    QToolButton* experience = p.spdMemberExperience;
    QLabel* image = p.imgMember;
    plat::onClick(attack, [this, attack] { MemberAttack(attack); });
    plat::onClick(morale, [this, morale] { MemberMoraleClick(morale); });
    plat::onClick(experience, [this, experience] { MemberExperienceClick(experience); });
    // The hook is owned by the image as its QObject parent, so no other owner holds it.
    new EnterHook(image, [this, image] { ShowExperience(image); });
}

void TfrmGroup::spdGroupForceRandomEncounterClick()
{
    if (!hasGroup()) return;
    // A copy of the group. Its world, position, clock and calendar name are read from this copy
    // for the rest of the handler.
    const Group g = group();
    // 1. A world map of the group's world: one of another world is replaced.
    bool shown = false;
    // Every open map of another world is closed, so only the group's world stays open. A map of
    // the group's world is opened only when none was found.
    for (WorldMapView* map : Host->worldMaps()) {
        if (map->WorldName() == g.WorldName) shown = true;
        else map->CloseMap();
    }
    if (!shown) Host->openWorldMap(g.WorldName);
    // 2. Centred on the group.
    const int firstColumn = grouprules::firstShown(g.X, 12);
    const int firstRow = grouprules::firstShown(g.Y, 6);
    for (WorldMapView* map : Host->worldMaps()) {
        if (map->WorldName() != g.WorldName) continue;
        // Each map of the group's world is both drawn and scrolled with the same first column and
        // row.
        map->Draw(firstColumn, firstRow);
        map->SetScroll(firstColumn, firstRow);
    }
    // 3. The creature's line of the table.
    const int roll = plat::RollDie(100);
    const int line = encounters::tableLine(roll);
    // 4. Day or night by the group's clock and calendar.
    Calendar cal;
    // A calendar already loaded for this window is used first. Otherwise the group's calendar file
    // is read if it exists. If the path is empty, the file is missing or the read fails, cal stays
    // default-constructed and calendar::isDay judges that.
    if (CalendarLoaded) {
        cal = GroupCalendar;
    } else {
        const QString calendarPath = calendarfile::filePath(AppFolder, g.CalendarName);
        if (!calendarPath.isEmpty() && plat::fileExists(calendarPath)) {
            const calendarfile::Result read = calendarfile::read(calendarPath);
            if (read.ok) cal = read.calendar;
        }
    }
    const bool day = calendar::isDay(cal, spnGroupHour->Value());
    // 5. The table of the group's terrain for that time of day.
    const QString table = encounters::tablePath(AppFolder, g.WorldName, g.TerrainName, day);
    // An empty path or a missing file stops here, before any dialog opens, with an error naming
    // the time of day.
    if (table.isEmpty() || !plat::fileExists(table)) {
        plat::ShowMessage(QStringLiteral("ERROR"),
                          day ? QStringLiteral("Cannot generate a random encounter. No table available for a day encounter.")
                              : QStringLiteral("Cannot generate a random encounter. No table available for a night encounter."));
        return;
    }
    // 6 and 7. The proposal, confirmed or changed in the dialog.
    TfrmEncounter* dlg = encounterDialog();
    dlg->AppFolder = AppFolder;
    dlg->RuleSystem = RuleSystem;
    // The creature's name comes from the rolled line of the day or night table for the group's
    // terrain.
    dlg->CreatureName = encounters::tableEntry(table, line);
    dlg->GroupCounter = Host->game().GroupCounter;
    dlg->LoadedGroupNames.clear();
    for (const Group& loaded : Host->game().LoadedGroups) dlg->LoadedGroupNames << loaded.Name;
    dlg->lblEncounter->setText(QStringLiteral("A random encounter occurs. Dice roll for random creature was ")
                               + QString::number(roll) + QStringLiteral(", generating the following:"));
    dlg->ShowModal();
    // On Cancel the maps stay drawn and scrolled, but nothing is created.
    if (dlg->Cancelled) return;
    // 8. The world map creates the group and opens its window in place of this one.
    const QString creature = dlg->ChosenCreature();
    const int count = dlg->NumberAppearing();
    const QString name = dlg->ChosenGroupName();
    // The choices and GroupIndex are taken into locals before the map call. Only the first map of
    // the group's world generates the encounter.
    const int index = GroupIndex;
    for (WorldMapView* map : Host->worldMaps())
        if (map->WorldName() == g.WorldName) {
            map->GenerateRandomEncounter(creature, count, name, index);
            return;
        }
}

// Opens the combat dialog with member i as attacker. It then applies the outcome to LoadedGroups,
// matching by name rather than by index: the attacker's experience, and the defender's life, stun
// and shield.
void TfrmGroup::MemberAttack(QWidget* sender)
{
    const int i = memberOf(sender, kAttack);
    if (i < 0) return;
    // This is a copy. After the modal dialog, the live record is found again by group name, kind
    // and name.
    const GroupMember attacker = group().Members.at(i);
    TfrmCombat* dlg = combatDialog();
    dlg->AppFolder = AppFolder;
    dlg->RuleSystem = RuleSystem;
    dlg->AttackerGroupName = group().Name;
    dlg->AttackerKind = attacker.Kind;
    dlg->AttackerName = attacker.Name;
    // The dialog gets a pointer to the live loaded groups only while it is open. The pointer is
    // reset to null right after, so the dialog holds none between uses.
    dlg->LoadedGroups = &Host->game().LoadedGroups;
    dlg->cmbCombatUsingWeapon->clearAll();
    // Empty weapon slots are skipped.
    for (const QString& weapon : attacker.Weapons)
        if (!weapon.isEmpty()) dlg->cmbCombatUsingWeapon->addItem(weapon);
    // Only a character preselects its weapon in use and may be marked proficient. A creature gets
    // an empty weapon and an unchecked, disabled box.
    dlg->setWeapon(attacker.isCharacter() ? attacker.WeaponInUse : QString());
    dlg->chkCombatAttackerProficient->setChecked(false);
    dlg->chkCombatAttackerProficient->setEnabled(attacker.isCharacter());
    dlg->ShowModal();
    dlg->LoadedGroups = nullptr;
    if (dlg->Cancelled) return;

    Groups& groups = Host->game().LoadedGroups;
    // 1. The attacker's experience (characters only).
    if (attacker.isCharacter()) {
        // Every member of the attacker's group with the same kind and name gains the experience.
        // Each one whose gain returns true gets its own level advancement message.
        for (Group& g : groups) {
            if (g.Name != dlg->AttackerGroupName) continue;
            for (GroupMember& m : g.Members)
                if (m.Kind == attacker.Kind && m.Name == attacker.Name
                    && combat::gainExperience(m, dlg->experienceGained()))
                    plat::ShowMessage(QStringLiteral("LEVEL ADVANCEMENT"), combat::advancementMessage(m.Name));
        }
    }
    // 2. The defender's damage, stun and shield.
    const QString defenderGroup = dlg->DefenderGroupName;
    const QString defender = dlg->DefenderName;
    // Indices are kept because, when the defender is in this window's group (gi == GroupIndex),
    // its panel mi is updated in place. Every member with the defender's name in the defender's
    // group takes the damage.
    for (int gi = 0; gi < groups.size(); ++gi) {
        if (groups[gi].Name != defenderGroup) continue;
        for (int mi = 0; mi < groups[gi].Members.size(); ++mi) {
            GroupMember& m = groups[gi].Members[mi];
            if (m.Name != defender) continue;
            const combat::Fate fate =
                combat::applyDamage(m, dlg->damageToDefender(), dlg->stunDamage(), dlg->damageToShield());
            // The copy is taken after applyDamage, so the panel and the message show the values
            // after the hit.
            const GroupMember after = m;
            // The check mi < MemberPanels.size() keeps the panel access in range.
            if (gi == GroupIndex && mi < MemberPanels.size()) {
                const MemberPanel& p = MemberPanels.at(mi);
                p.edtMemberCurrentLife->setText(QString::number(after.CurrentLife));
                p.edtMemberStunDamage->setText(QString::number(after.Stun));
                p.edtMemberCurrentShieldPoints->setText(QString::number(after.CurrentShield));
            }
            // An unharmed defender gets no message.
            if (fate != combat::Fate::Unharmed)
                plat::ShowMessage(combat::fateTitle(fate), combat::fateMessage(fate, after.Name));
        }
    }
}

// Shows member i's morale as both the base and the working value. After the dialog, the report
// uses the working morale text, which may have been edited, with the dialog's roll and result. The
// member's record is not changed.
void TfrmGroup::MemberMoraleClick(QWidget* sender)
{
    const int i = memberOf(sender, kMorale);
    if (i < 0) return;
    const GroupMember m = group().Members.at(i);
    TfrmMoraleCheck* dlg = moraleDialog();
    dlg->lblMoraleCheckMember->setText(m.Name);
    dlg->edtMoraleCheckBase->setText(QString::number(m.Morale));
    dlg->edtMoraleCheckMorale->setText(QString::number(m.Morale));
    dlg->ShowModal();
    if (dlg->Cancelled) return;
    plat::ShowMessage(QStringLiteral("MORALE"),
                      morale::report(m.Name, dlg->edtMoraleCheckMorale->Text(), dlg->Roll, dlg->Result));
}

void TfrmGroup::MemberExperienceClick(QWidget* sender)
{
    const int i = memberOf(sender, kExperience);
    if (i < 0) return;
    TfrmManageExperience* dlg = experienceDialog();
    {
        // The reference lives only inside this block and is not held across the modal dialog.
        const GroupMember& m = group().Members.at(i);
        dlg->lblManageExperienceCurrent02->setText(QString::number(m.Experience));
        dlg->lblManageExperienceNextLevel02->setText(QString::number(m.NextLevelExperience));
    }
    dlg->ShowModal();
    // The group and the index are checked again after the modal dialog before a reference to the
    // member is taken.
    if (dlg->Cancelled || !hasGroup() || i >= group().Members.size()) return;
    GroupMember& m = group().Members[i];
    // The modifier text is converted with StrToInt and added through gainExperience. A true result
    // means a level was gained.
    if (combat::gainExperience(m, plat::StrToInt(dlg->edtManageExperienceMod->Text())))
        plat::ShowMessage(QStringLiteral("LEVEL ADVANCEMENT"), combat::advancementMessage(m.Name));
}

// Runs when the mouse enters a member image and sets the tooltip just before it can show. For a
// non-character, the empty string leaves no tooltip.
void TfrmGroup::ShowExperience(QWidget* sender)
{
    const int i = memberOf(sender, kMemberImage);
    if (i < 0) return;
    const GroupMember& m = group().Members.at(i);
    // The hint shows for characters only.
    sender->setToolTip(m.isCharacter() ? QStringLiteral("Current XP: ") + QString::number(m.Experience)
                                             + QStringLiteral(" / Next level XP: ")
                                             + QString::number(m.NextLevelExperience)
                                       : QString());
}

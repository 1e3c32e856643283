// The utilities: dice bag, name generator, initiative and the spell search.
#include "game/Initiative.h"
#include "platform/Prompts.h"
#include "play/Form_Initiative.h"
#include "play/Form_InitiativeModifiers.h"
#include "shell/Form_Dice.h"
#include "shell/Form_NameGenerator.h"
#include "shell/Form_Orvane.h"
#include "shell/Form_SpellSearchResults.h"
#include "library/SpellResultsOpener.h"
#include "library/SpellSearch.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSignalBlocker>
#include <QToolButton>

namespace {
// Item data of the initiative lists: the member's place in LoadedGroups
// (choice list) and the names of its group and member (result list).
constexpr int RefRole = Qt::UserRole;
constexpr int GroupRole = Qt::UserRole + 1;
constexpr int MemberRole = Qt::UserRole + 2;
// Only cmbInitiative's items carry GroupRole, MemberRole and ValueRole. ValueRole holds the
// settled number, which is read back with toLongLong when a new result looks for its place.
constexpr int ValueRole = Qt::UserRole + 3;

} // namespace

// Binds the dice bag and name generator commands and attaches the click handlers. The six controls
// are enabled only at the end, once every handler is set.
void TfrmOrvane::connectUtilityCommands()
{
    // The spell editor's magic-words check lists its finds in the same kept
    // dialog as the search.
    lib::setSpellResultsOpener([](plat::TMdiChild* from, const QStringList& entries) {
        // A child whose frame is a TfrmOrvane shares that frame's kept results dialog. Any other
        // child gets a dialog it owns, made on first use and found again by findChild, so repeated
        // checks reuse one dialog.
        auto* frame = dynamic_cast<TfrmOrvane*>(from->Frame);
        TfrmSpellSearchResults* results =
            frame ? frame->dialog<TfrmSpellSearchResults>() : from->findChild<TfrmSpellSearchResults*>();
        if (!results) results = new TfrmSpellSearchResults(from);
        // Cleared before the new entries are added, so finds of an earlier check do not remain.
        results->lstSpellSearchResults->clear();
        results->lstSpellSearchResults->addItems(entries);
        results->ShowModal();
    });
    bind(cmdDiceBag, &TfrmOrvane::ShowDiceBag);
    bind(cmdNameGenerator, &TfrmOrvane::ShowNameGenerator);
    plat::onClick(spdDiceBag, [this] { spdDiceBagClick(); });
    plat::onClick(spdNameGenerator, [this] { ShowNameGenerator(); });
    plat::onClick(btnSearchSpell, [this] { btnSearchSpellClick(); });
    plat::onClick(btnInitiative, [this] { btnInitiativeClick(); });
    cmbInitiative->OnClick = [this] { cmbInitiativeClick(); };
    for (QWidget* w : std::initializer_list<QWidget*>{spdDiceBag, spdNameGenerator, btnSearchSpell, edtSearchSpell,
                                                      btnInitiative, cmbInitiative})
        w->setEnabled(true);
}

void TfrmOrvane::ShowDiceBag()
{
    // If a child form named frmDice is already open, the call ends before the command is disabled
    // or another form is made.
    if (findChildForm(QStringLiteral("frmDice"))) return;
    cmdDiceBag->setEnabled(false);
    auto* frm = new TfrmDice;
    // The move below clamps x at 0, so a window wider than the viewport keeps its left edge
    // visible. With a viewport 800 wide and a window 200 wide, x is 800 - 200 - 4 = 596.
    addChild(frm);
    // The top right corner of the frame.
    if (QMdiSubWindow* sub = frm->subWindow())
        sub->move(std::max(0, mdiArea->viewport()->width() - sub->width() - 4), 0);
}

void TfrmOrvane::spdDiceBagClick()
{
    ShowDiceBag();
}

void TfrmOrvane::ShowNameGenerator()
{
    if (findChildForm(QStringLiteral("frmNameGenerator"))) return;
    cmdNameGenerator->setEnabled(false);
    auto* frm = new TfrmNameGenerator;
    frm->AppFolder = Game.AppFolder;
    addChild(frm);
    // Centred in the frame.
    if (QMdiSubWindow* sub = frm->subWindow()) {
        // For example, a 900 by 600 viewport and a 300 by 200 window give (300, 200). Each
        // coordinate is clamped at 0 when the window is larger.
        const QSize area = mdiArea->viewport()->size();
        sub->move(std::max(0, (area.width() - sub->width()) / 2), std::max(0, (area.height() - sub->height()) / 2));
    }
}

void TfrmOrvane::btnSearchSpellClick()
{
    // The search reuses the frame's kept results dialog and clears it first, so only this search's
    // matches are listed.
    TfrmSpellSearchResults* dlg = dialog<TfrmSpellSearchResults>();
    dlg->lstSpellSearchResults->clear();
    const QString words = edtSearchSpell->Text();
    for (const spellsearch::Match& m : spellsearch::findAll(Game.dataFolder(), words))
        dlg->lstSpellSearchResults->addItem(spellsearch::searchEntry(m));
    // The dialog opens only when something matched. An empty result shows the MAGIC WORDS message
    // built from the searched words instead.
    if (dlg->lstSpellSearchResults->count() > 0) dlg->ShowModal();
    else plat::ShowMessage(QStringLiteral("MAGIC WORDS"), spellsearch::notFoundMessage(words));
}

void TfrmOrvane::btnInitiativeClick()
{
    TfrmInitiative* choice = dialog<TfrmInitiative>();
    plat::TListBox* list = choice->lstInitiativeGroupMembers;
    list->clear();
    // Each loaded member becomes one entry that stores its group and member indexes as a QPoint
    // under RefRole. A chosen entry then maps back to its member without reading the text.
    for (const initiative::MemberRef& r : initiative::loadedMembers(Game.LoadedGroups)) {
        const Group& g = Game.LoadedGroups.at(r.group);
        const int at = list->addItem(initiative::memberEntry(g.Name, g.Members.at(r.member).Name));
        list->item(at)->setData(RefRole, QPoint(r.group, r.member));
    }
    if (list->count() == 0) {
        plat::ShowMessage(QStringLiteral("ERROR"), QStringLiteral("No group members are loaded. Cannot manage initiative."));
        return;
    }
    choice->ShowModal();
    // A cancelled choice returns before clearAll, so the earlier initiative order stays in the
    // box.
    if (choice->Cancelled) return;

    cmbInitiative->clearAll();
    // Each chosen entry settles exactly the member it was made from.
    QList<initiative::MemberRef> chosen;
    for (int i = 0; i < list->count(); ++i) {
        if (!list->item(i)->isSelected()) continue;
        const QPoint ref = list->item(i)->data(RefRole).toPoint();
        chosen << initiative::MemberRef{ref.x(), ref.y()};
    }

    TfrmInitiativeModifiers* modifiers = dialog<TfrmInitiativeModifiers>();
    // settle calls this for each member that needs a value. It fills the dialog with the pending
    // parts, shows it modally, and returns the Final field's text, or nullopt when the dialog was
    // cancelled.
    const auto settler = [modifiers](const initiative::Pending& p) -> std::optional<QString> {
        modifiers->setWindowTitle(p.caption);
        modifiers->edtInitiativeModifiersBase->setText(p.base);
        modifiers->edtInitiativeModifiersModifier->setText(p.modifier);
        modifiers->edtInitiativeModifiersDieRoll->setText(p.dieRoll);
        modifiers->edtInitiativeModifiersWeaponSpeed->setText(p.weaponSpeed);
        modifiers->edtInitiativeModifiersFinal->setText(p.finalValue);
        modifiers->ShowModal();
        if (modifiers->Cancelled) return std::nullopt;
        return modifiers->edtInitiativeModifiersFinal->Text();
    };
    // A single linear scan places the new result before the first entry it comesBefore, judged by
    // that entry's stored ValueRole number and text. If there is no such entry, the result goes at
    // the end.
    const auto addResult = [this](const initiative::Result& r) {
        // Entries stand in numeric order, also for negative values and values
        // of five digits and more.
        int at = 0;
        while (at < cmbInitiative->count()
               && !initiative::comesBefore(r.value, r.entry, cmbInitiative->itemData(at, ValueRole).toLongLong(),
                                           cmbInitiative->itemText(at)))
            ++at;
        // Signals stay blocked until the lambda ends, so the box reports no change while the item
        // is inserted and its data roles are still unset.
        const QSignalBlocker block(cmbInitiative);
        cmbInitiative->insertItem(at, r.entry);
        cmbInitiative->setItemData(at, r.group, GroupRole);
        cmbInitiative->setItemData(at, r.member, MemberRole);
        cmbInitiative->setItemData(at, r.value, ValueRole);
    };
    initiative::settle(Game.LoadedGroups, chosen, Game.dataFolder(), settler, addResult);
    if (cmbInitiative->count() > 0) cmbInitiative->setItemIndex(0);
}

void TfrmOrvane::cmbInitiativeClick()
{
    const int at = cmbInitiative->ItemIndex();
    if (at < 0) return;
    // The entry keeps its group's name beside the shown text: names with
    // parentheses need no parsing, and a group that left the game opens nothing.
    const QString group = cmbInitiative->itemData(at, GroupRole).toString();
    // The group opens only if a group of that name is still loaded; otherwise the click does
    // nothing.
    for (const Group& g : Game.LoadedGroups) {
        if (g.Name == group) {
            ShowGroup(group);
            return;
        }
    }
}

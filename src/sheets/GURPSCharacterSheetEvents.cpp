// The GURPS character sheet's event wiring, its key filter, the encumbrance
// table, the picture, the maneuverability tables, the editors opened from
// rows and the exchange of rows by drag and drop.
#include "sheets/Form_GURPS_Character.h"
#include "sheets/SheetMessages.h"
#include "sheets/LineBinding.h"
#include "sheets/GURPSSheetPages.h"

#include "library/EditorPattern.h"
#include "library/EquipmentOpeners.h"
#include "platform/WindowHelpers.h"
#include "library/RowEditorOpeners.h"
#include "platform/Errors.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"

#include <QApplication>
#include <QDir>
#include <QDrag>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QTabWidget>

using namespace gurpscharacterfile;
using namespace gurpssheet;

namespace {
// Marks a drag as a row exchange. Its data is the sheet's address in hex, a bar and the row
// control's object name, built by rowDragData() and split by dragSource().
const QString kGURPSCharacterRowMime = QStringLiteral("application/x-orvane-gurps-character-row");

// Connects a menu entry to a guarded handler.
void onTriggered(QAction* action, plat::Handler handler)
{
    // The action is the connection's context, so the connection goes when the action is deleted.
    QObject::connect(action, &QAction::triggered, action, [handler] { plat::guarded(handler); });
}

// Right-clicks on a control (and on the edit inside it) call `show` with the
// position on the screen.
void onContextMenu(QWidget* w, const std::function<void(const QPoint&)>& show)
{
    // Right-clicks land on the inner edit of an editable combo or a spin edit, so those widgets
    // get the custom menu policy too; the position is mapped from whichever widget was clicked.
    QList<QWidget*> targets{w};
    if (auto* c = dynamic_cast<QComboBox*>(w))
        if (c->lineEdit()) targets << c->lineEdit();
    if (auto* s = dynamic_cast<plat::TSpinEdit*>(w)) targets << s->editor();
    for (QWidget* t : targets) {
        // With CustomContextMenu the widget emits customContextMenuRequested instead of showing
        // its own menu.
        t->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(t, &QWidget::customContextMenuRequested, t,
                         [t, show](const QPoint& pos) { show(t->mapToGlobal(pos)); });
    }
}
} // namespace

void TfrmGURPSCharacter::bindHandlers()
{
    // Every edit, combo box and memo marks the sheet changed unless it has a
    // handler of its own (set below).
    for (QWidget* w : findChildren<QWidget*>()) {
        if (auto* e = dynamic_cast<plat::TEdit*>(w)) e->OnChange = [this] { CharacterChange(); };
        else if (auto* c = dynamic_cast<plat::TComboBox*>(w)) c->OnChange = [this] { CharacterChange(); };
        else if (auto* m = dynamic_cast<plat::TMemo*>(w)) m->OnChange = [this] { CharacterChange(); };
    }
    // From here on each assignment replaces the CharacterChange handler set by the loop above, so
    // these lines must stay after it.
    edtGURPSCharacterBasicLift->OnChange = [this] { edtGURPSCharacterBasicLiftChange(); };
    edtGURPSCharacterBasicMove->OnChange = [this] { edtGURPSCharacterBasicMoveChange(); };
    edtGURPSCharacterDodge->OnChange = [this] { edtGURPSCharacterDodgeChange(); };
    // The key filter in eventFilter() limits what can be typed into these four edits to digits.
    for (plat::TEdit* e : {edtGURPSCharacterBasicSpeed, edtGURPSCharacterBasicMove, edtGURPSCharacterBasicLift,
                           edtGURPSCharacterDodge})
        e->installEventFilter(this);

    cmbGURPSCharacterClass->OnChange = [this] { cmbGURPSCharacterClassChange(); };
    // c is captured by value, so each college combo reports its own number, 1 to 6.
    for (int c = 1; c <= Colleges; ++c)
        cmbGURPSCharacterCollege[c - 1]->OnChange = [this, c] { cmbGURPSCharacterCollegeChange(c); };

    // Carried rows and coins: the carried weight.
    for (const Rows r : {Rows::Armor, Rows::Weapons, Rows::Wealth, Rows::Other})
        for (int row = 1; row <= rowCount(r); ++row) {
            // The name, quantity and in-use box of every carried row recalculate the weight
            // instead of only marking the sheet changed.
            rowName(r, row)->OnChange = [this] { CarriedEquipmentChange(); };
            rowQuantity(r, row)->OnChange = [this] { CarriedEquipmentChange(); };
            if (plat::TCheckBox* chk = rowInUse(r, row)) chk->OnClick = [this] { CarriedEquipmentChange(); };
        }
    edtGURPSCharacterEquipmentWealthWeight->OnChange = [this] { CarriedEquipmentChange(); };
    for (int k = 0; k < CoinCount; ++k) {
        plat::TSpinEdit* carried = spnCarriedCoin[k];
        plat::TSpinEdit* uncarried = spnUncarriedCoin[k];
        // Each spin is captured so its handler can reset that same spin when it goes below zero.
        carried->OnChange = [this, carried] { CarriedCoinsChanged(carried); };
        uncarried->OnChange = [this, uncarried] { UncarriedCoinsChanged(uncarried); };
        // Both coin buttons of a kind are renamed through ChangeWealthButtons.
        for (QPushButton* b : {btnCarriedCoin[k], btnUncarriedCoin[k]})
            plat::onClick(b, [this, b] { ChangeWealthButtons(b); });
        onContextMenu(carried, [this, carried](const QPoint& at) {
            // PopupComponent is set before the menu appears, and coinCommand reads it to find the
            // coin kind.
            PopupComponent = carried;
            popGURPSCharacterCarriedCoins->popup(at);
        });
        onContextMenu(uncarried, [this, uncarried](const QPoint& at) {
            PopupComponent = uncarried;
            popGURPSCharacterUncarriedCoins->popup(at);
        });
    }

    // Coin menus.
    auto coinMenu = [this](const char* name, QAction** set, const char* setName, QAction** add, const char* addName,
                           QAction** transfer, const char* transferName, const char* transferCaption, bool carried) {
        // Parented to the sheet, so Qt deletes the menu along with it.
        auto* menu = new QMenu(this);
        menu->setObjectName(QLatin1String(name));
        *set = menu->addAction(QStringLiteral("Set value..."));
        (*set)->setObjectName(QLatin1String(setName));
        *add = menu->addAction(QStringLiteral("Add value..."));
        (*add)->setObjectName(QLatin1String(addName));
        *transfer = menu->addAction(QLatin1String(transferCaption));
        (*transfer)->setObjectName(QLatin1String(transferName));
        // The carried flag picks the side each command works from.
        onTriggered(*set, [this, carried] { coinCommand(coins::CoinCommand::Set, carried); });
        onTriggered(*add, [this, carried] { coinCommand(coins::CoinCommand::Add, carried); });
        onTriggered(*transfer, [this, carried] { coinCommand(coins::CoinCommand::Transfer, carried); });
        return menu;
    };
    // The two menus differ only in names, caption and side; Transfer moves coins toward the other
    // side.
    popGURPSCharacterCarriedCoins =
        coinMenu("popGURPSCharacterCarriedCoins", &cmdGURPSCharacterCarriedMoneySetValue,
                 "cmdGURPSCharacterCarriedMoneySetValue", &cmdGURPSCharacterCarriedMoneyAddValue,
                 "cmdGURPSCharacterCarriedMoneyAddValue", &cmdGURPSCharacterCarriedMoneyTransfer,
                 "cmdGURPSCharacterCarriedMoneyTransfer", "Transfer to not carried...", true);
    popGURPSCharacterUncarriedCoins =
        coinMenu("popGURPSCharacterUncarriedCoins", &cmdGURPSCharacterUncarriedMoneySetValue,
                 "cmdGURPSCharacterUncarriedMoneySetValue", &cmdGURPSCharacterUncarriedMoneyAddValue,
                 "cmdGURPSCharacterUncarriedMoneyAddValue", &cmdGURPSCharacterUncarriedMoneyTransfer,
                 "cmdGURPSCharacterUncarriedMoneyTransfer", "Transfer to carried...", false);

    // Transfer menus of the carried rows.
    auto rowMenu = [this](Rows r, const char* name, const char* itemName, QMenu** menu, QAction** item) {
        *menu = new QMenu(this);
        (*menu)->setObjectName(QLatin1String(name));
        *item = (*menu)->addAction(QStringLiteral("Transfer to uncarried equipment..."));
        (*item)->setObjectName(QLatin1String(itemName));
        // The menu's table is captured, so transferToUncarried refuses a control from another
        // table.
        onTriggered(*item, [this, r] { transferToUncarried(r); });
        QMenu* m = *menu;
        QAction* a = *item;
        for (int row = 1; row <= rowCount(r); ++row) {
            plat::TComboBox* c = rowName(r, row);
            // m and a are copied out of the output pointers, so the handler keeps this menu and
            // item.
            onContextMenu(c, [this, r, m, a, c](const QPoint& at) { popupCarried(r, m, a, c, at); });
        }
    };
    rowMenu(Rows::Armor, "popGURPSArmorCarried", "cmdGURPSArmorTransferToUncarried", &popGURPSArmorCarried,
            &cmdGURPSArmorTransferToUncarried);
    rowMenu(Rows::Weapons, "popGURPSWeaponsCarried", "cmdGURPSWeaponTransferToUncarried", &popGURPSWeaponsCarried,
            &cmdGURPSWeaponTransferToUncarried);
    rowMenu(Rows::Wealth, "popGURPSWealthCarried", "cmdGURPSWealthTransferToUncarried", &popGURPSWealthCarried,
            &cmdGURPSWealthTransferToUncarried);
    rowMenu(Rows::Other, "popGURPSOtherCarried", "cmdGURPSOtherTransferToUncarriedClick", &popGURPSOtherCarried,
            &cmdGURPSOtherTransferToUncarriedClick);

    // Double-clicks: picture, class tables, editors from the rows.
    plat::onDoubleClick(imgGURPSCharacter, [this] { imgGURPSCharacterDblClick(); });
    // The two class combos open the maneuverability table for water or for air.
    plat::onDoubleClick(cmbGURPSCharacterMovementWaterClass, [this] { cmbCharacterMovementWaterClassDblClick(); });
    plat::onDoubleClick(cmbGURPSCharacterMovementAirClass, [this] { cmbCharacterMovementAirClassDblClick(); });
    // Double-clicking any name combo of table r calls the given Load member with that combo.
    auto opener = [this](Rows r, void (TfrmGURPSCharacter::*load)(plat::TComboBox*)) {
        for (int row = 1; row <= rowCount(r); ++row) {
            plat::TComboBox* c = rowName(r, row);
            plat::onDoubleClick(c, [this, c, load] { (this->*load)(c); });
        }
    };
    opener(Rows::Advantages, &TfrmGURPSCharacter::LoadAdvantage);
    opener(Rows::Disadvantages, &TfrmGURPSCharacter::LoadDisadvantage);
    opener(Rows::Skills, &TfrmGURPSCharacter::LoadSkill);
    for (const Rows r : {Rows::Armor, Rows::Weapons, Rows::Wealth, Rows::Other, Rows::Possessions})
        opener(r, &TfrmGURPSCharacter::LoadEquipment);
    // Each college's rows open the spell editor.
    for (int c = 1; c <= Colleges; ++c) opener(collegeRows(c), &TfrmGURPSCharacter::LoadSpell);

    // Row exchange: the name combos are dragged and dropped onto.
    for (const Rows r : {Rows::Advantages, Rows::Disadvantages, Rows::Skills, Rows::Armor, Rows::Weapons, Rows::Wealth,
                         Rows::Other, Rows::Possessions, Rows::College1, Rows::College2, Rows::College3,
                         Rows::College4, Rows::College5, Rows::College6})
        for (int row = 1; row <= rowCount(r); ++row) {
            plat::TComboBox* c = rowName(r, row);
            // Both the combo and its inner edit are filtered, since the edit is what receives the
            // mouse presses and drops.
            c->setAcceptDrops(true);
            c->installEventFilter(this);
            c->lineEdit()->installEventFilter(this);
        }

    plat::onClick(btnGURPSCharacterOK, [this] { btnGURPSCharacterOKClick(); });
    plat::onClick(btnGURPSCharacterCancel, [this] { btnGURPSCharacterCancelClick(); });
    // Switching tabs runs showPage through plat::guarded.
    connect(tabGURPSTabSheet, &QTabWidget::currentChanged, this,
            [this](int index) { plat::guarded([&] { showPage(Page(index)); }); });
}

// --- Key filter ----------------------------------------------------------

bool TfrmGURPSCharacter::eventFilter(QObject* watched, QEvent* e)
{
    auto* w = qobject_cast<QWidget*>(watched);
    switch (e->type()) {
    // Key presses are filtered only for the four numeric edits; keys for every other watched
    // widget go on to the base filter.
    case QEvent::KeyPress:
        if (w == edtGURPSCharacterBasicSpeed || w == edtGURPSCharacterBasicMove || w == edtGURPSCharacterBasicLift
            || w == edtGURPSCharacterDodge) {
            // Only digits and backspace are typed into these four edits; the
            // clipboard shortcuts do nothing in them either.
            auto* k = static_cast<QKeyEvent*>(e);
            // Returning false passes the event on, so deleting still works.
            if (k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Delete) return false;
            if (k->matches(QKeySequence::Paste) || k->matches(QKeySequence::Cut) || k->matches(QKeySequence::Copy)
                || k->matches(QKeySequence::SelectAll) || k->matches(QKeySequence::Undo)
                || k->matches(QKeySequence::Redo))
                return true;
            // Keys without text, such as the arrows, pass; of the text keys only a single digit
            // passes. Example: "7" is typed, while "-" and "." are swallowed.
            const QString t = k->text();
            if (t.isEmpty()) return false;
            return !(t.size() == 1 && t.at(0) >= QLatin1Char('0') && t.at(0) <= QLatin1Char('9'));
        }
        break;
    case QEvent::MouseButtonPress: {
        auto* m = static_cast<QMouseEvent*>(e);
        Rows r;
        // A left press on a row name, either the combo or its edit, arms a drag from it.
        if (m->button() == Qt::LeftButton && rowOf(w, &r, nullptr)) {
            m_dragSource = w;
            m_dragStart = m->globalPosition().toPoint();
        }
        break;
    }
    case QEvent::MouseMove: {
        auto* m = static_cast<QMouseEvent*>(e);
        // Only moves over the pressed widget, with the button still held, can start the drag.
        if (m_dragSource && (m->buttons() & Qt::LeftButton) && w == m_dragSource) {
            // The drag starts when the pointer leaves the row's name, so the
            // text inside it can still be selected with the mouse.
            QWidget* owner = qobject_cast<QLineEdit*>(w) ? w->parentWidget() : w;
            const QPoint at = owner->mapFromGlobal(m->globalPosition().toPoint());
            if (!owner->rect().contains(at)) {
                QWidget* source = m_dragSource;
                // Cleared before exec(), which runs until the drop ends, so no later move starts a
                // second drag from the same press.
                m_dragSource = nullptr;
                auto* drag = new QDrag(source);
                drag->setMimeData(rowDragData(source));
                drag->exec(Qt::MoveAction);
                // The move is consumed and never reaches the edit.
                return true;
            }
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        // Any release disarms a drag that never left the row name.
        m_dragSource = nullptr;
        break;
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* d = static_cast<QDropEvent*>(e);
        if (!d->mimeData()->hasFormat(kGURPSCharacterRowMime)) break;  // a text drop: the edit's own
        // Row drags are answered here and never passed on, so the edit cannot take them as text;
        // only a row of the same table on this sheet is accepted.
        if (acceptsRowDrop(w, d->mimeData())) d->acceptProposedAction();
        else d->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto* d = static_cast<QDropEvent*>(e);
        if (!d->mimeData()->hasFormat(kGURPSCharacterRowMime)) break;
        // dropRow checks the drop again and exchanges the rows; the drop is accepted even if it
        // did nothing.
        plat::guarded([&] { dropRow(w, d->mimeData()); });
        d->acceptProposedAction();
        return true;
    }
    default:
        break;
    }
    // Every other event goes on to the base filter.
    return plat::TMdiChild::eventFilter(watched, e);
}

// --- Encumbrance table -------------------------------------------------------

void TfrmGURPSCharacter::setEncumbranceRow(std::array<QLabel*, 5>& labels, const gurpsrules::EncumbranceRow& values)
{
    // Values pair with labels by index, 0 to 4.
    for (int i = 0; i < 5; ++i) labels[i]->setText(values[i]);
}

void TfrmGURPSCharacter::edtGURPSCharacterBasicLiftChange()
{
    // Each of the three change handlers redraws only its own row and marks the sheet changed.
    setEncumbranceRow(lblGURPSCharacterEncumbranceValue, gurpsrules::encumbranceValues(edtGURPSCharacterBasicLift->text()));
    Changed = true;
}

void TfrmGURPSCharacter::edtGURPSCharacterBasicMoveChange()
{
    setEncumbranceRow(lblGURPSCharacterMoveValue, gurpsrules::moveValues(edtGURPSCharacterBasicMove->text()));
    Changed = true;
}

void TfrmGURPSCharacter::edtGURPSCharacterDodgeChange()
{
    setEncumbranceRow(lblGURPSCharacterDodgeValue, gurpsrules::dodgeValues(edtGURPSCharacterDodge->text()));
    Changed = true;
}

void TfrmGURPSCharacter::pagGURPSCharacterPage2Show()
{
    // Fills all three rows the first time the combat page shows, without marking the sheet
    // changed; PageFilled keeps later shows from repeating it.
    if (PageFilled[Page::PageCombat]) return;
    setEncumbranceRow(lblGURPSCharacterEncumbranceValue, gurpsrules::encumbranceValues(edtGURPSCharacterBasicLift->text()));
    setEncumbranceRow(lblGURPSCharacterMoveValue, gurpsrules::moveValues(edtGURPSCharacterBasicMove->text()));
    setEncumbranceRow(lblGURPSCharacterDodgeValue, gurpsrules::dodgeValues(edtGURPSCharacterDodge->text()));
    PageFilled[Page::PageCombat] = true;
}

// --- Picture and maneuverability tables ------------------------------------------

void TfrmGURPSCharacter::imgGURPSCharacterDblClick()
{
    // Only a true result from choose() marks the sheet changed.
    if (m_picture.choose(folderPath(AppFolder, RuleSystem))) Changed = true;
}

void TfrmGURPSCharacter::openClassTable(bool water)
{
    // water selects the water table when true and the air table when false.
    lib::openManeuverabilityTable(this, AppFolder, RuleSystem, water);
}

void TfrmGURPSCharacter::cmbCharacterMovementWaterClassDblClick()
{
    openClassTable(true);
}

void TfrmGURPSCharacter::cmbCharacterMovementAirClassDblClick()
{
    openClassTable(false);
}

// --- Editors from rows --------------------------------------------------------------

namespace {
// The record file below the rule system's data folder, when every part of the
// name can be a path component; empty otherwise.
QString recordFile(const QString& appFolder, const QString& ruleSystem, const QStringList& folders, const QString& file)
{
    // Each Load handler reports an empty result as a missing record.
    for (const QString& f : folders)
        if (!plat::isSafeComponent(f)) return QString();
    if (!plat::isSafeComponent(file)) return QString();
    return plat::joinPath(plat::dataPath(appFolder, ruleSystem), folders + QStringList{file});
}
} // namespace

void TfrmGURPSCharacter::LoadAdvantage(plat::TComboBox* row)
{
    const QString name = row->Text();
    // Example: a row named Luck looks for Advantages/Luck.adv in the rule system's data folder.
    const QString path = recordFile(AppFolder, RuleSystem, {QStringLiteral("Advantages")}, name + QStringLiteral(".adv"));
    if (path.isEmpty() || !plat::fileExists(path)) {
        plat::ShowMessage(sheets::kError, QStringLiteral("The advantage does not exist."));
        return;
    }
    // The editor is opened by name; the path only served to check that the file exists.
    lib::openAdvantageEditor(this, AppFolder, RuleSystem, name);
}

void TfrmGURPSCharacter::LoadDisadvantage(plat::TComboBox* row)
{
    const QString name = row->Text();
    const QString path =
        recordFile(AppFolder, RuleSystem, {QStringLiteral("Disadvantages")}, name + QStringLiteral(".dis"));
    if (path.isEmpty() || !plat::fileExists(path)) {
        plat::ShowMessage(sheets::kError, QStringLiteral("The disadvantage does not exist."));
        return;
    }
    lib::openDisadvantageEditor(this, AppFolder, RuleSystem, name);
}

void TfrmGURPSCharacter::LoadSkill(plat::TComboBox* row)
{
    const QString name = row->Text();
    const QString path = recordFile(AppFolder, RuleSystem, {QStringLiteral("Skills")}, name + QStringLiteral(".ski"));
    if (path.isEmpty() || !plat::fileExists(path)) {
        plat::ShowMessage(sheets::kError, QStringLiteral("The skill does not exist."));
        return;
    }
    lib::openGURPSSkillEditor(this, AppFolder, RuleSystem, name);
}

void TfrmGURPSCharacter::LoadEquipment(plat::TComboBox* row)
{
    const QString name = row->Text();
    // The user picks the category; an empty result means no choice was made, and nothing opens.
    const QString category = eqwin::chooseEquipmentCategory(this, AppFolder, RuleSystem, name);
    if (category.isEmpty()) return;
    eqwin::openEquipmentEditor(this, AppFolder, RuleSystem, name, category);
}

void TfrmGURPSCharacter::LoadSpell(plat::TComboBox* row)
{
    Rows r;
    if (!rowOf(row, &r, nullptr)) return;
    // The table's offset from College1 gives the college: College1 is 1 and College6 is 6.
    const int c = int(r) - int(Rows::College1) + 1;
    const QString cls = cmbGURPSCharacterClass->Text();
    const QString college = cmbGURPSCharacterCollege[c - 1]->Text();
    const QString name = row->Text();
    QStringList folders{QStringLiteral("Spells")};
    // An empty class or college is left out of the path, so a spell with neither is looked for
    // directly in Spells.
    if (!cls.isEmpty()) folders << cls;
    if (!college.isEmpty()) folders << college;
    const QString path = recordFile(AppFolder, RuleSystem, folders, name + QStringLiteral(".spe"));
    if (path.isEmpty() || !plat::fileExists(path)) {
        plat::ShowMessage(sheets::kError, QStringLiteral("The spell does not exist."));
        return;
    }
    // The spell editor gets the same class and college that built the checked path.
    lib::openGURPSSpellEditor(this, AppFolder, RuleSystem, cls, college, name);
}

// --- Row exchange ------------------------------------------------------------------------

QMimeData* TfrmGURPSCharacter::rowDragData(QWidget* source) const
{
    // A drag that began in a combo's edit is named after the combo, so findChild on the drop side
    // finds the row control.
    if (auto* edit = qobject_cast<QLineEdit*>(source))
        if (dynamic_cast<QComboBox*>(edit->parentWidget())) source = edit->parentWidget();
    // The caller hands this data to QDrag, which takes ownership of it.
    auto* data = new QMimeData;
    // Example: a sheet at address 0x1a2b gives "1a2b|" followed by the control's object name.
    const QString id = QString::number(quintptr(this), 16) + QLatin1Char('|') + source->objectName();
    data->setData(kGURPSCharacterRowMime, id.toUtf8());
    return data;
}

namespace {
// The sheet and the control a drag came from.
bool dragSource(const QMimeData* data, quintptr* sheet, QString* name)
{
    if (!data || !data->hasFormat(kGURPSCharacterRowMime)) return false;
    const QString id = QString::fromUtf8(data->data(kGURPSCharacterRowMime));
    // The id is split at the first bar, and the sheet part must parse as hexadecimal.
    const int bar = id.indexOf(QLatin1Char('|'));
    if (bar < 0) return false;
    bool ok = false;
    *sheet = id.left(bar).toULongLong(&ok, 16);
    *name = id.mid(bar + 1);
    // ok is false when the hex part does not parse, so a malformed id is refused.
    return ok;
}
} // namespace

bool TfrmGURPSCharacter::acceptsRowDrop(QWidget* target, const QMimeData* data) const
{
    quintptr sheet = 0;
    QString name;
    // A drag from another sheet, or one with damaged data, is refused.
    if (!dragSource(data, &sheet, &name) || sheet != quintptr(this)) return false;
    Rows from, to;
    // Only a row of the same table of this sheet is exchanged with the target.
    auto* source = findChild<QWidget*>(name);
    if (!rowOf(source, &from, nullptr) || !rowOf(target, &to, nullptr)) return false;
    return from == to;
}

void TfrmGURPSCharacter::dropRow(QWidget* target, const QMimeData* data)
{
    // Checked again so that only drops acceptsRowDrop approves go on; after it, the parsing and
    // lookups below succeed.
    if (!acceptsRowDrop(target, data)) return;
    quintptr sheet = 0;
    QString name;
    dragSource(data, &sheet, &name);
    Rows r;
    int a = 0, b = 0;
    // a is the target row and b the source row; both calls set r to the same table, which
    // acceptsRowDrop has checked.
    rowOf(target, &r, &a);
    rowOf(findChild<QWidget*>(name), &r, &b);
    exchangeRows(r, a, b);
    Changed = true;
}

void TfrmGURPSCharacter::exchangeRows(Rows r, int target, int source)
{
    // The field count comes from the table's first row; each field's control is swapped with its
    // counterpart through LineBinding::exchange.
    const int fields = int(m_rows.at(int(r)).at(0).size());
    for (int k = 0; k < fields; ++k) sheets::LineBinding::exchange(rowField(r, target, k), rowField(r, source, k));
}

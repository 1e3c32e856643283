// The character sheet's rows: their events, the lists filled when a page is
// first shown, the editors opened from a row and the swap of two rows by
// drag and drop.
#include "sheets/Form_Character.h"
#include "sheets/SheetMessages.h"

#include "library/EquipmentFile.h"
#include "library/EquipmentOpeners.h"
#include "library/RowEditorOpeners.h"
#include "library/LibraryOpeners.h"
#include "library/SkillFile.h"
#include "library/SpellFile.h"
#include "platform/Errors.h"
#include "platform/FileSystem.h"
#include "platform/Form_ProgressBar.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"

#include <QApplication>
#include <QDir>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QProgressBar>
#include <QTabWidget>

namespace cf = characterfile;

namespace {

// The one format this sheet drags rows in. Drags of any other format are passed on untouched, to
// the line edit's own handling.
const QString kCharacterRowMime = QStringLiteral("application/x-orvane-character-row");

QString rr(int r)
{
    // Forwards to cf::rowNumber. Its text is put after a control-name prefix here, and it is also
    // passed as a spell level's folder.
    return cf::rowNumber(r);
}


// Starts a drag of a row's name box when the mouse is pressed on it and
// moved, and takes drops of rows on it.
class RowDrag : public QObject {
public:
    // The box becomes the filter's parent, so Qt deletes the filter together with the box. m_drop
    // runs only for an accepted row drop.
    RowDrag(TfrmCharacter* sheet, plat::TComboBox* box, std::function<void(const QMimeData*)> drop)
        : QObject(box), m_sheet(sheet), m_box(box), m_drop(std::move(drop)) {}

    // Press and release are never consumed, so the line edit still places its caret and selects
    // text. Only a move that starts a drag, and an accepted drag or drop, return true.
    bool eventFilter(QObject*, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonPress: {
            auto* m = static_cast<QMouseEvent*>(e);
            if (m->button() == Qt::LeftButton) {
                // The point is in the coordinates of the line edit, which is the widget that gets
                // these events.
                m_press = m->position().toPoint();
                m_pressed = true;
            }
            return false;
        }
        case QEvent::MouseButtonRelease:
            m_pressed = false;
            return false;
        case QEvent::MouseMove: {
            auto* m = static_cast<QMouseEvent*>(e);
            // A drag needs a left press in this widget, with the left button still held down.
            if (!m_pressed || !(m->buttons() & Qt::LeftButton)) return false;
            // Small moves are not drags. For example, with a start distance of 10, a move of 4 by
            // 5 pixels has a Manhattan length of 9, so no drag begins.
            if ((m->position().toPoint() - m_press).manhattanLength() < QApplication::startDragDistance()) return false;
            // The press is cleared before the drag runs, so the moves that come after it cannot
            // start a second drag.
            m_pressed = false;
            auto* drag = new QDrag(m_box);
            drag->setMimeData(m_sheet->rowDragData(m_box));
            // exec blocks until the drop ends, and returning true keeps this move from the line
            // edit.
            drag->exec(Qt::MoveAction);
            return true;
        }
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* d = static_cast<QDragMoveEvent*>(e);
            if (!d->mimeData()->hasFormat(kCharacterRowMime)) return false;
            // Accepting both enter and move is what lets the row format be dropped here at all.
            d->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto* d = static_cast<QDropEvent*>(e);
            if (!d->mimeData()->hasFormat(kCharacterRowMime)) return false;
            d->acceptProposedAction();
            // The target's own handler receives the payload. The handler is the dropOnRow call
            // bound in installRowDrag.
            plat::guarded([&] { m_drop(d->mimeData()); });
            return true;
        }
        default:
            return false;
        }
    }

private:
    TfrmCharacter* m_sheet;
    plat::TComboBox* m_box;
    std::function<void(const QMimeData*)> m_drop;
    // The press point is kept so that later moves can be measured against it.
    QPoint m_press;
    // True from a left press until either a release or the start of a drag.
    bool m_pressed = false;
};

} // namespace

// --- Events of the rows -----------------------------------------------------

void TfrmCharacter::bindRowEvents()
{
    // Controls are looked up by object name, and each name is a prefix followed by rr(r).
    auto box = [this](const QString& name) { return control<plat::TComboBox>(name); };
    auto ed = [this](const QString& name) { return control<plat::TEdit>(name); };
    // Plain fields only mark the sheet changed. Names, quantities and in-use boxes of carried
    // equipment also recompute the carried totals through recalc.
    auto changed = [this] { CharacterChange(); };
    auto recalc = [this] { CarriedEquipmentChange(); };

    // Rows are numbered from 1 up to the family's row count, inclusive.
    for (int r = 1; r <= cf::ProficiencyRows; ++r) {
        auto* b = box("cmbCharacterWeaponProficiency" + rr(r));
        b->OnChange = changed;
        // The lambda keeps its own box, so a double-click opens the editor for the text in that
        // row.
        plat::onDoubleClick(b, [this, b] { LoadWeaponProficiency(b); });
        installRowDrag(b);
    }
    for (int r = 1; r <= cf::SkillRows; ++r) {
        auto* b = box("cmbCharacterSkill" + rr(r));
        b->OnChange = changed;
        plat::onDoubleClick(b, [this, b] { LoadSkill(b); });
        installRowDrag(b);
        ed("edtCharacterSkillPoints" + rr(r))->OnChange = changed;
        ed("edtCharacterSkillNotes" + rr(r))->OnChange = changed;
    }
    // family is the part of the control names after "Equipment". inUse tells whether the rows have
    // an in-use check box.
    struct Carried {
        const char* family;
        int rows;
        bool inUse;
    };
    for (const Carried& c : {Carried{"Armor", cf::ArmorRows, true}, Carried{"Weapon", cf::WeaponRows, true},
                             Carried{"Wealth", cf::WealthRows, false}, Carried{"Other", cf::OtherRows, true}}) {
        const QString f = QLatin1String(c.family);
        for (int r = 1; r <= c.rows; ++r) {
            auto* b = box("cmbCharacterEquipment" + f + rr(r));
            b->OnChange = recalc;
            plat::onDoubleClick(b, [this, b] { LoadEquipment(b); });
            installRowDrag(b);
            ed("edtCharacterEquipment" + f + "Qty" + rr(r))->OnChange = recalc;
            // Notes never change a carried total, so they only mark the sheet changed.
            ed("edtCharacterEquipment" + f + "Notes" + rr(r))->OnChange = changed;
            if (c.inUse) control<plat::TCheckBox>("chkCharacterEquipment" + f + "InUse" + rr(r))->OnClick = recalc;
            // The menu is set on both the box and its line edit, because the line edit covers most
            // of the box and would otherwise show its own edit menu.
            for (QWidget* w : {static_cast<QWidget*>(b), static_cast<QWidget*>(b->lineEdit())}) {
                w->setContextMenuPolicy(Qt::CustomContextMenu);
                connect(w, &QWidget::customContextMenuRequested, this,
                        [this, b, w](const QPoint& pos) { plat::guarded([&] { showPopup(b, w->mapToGlobal(pos)); }); });
            }
        }
    }
    // Possession rows take only the changed handler, so editing them never recomputes the carried
    // totals.
    for (int r = 1; r <= cf::PossessionRows; ++r) {
        auto* b = box("cmbCharacterEquipmentOtherPossessions" + rr(r));
        b->OnChange = changed;
        plat::onDoubleClick(b, [this, b] { LoadEquipment(b); });
        installRowDrag(b);
        ed("edtCharacterEquipmentOtherPossessionsQty" + rr(r))->OnChange = changed;
        ed("edtCharacterEquipmentOtherPossessionsNotes" + rr(r))->OnChange = changed;
    }
    // For example, a level of "3" and row r name the controls "cmbCharacter3Level" + rr(r) and
    // "edtCharacter3Level" + rr(r).
    auto spellRows = [&](const QString& level, int rows) {
        for (int r = 1; r <= rows; ++r) {
            auto* b = box("cmbCharacter" + level + "Level" + rr(r));
            b->OnChange = changed;
            plat::onDoubleClick(b, [this, b] { LoadSpell(b); });
            installRowDrag(b);
            ed("edtCharacter" + level + "Level" + rr(r))->OnChange = changed;
        }
    };
    // The numbered levels come first, then the immortal rows use "Immortal" in place of a number.
    for (int level = 1; level <= cf::SpellLevels; ++level) spellRows(QString::number(level), cf::SpellRowsPerLevel);
    spellRows(QStringLiteral("Immortal"), cf::ImmortalRows);
    // The wealth weight field also feeds the carried totals.
    edtCharacterEquipmentWealthWeight->OnChange = recalc;
}

// --- Lists filled on a page's first showing ---------------------------------

void TfrmCharacter::fillRows(const QString& prefix, int rows, const QStringList& names)
{
    for (int r = 1; r <= rows; ++r) {
        auto* b = control<plat::TComboBox>(prefix + rr(r));
        // The typed text is kept because adding items to an empty combo box selects the first item
        // and replaces that text.
        const QString keep = b->Text();
        {
            // The box's signals stay blocked while the list fills, so the added items raise no
            // change signal.
            const QSignalBlocker block(b);
            // The qualified call goes straight to QComboBox's addItems, not to any version in the
            // derived box class.
            b->QComboBox::addItems(names);
        }
        b->setText(keep);
        // One step per row, which matches the row counts that pageShown passes to showProgress.
        stepProgress();
    }
}

void TfrmCharacter::InitializeWeaponProficiencies()
{
    fillRows(QStringLiteral("cmbCharacterWeaponProficiency"), cf::ProficiencyRows,
             equipment::itemNames(AppFolder, RuleSystem, QStringLiteral("Weapon")));
}

void TfrmCharacter::InitializeSkills()
{
    fillRows(QStringLiteral("cmbCharacterSkill"), cf::SkillRows,
             lib::recordNames(SkillFile::Folder(plat::dataPath(AppFolder, RuleSystem)),
                              QStringLiteral(".ski")));
}

void TfrmCharacter::InitializeEquipmentArmor()
{
    fillRows(QStringLiteral("cmbCharacterEquipmentArmor"), cf::ArmorRows,
             equipment::itemNames(AppFolder, RuleSystem, QStringLiteral("Armor")));
}

void TfrmCharacter::InitializeEquipmentWeapon()
{
    fillRows(QStringLiteral("cmbCharacterEquipmentWeapon"), cf::WeaponRows,
             equipment::itemNames(AppFolder, RuleSystem, QStringLiteral("Weapon")));
}

void TfrmCharacter::InitializeEquipmentWealth()
{
    fillRows(QStringLiteral("cmbCharacterEquipmentWealth"), cf::WealthRows,
             equipment::itemNames(AppFolder, RuleSystem, QStringLiteral("Normal")));
}

void TfrmCharacter::InitializeEquipmentOther()
{
    fillRows(QStringLiteral("cmbCharacterEquipmentOther"), cf::OtherRows,
             equipment::itemNames(AppFolder, RuleSystem, QStringLiteral("Normal")));
}

void TfrmCharacter::InitializeEquipmentPossessions()
{
    // Each folder's names in their own order, the folders in search order.
    QStringList names;
    // Lists are joined without removing duplicates, so a name found in two folders is offered
    // twice.
    for (const QString& c : equipment::searchOrder()) names << equipment::itemNames(AppFolder, RuleSystem, c);
    fillRows(QStringLiteral("cmbCharacterEquipmentOtherPossessions"), cf::PossessionRows, names);
}

namespace {
// The spell entries ("<school> - <name>") of one level of a class; none when
// the class text cannot be a folder name or the level folder is missing.
QStringList spellEntries(const QString& dataFolder, const QString& spellClass, const QString& level)
{
    if (!plat::isSafeComponent(spellClass)) return {};
    const QString folder = SpellFile::LevelFolder(dataFolder, spellClass, level);
    if (!plat::folderExists(folder)) return {};
    return lib::recordNames(folder, QStringLiteral(".spe"));
}
} // namespace

void TfrmCharacter::fillSpellLevel(const QString& level, const QString& folder, int rows)
{
    // The class text is read once for each level, and every row of that level gets the same list.
    const QStringList names = spellEntries(dataFolder(), cmbCharacterClass->Text(), folder);
    for (int r = 1; r <= rows; ++r) {
        auto* b = control<plat::TComboBox>(QStringLiteral("cmbCharacter") + level + QStringLiteral("Level") + rr(r));
        const QString keep = b->Text();
        {
            const QSignalBlocker block(b);
            // The list is cleared first, unlike in fillRows, because the refresh button can refill
            // a level that was already filled for another class.
            b->QComboBox::clear();
            b->QComboBox::addItems(names);
        }
        b->setText(keep);
    }
    // The spell pages count their levels, not their rows.
    stepProgress();
}

void TfrmCharacter::InitializeSpells01_04()
{
    // The level number names the controls, and rr(level) is passed as the level's folder.
    for (int level = 1; level <= 4; ++level) fillSpellLevel(QString::number(level), rr(level), cf::SpellRowsPerLevel);
}

void TfrmCharacter::InitializeSpells05_08()
{
    for (int level = 5; level <= 8; ++level) fillSpellLevel(QString::number(level), rr(level), cf::SpellRowsPerLevel);
}

void TfrmCharacter::InitializeSpells09_Immortal()
{
    // Levels 9 and 10 and the immortal rows make three steps, the count pageShown gives this page.
    fillSpellLevel(QStringLiteral("9"), rr(9), cf::SpellRowsPerLevel);
    fillSpellLevel(QStringLiteral("10"), rr(10), cf::SpellRowsPerLevel);
    fillSpellLevel(QStringLiteral("Immortal"), QStringLiteral("Immortal"), cf::ImmortalRows);
}

void TfrmCharacter::pageShown(int index)
{
    // The page is looked up by tab index and matched by pointer against the table below.
    QWidget* page = tabTabSheet->widget(index);
    struct Lazy {
        QWidget* page;
        FilledPage flag;
        int steps;
        std::function<void()> fill;
    };
    // Each steps value equals the stepProgress calls its fill makes. Row pages count rows, for
    // example ArmorRows + WeaponRows for Page41, while spell pages count levels: 4, 4 and 3.
    const Lazy pages[] = {
        {pagCharacterPage2, Page2, cf::ProficiencyRows, [this] { InitializeWeaponProficiencies(); }},
        {pagCharacterPage3, Page3, cf::SkillRows, [this] { InitializeSkills(); }},
        {pagCharacterPage41, Page41, cf::ArmorRows + cf::WeaponRows,
         [this] {
             InitializeEquipmentArmor();
             InitializeEquipmentWeapon();
         }},
        {pagCharacterPage42, Page42, cf::WealthRows + cf::OtherRows,
         [this] {
             InitializeEquipmentWealth();
             InitializeEquipmentOther();
         }},
        {pagCharacterPage43, Page43, cf::PossessionRows, [this] { InitializeEquipmentPossessions(); }},
        {pagCharacterPage51, Page51, 4, [this] { InitializeSpells01_04(); }},
        {pagCharacterPage52, Page52, 4, [this] { InitializeSpells05_08(); }},
        {pagCharacterPage53, Page53, 3, [this] { InitializeSpells09_Immortal(); }},
    };
    for (const Lazy& lazy : pages) {
        // Only the page just shown is filled, and only once per flag. A later showing skips it.
        if (lazy.page != page || PageFilled[lazy.flag]) continue;
        // The page control stays hidden while the lists fill, so no half-filled page is painted.
        tabTabSheet->hide();
        showProgress(lazy.steps);
        lazy.fill();
        closeProgress();
        // The flag is set only after the fill has run.
        PageFilled[lazy.flag] = true;
        tabTabSheet->show();
    }
}

void TfrmCharacter::btnCharacterRefreshSpellListClick()
{
    const QString cls = cmbCharacterClass->Text();
    const QString spells = plat::path(dataFolder(), QStringLiteral("Spells"));
    // With no class, the Spells folder itself must exist. With a class, the class text must be a
    // valid folder name and its folder must exist.
    const bool exists = cls.isEmpty() ? plat::folderExists(spells)
                                      : plat::isSafeComponent(cls) && plat::folderExists(plat::path(spells, cls));
    if (!exists) {
        plat::ShowMessage(QStringLiteral("WARNING"), QStringLiteral("There are no spells for the specified class."));
        return;
    }
    // Only levels 1 to 4 are filled now, and each level makes one of the 4 steps.
    showProgress(4);
    InitializeSpells01_04();
    closeProgress();
    // Page51 already holds the new lists. The other two spell pages are flagged unfilled, so they
    // refill for the new class the next time they are shown.
    PageFilled[Page51] = true;
    PageFilled[Page52] = false;
    PageFilled[Page53] = false;
}

// --- Picture and maneuverability tables -------------------------------------

void TfrmCharacter::imgCharacterDblClick()
{
    // The sheet is marked changed only when choose returns true.
    if (m_picture.choose(cf::folder(AppFolder, RuleSystem))) markChanged();
}

void TfrmCharacter::openClassTable(bool water)
{
    lib::openManeuverabilityTable(this, AppFolder, RuleSystem, water);
}

// --- Editors opened from a row ----------------------------------------------

void TfrmCharacter::LoadWeaponProficiency(plat::TComboBox* sender)
{
    const QString name = sender->Text();
    const QString path = equipment::filePath(AppFolder, RuleSystem, QStringLiteral("Weapon"), name);
    // An empty path or a file that does not exist stops here, so the editor opens only on a weapon
    // file that exists.
    if (path.isEmpty() || !plat::fileExists(path)) {
        plat::ShowMessage(sheets::kError, QStringLiteral("The equipment does not exist."));
        return;
    }
    eqwin::openEquipmentEditor(this, AppFolder, RuleSystem, name, QStringLiteral("Weapon"));
}

void TfrmCharacter::LoadSkill(plat::TComboBox* sender)
{
    const QString name = sender->Text();
    // The name must be a valid path component before it is used to build the skill's file path.
    if (!plat::isSafeComponent(name) || !plat::fileExists(SkillFile::FilePath(dataFolder(), name))) {
        plat::ShowMessage(sheets::kError, QStringLiteral("The skill does not exist."));
        return;
    }
    libwin::openSkillEditor(this, AppFolder, RuleSystem, name);
}

void TfrmCharacter::LoadEquipment(plat::TComboBox* sender)
{
    const QString name = sender->Text();
    const QString category = eqwin::chooseEquipmentCategory(this, AppFolder, RuleSystem, name);
    // An empty category opens nothing.
    if (!category.isEmpty()) eqwin::openEquipmentEditor(this, AppFolder, RuleSystem, name, category);
}

void TfrmCharacter::LoadSpell(plat::TComboBox* sender)
{
    // "<school> - <name>": the school ends one character before the first
    // hyphen, the name starts two characters after it.
    const QString text = sender->Text();
    // For example, "Fire - Bolt" has its hyphen at index 5, so p is 6, the school is text.left(4),
    // "Fire", and the name is text.mid(7), "Bolt". A hyphen at index 0 or 1, or none at all,
    // leaves the school empty.
    const int p = int(text.indexOf(QLatin1Char('-'))) + 1;  // 1-based; 0 when there is none
    const QString school = p >= 3 ? text.left(p - 2) : QString();
    const QString name = text.mid(p + 1, 99);
    const QString control = sender->objectName();
    QString level;
    // The "cmbCharacter" prefix is 12 characters long, so index 12 is the first character after
    // it. "cmbCharacterImmortalLevel…" gives Immortal, "cmbCharacter3Level…" has 'L' at index 13
    // and gives "03", and "cmbCharacter10Level…" has '0' there and gives "10".
    if (control.size() > 12 && control.at(12) == QLatin1Char('I')) level = QStringLiteral("Immortal");
    else if (control.size() > 13 && control.at(13) == QLatin1Char('L')) level = QStringLiteral("0") + control.at(12);
    else level = QStringLiteral("10");
    const QString cls = cmbCharacterClass->Text();
    // The class and the spell's file name must both be valid path components before a path is
    // built from them.
    const bool safe = plat::isSafeComponent(cls) && plat::isSafeComponent(SpellFile::FileName(school, name));
    if (!safe || !plat::fileExists(SpellFile::FilePath(dataFolder(), cls, level, school, name))) {
        plat::ShowMessage(sheets::kError, QStringLiteral("The spell does not exist."));
        return;
    }
    libwin::openSpellEditor(this, AppFolder, RuleSystem, cls, school, level, name);
}

// --- Drag and drop of rows --------------------------------------------------

void TfrmCharacter::installRowDrag(plat::TComboBox* box)
{
    auto* filter = new RowDrag(this, box, [this, box](const QMimeData* data) { dropOnRow(box, data); });
    // The filter goes on the line edit, because an editable box's line edit is the widget that
    // receives the mouse and drag events.
    box->lineEdit()->installEventFilter(filter);
    // Without this flag the line edit would get no drag-enter or drop events for the filter to
    // see.
    box->lineEdit()->setAcceptDrops(true);
}

QMimeData* TfrmCharacter::rowDragData(QWidget* nameBox) const
{
    auto* data = new QMimeData;
    // The sheet and the row's name: a row is only ever dropped on its own sheet.
    data->setData(kCharacterRowMime, QByteArray::number(quintptr(this)) + '\n' + nameBox->objectName().toUtf8());
    return data;
}

void TfrmCharacter::dropOnRow(QWidget* target, const QMimeData* data)
{
    const QList<QByteArray> parts = data->data(kCharacterRowMime).split('\n');
    // A payload from another open sheet carries another address, so it is ignored here. So is a
    // payload that does not split into exactly two parts.
    if (parts.size() != 2 || parts[0] != QByteArray::number(quintptr(this))) return;
    // The source is null when no child has that name, and moveRow then does nothing.
    QWidget* source = findChild<QWidget*>(QString::fromUtf8(parts[1]));
    // The target's own name chooses the handler, and a name outside every family ends the drop.
    const cf::RowFamily* family = cf::familyOfHandle(target->objectName());
    if (!family) return;
    // Each family drops through its own handler.
    const int first = family->first;
    // Families are told apart by their first line. Levels 10 and SpellLevels + 1, the immortal
    // rows, have their own handlers, and every other family is a numbered spell level.
    if (first == cf::kProficiencies.first) MoveWeaponProficiency(target, source);
    else if (first == cf::kSkills.first) MoveSkill(target, source);
    else if (first == cf::kArmor.first || first == cf::kWeapons.first || first == cf::kOther.first)
        MoveEquipmentInUse(target, source);
    else if (first == cf::kWealth.first) MoveWealthInUse(target, source);
    else if (first == cf::kPossessions.first) MoveOtherPossessions(target, source);
    else if (first == cf::spellLevel(10).first) MoveLevel10Spells(target, source);
    else if (first == cf::spellLevel(cf::SpellLevels + 1).first) MoveImmortalSpells(target, source);
    else MoveSpells(target, source);
}

void TfrmCharacter::swapRows(const QList<QWidget*>& a, const QList<QWidget*>& b)
{
    // Controls are paired by index, and only as many pairs as the shorter list holds are
    // exchanged.
    for (int i = 0; i < a.size() && i < b.size(); ++i) sheets::LineBinding::exchange(a[i], b[i]);
}

void TfrmCharacter::moveRow(QWidget* sender, QWidget* source, bool carriedRow)
{
    // Only a name box of the target's family (and spell level) is exchanged
    // with it; anything else dropped changes nothing.
    int t = 0, p = 0;
    // t and p receive the row numbers of the target and the source.
    const cf::RowFamily* family = sender ? cf::familyOfHandle(sender->objectName(), &t) : nullptr;
    // Both names must resolve to the same family object. A skill dropped on a weapon row, or a row
    // dropped between two spell levels, changes nothing.
    if (!family || !source || cf::familyOfHandle(source->objectName(), &p) != family) return;
    QList<QWidget*> a, b;
    // Each field of row t is paired with the same field of row p, through the control at that
    // field's file line.
    for (int field = 0; field < family->lines; ++field) {
        a << lineControl(family->line(t, field));
        b << lineControl(family->line(p, field));
    }
    swapRows(a, b);
    // The name boxes take their new texts without an event of their own.
    if (carriedRow) CarriedEquipmentChange();
    // The sheet is marked changed after every swap, including a drop of a row on itself.
    markChanged();
}

// The wrappers differ only in carriedRow. Armor, weapons, other equipment and wealth recompute the
// carried totals after a swap, and the rest do not.
void TfrmCharacter::MoveWeaponProficiency(QWidget* sender, QWidget* source) { moveRow(sender, source, false); }
void TfrmCharacter::MoveSkill(QWidget* sender, QWidget* source) { moveRow(sender, source, false); }
void TfrmCharacter::MoveEquipmentInUse(QWidget* sender, QWidget* source) { moveRow(sender, source, true); }
void TfrmCharacter::MoveWealthInUse(QWidget* sender, QWidget* source) { moveRow(sender, source, true); }
void TfrmCharacter::MoveOtherPossessions(QWidget* sender, QWidget* source) { moveRow(sender, source, false); }
void TfrmCharacter::MoveSpells(QWidget* sender, QWidget* source) { moveRow(sender, source, false); }
void TfrmCharacter::MoveLevel10Spells(QWidget* sender, QWidget* source) { moveRow(sender, source, false); }
void TfrmCharacter::MoveImmortalSpells(QWidget* sender, QWidget* source) { moveRow(sender, source, false); }

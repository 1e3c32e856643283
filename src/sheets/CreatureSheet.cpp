/*
 * Builds and runs the creature sheet that both rule-system layouts share. Subclasses build their
 * pages with the add helpers, which name each control after the stem and record groups, memos and
 * the picture. finishBuilding then adds OK and Cancel, indexes every named child and binds each
 * fixed line of the layout to its control through m_binding, so LoadRecord and SaveRecord move
 * whole line lists in and out. Row families get drag-and-drop swapping, lazy pages fill on first
 * show, and the check helpers report bad fields into a RecordChecks.
 */
#include "sheets/CreatureSheet.h"
#include "sheets/SheetMessages.h"

#include "platform/Errors.h"
#include "platform/FileSystem.h"
#include "platform/Form_ProgressBar.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Picture.h"
#include "platform/Prompts.h"
#include "platform/TextFile.h"
#include "library/NameRule.h"
#include "library/RowEditorOpeners.h"
#include "sheets/MarkerSections.h"
#include "sheets/RecordLines.h"
#include "sheets/SheetFiles.h"

#include <QDir>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QTabBar>
#include <QTabWidget>

namespace sheets {

namespace {
// The height of every edit and combo; rows step 26 pixels apart, which leaves 4 pixels between
// fields.
constexpr int kCreatureFieldHeight = 22;
} // namespace

TCreatureSheet::TCreatureSheet(const QString& componentName, const QString& stem, const sheetrecord::Layout& layout,
                               const creaturefile::ControlNames& lines, QWidget* parent)
    : lib::TRecordEditor(componentName, QStringLiteral("cmdLoadCreature"), QStringLiteral("creature"), parent),
      m_stem(stem), m_layout(layout), m_lines(lines), m_binding(lines.count())
{
    setFixedClientSize(944, 690);
    m_tabs = new TPageControl(this);
    // The page control's name depends on the stem: "Creature" gives tabTabSheet, and any other
    // stem gives tabGURPSTabSheet.
    m_tabs->setObjectName(stem == QLatin1String("Creature") ? QStringLiteral("tabTabSheet")
                                                              : QStringLiteral("tabGURPSTabSheet"));
    m_tabs->setGeometry(4, 4, 936, 648);
    // A page shown runs the show handler the sheet bound to it (onShow).
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int i) {
        // Only pages registered through onShow have a handler; any other page gives an empty
        // function and nothing runs.
        if (const auto handler = m_onShow.value(m_tabs->widget(i))) plat::guarded(handler);
    });
    m_dragger = new RowDragger(this);
    // Each description section gets a memo slot that stays null until addMemo fills it. Loading
    // and the checks skip a null slot, and saving writes that section empty.
    for (int s = 0; s < creaturefile::SectionCount; ++s) m_memos << nullptr;
}

plat::TEdit* TCreatureSheet::edit(const QString& name) const
{
    // Null when the named control is missing or is not an edit.
    return dynamic_cast<plat::TEdit*>(control(name));
}

plat::TComboBox* TCreatureSheet::combo(const QString& name) const
{
    return dynamic_cast<plat::TComboBox*>(control(name));
}

// --- building ---

TTabSheet* TCreatureSheet::addPage(const QString& name, const QString& caption)
{
    auto* page = new TTabSheet;
    page->setObjectName(name);
    m_tabs->addTab(page, caption);
    m_pages << page;
    return page;
}

QGroupBox* TCreatureSheet::addGroup(QWidget* parent, const QString& name, const QString& caption, const QRect& r)
{
    auto* g = new QGroupBox(caption, parent);
    g->setObjectName(name);
    g->setGeometry(r);
    m_groups << g;
    return g;
}

QLabel* TCreatureSheet::addText(QWidget* parent, const QString& text, const QRect& r, Qt::Alignment align)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(r);
    // Vertical centering is always added to whatever horizontal alignment was asked for.
    l->setAlignment(align | Qt::AlignVCenter);
    return l;
}

plat::TEdit* TCreatureSheet::addEdit(QWidget* parent, const QString& name, const QString& label, int x, int y,
                                     int labelWidth, int width)
{
    auto* e = new plat::TEdit(parent);
    e->setObjectName(name);
    // The field starts right after the label width, and the label gets that width less 4 pixels as
    // a gap: x 8 and labelWidth 128 put the field at 136 and make the label 124 wide.
    e->setGeometry(x + labelWidth, y, width, kCreatureFieldHeight);
    if (!label.isEmpty()) {
        QLabel* l = addText(parent, label, QRect(x, y, labelWidth - 4, kCreatureFieldHeight));
        // The label's name swaps the three-letter control prefix for "lbl": edtCreatureName gives
        // lblCreatureName.
        l->setObjectName(QStringLiteral("lbl") + name.mid(3));
        l->setBuddy(e);
    }
    return e;
}

plat::TComboBox* TCreatureSheet::addCombo(QWidget* parent, const QString& name, const QString& label,
                                          const QStringList& items, int x, int y, int labelWidth, int width)
{
    auto* c = new plat::TComboBox(true, parent);
    c->setObjectName(name);
    c->setGeometry(x + labelWidth, y, width, kCreatureFieldHeight);
    c->addItems(items);
    // The text is cleared after the items are added, so the box starts with empty text.
    c->setText(QString());
    if (!label.isEmpty()) {
        QLabel* l = addText(parent, label, QRect(x, y, labelWidth - 4, kCreatureFieldHeight));
        l->setObjectName(QStringLiteral("lbl") + name.mid(3));
        l->setBuddy(c);
    }
    return c;
}

plat::TMemo* TCreatureSheet::addMemo(QWidget* parent, const QString& name, const QString& label, int section,
                                     const QRect& r)
{
    // The memo's label sits 20 pixels above the memo's rectangle and is 18 pixels high.
    QLabel* l = addText(parent, label, QRect(r.x(), r.y() - 20, r.width(), 18));
    l->setObjectName(QStringLiteral("lbl") + name.mid(3));
    auto* m = new plat::TMemo(parent);
    m->setObjectName(name);
    m->setGeometry(r);
    m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    l->setBuddy(m);
    // section must lie between 0 and SectionCount - 1. The memo takes that slot, which LoadRecord,
    // SaveRecord and memoChecks read by index.
    m_memos[section] = m;
    return m;
}

plat::TPictureBox* TCreatureSheet::addPicture(QWidget* parent, const QString& name, const QRect& r)
{
    auto* box = new plat::TPictureBox(parent);
    box->setObjectName(name);
    box->setGeometry(r);
    box->setToolTip(QStringLiteral("Double-click to choose a picture"));
    // The box shows the placeholder until LoadRecord loads the creature's picture.
    box->setJpeg(placeholderPicture());
    // m_picture follows the last box added.
    m_picture = SheetPicture(box);
    return box;
}

QPushButton* TCreatureSheet::addButton(QWidget* parent, const QString& name, const QString& caption, const QRect& r)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setGeometry(r);
    return b;
}

void TCreatureSheet::addFamily(const RowFamily& family)
{
    m_families << family;
    // The drop handler captures the family's index rather than a reference into m_families,
    // because a later append may move the list's storage.
    const int index = int(m_families.size()) - 1;
    for (int r = 1; r <= family.rows; ++r) {
        QWidget* handle = findChild<QWidget*>(family.handlePrefix() + nn(r));
        // A row whose handle control is not found is skipped, so a family must be added after its
        // controls are built.
        if (!handle) continue;
        m_dragger->addSource(handle, family.dragAtPress);
        m_dragger->addTarget(handle, [this, index](QWidget* target, QWidget* source) {
            dropOnRow(m_families.at(index), target, source);
        });
    }
}

void TCreatureSheet::addLazyPage(QWidget* page, int flag, std::function<void()> fill)
{
    m_lazy << LazyPage{page, flag, std::move(fill)};
    // PageFilled grows so that flag is a valid index.
    if (PageFilled.size() <= flag) PageFilled.resize(flag + 1);
}

void TCreatureSheet::onShow(QWidget* page, std::function<void()> handler)
{
    m_onShow.insert(page, std::move(handler));
}

void TCreatureSheet::finishBuilding()
{
    m_ok = addButton(this, QStringLiteral("btn") + m_stem + QStringLiteral("OK"), QStringLiteral("OK"),
                     QRect(780, 660, 75, 25));
    m_cancel = addButton(this, QStringLiteral("btn") + m_stem + QStringLiteral("Cancel"), QStringLiteral("Cancel"),
                         QRect(863, 660, 75, 25));
    m_tabs->fitTabs();
    for (QWidget* w : findChildren<QWidget*>())
        if (!w->objectName().isEmpty() && !m_controls.contains(w->objectName())) m_controls.insert(w->objectName(), w);
    for (int line = 1; line <= m_lines.count(); ++line) {
        // Line n binds the control named by the layout's n-th name, so the order of m_binding is
        // the order of the file's lines.
        QWidget* w = control(m_lines.at(line));
        m_binding.bind(line, w);
        // Every bound edit or combo, and every memo, marks the sheet changed when edited; other
        // kinds of bound control get no change handler.
        if (auto* e = dynamic_cast<plat::TEdit*>(w)) e->OnChange = [this] { CreatureChange(); };
        else if (auto* c = dynamic_cast<plat::TComboBox*>(w)) c->OnChange = [this] { CreatureChange(); };
    }
    for (plat::TMemo* m : m_memos)
        if (m) m->OnChange = [this] { CreatureChange(); };
}

// --- parts of both sheets ---

QString TCreatureSheet::named(const char* prefix, const QString& role) const
{
    // Prefix "edt", stem "Creature" and role "Name" give "edtCreatureName".
    return QLatin1String(prefix) + m_stem + role;
}

const QStringList& TCreatureSheet::sizes()
{
    static const QStringList all{"Microscopic", "Tiny", "Small", "Medium", "Large", "Huge", "Giant", "Gargantuan",
                                 "Colossal"};
    return all;
}

const QStringList& TCreatureSheet::frequencies()
{
    static const QStringList all{"Common", "Uncommon", "Rare", "Very rare", "Unique"};
    return all;
}

QStringList TCreatureSheet::letters()
{
    QStringList l;
    // The 26 letters A to Z are the maneuverability classes that the class combos offer.
    for (char c = 'A'; c <= 'Z'; ++c) l << QString(QLatin1Char(c));
    return l;
}

int TCreatureSheet::addGeneralHead(QWidget* page, plat::TEdit*& name, plat::TEdit*& climateTerrain,
                                   plat::TComboBox*& frequency, plat::TEdit*& organization,
                                   plat::TEdit*& activityCycle, plat::TEdit*& diet)
{
    const int lw = 128, w = 196;
    name = addEdit(page, named("edt", "Name"), "Name:", 8, 8, lw, w);
    climateTerrain = addEdit(page, named("edt", "ClimateTerrain"), "Climate and terrain:", 8, 34, lw, w);
    frequency = addCombo(page, named("cmb", "Frequency"), "Frequency:", frequencies(), 8, 60, lw, w);
    organization = addEdit(page, named("edt", "Organization"), "Organization:", 8, 86, lw, w);
    activityCycle = addEdit(page, named("edt", "ActivityCycle"), "Activity cycle:", 8, 112, lw, w);
    diet = addEdit(page, named("edt", "Diet"), "Diet:", 8, 138, lw, w);
    // Returns the y just below the six rows, 8 + 6 × 26 = 164, where the caller goes on.
    return 164;
}

QGroupBox* TCreatureSheet::addMovementGroup(QWidget* page, plat::TEdit*& ground, plat::TEdit*& water,
                                            plat::TComboBox*& waterClass, plat::TEdit*& air,
                                            plat::TComboBox*& airClass, plat::TEdit*& climb, plat::TEdit*& burrow,
                                            plat::TEdit*& phasing)
{
    QGroupBox* g = addGroup(page, named("grp", "Movement"), "Movement", QRect(344, 2, 318, 186));
    const int gl = 58, gw = 44;
    const QString classLabel = QStringLiteral("Maneuverability class:");
    ground = addEdit(g, named("edt", "MovementGround"), "Ground:", 8, 22, gl, gw);
    water = addEdit(g, named("edt", "MovementWater"), "Water:", 8, 48, gl, gw);
    // The class combo sits on its rate's row at x 112, with its 150-pixel label on the left and a
    // 48-pixel box.
    waterClass = addCombo(g, named("cmb", "MovementWaterClass"), classLabel, letters(), 112, 48, 150, 48);
    air = addEdit(g, named("edt", "MovementAir"), "Air:", 8, 74, gl, gw);
    airClass = addCombo(g, named("cmb", "MovementAirClass"), classLabel, letters(), 112, 74, 150, 48);
    climb = addEdit(g, named("edt", "MovementClimb"), "Climb:", 8, 100, gl, gw);
    burrow = addEdit(g, named("edt", "MovementBurrow"), "Burrow:", 8, 126, gl, gw);
    phasing = addEdit(g, named("edt", "MovementPhasing"), "Phasing:", 8, 152, gl, gw);
    waterClass->setToolTip("Double-click to open the water maneuverability class table");
    airClass->setToolTip("Double-click to open the air maneuverability class table");
    return g;
}

QGroupBox* TCreatureSheet::addValueGroup(QWidget* page, const QString& name, const QString& caption,
                                         const QRect& r, const QStringList& values)
{
    QGroupBox* g = addGroup(page, name, caption, r);
    addText(g, "Value", QRect(122, 18, 56, 18), Qt::AlignHCenter);
    addText(g, "+ / -", QRect(186, 18, 56, 18), Qt::AlignHCenter);
    int gy = 38;
    for (const QString& value : values) {
        // Each value gets one row of two edits, edt<stem><value> and an unlabelled
        // edt<stem><value>Modifier. Rows start at y 38 and step 26, so "Strength" gives
        // edtCreatureStrength and edtCreatureStrengthModifier.
        addEdit(g, named("edt", value), value + QLatin1Char(':'), 8, gy, 114, 56);
        addEdit(g, named("edt", value + QStringLiteral("Modifier")), QString(), 186, gy, 0, 56);
        gy += 26;
    }
    return g;
}

QGroupBox* TCreatureSheet::addAttackGroup(QWidget* page, int x)
{
    QGroupBox* g = addGroup(page, named("grp", "AttackTypes"), "Attack types and probability of use",
                            QRect(x, 2, 400, 292));
    for (int n = 1; n <= creaturefile::AttackRows; ++n) {
        // Row n lies at 24 + 26 × (n - 1): row 1 at 24 and row 10 at 258, inside the 292-pixel
        // group.
        const int gy = 24 + 26 * (n - 1);
        // The names carry the two-digit row number, as in edtCreatureAttack07, which is the form
        // that addFamily and dropOnRow look up.
        addEdit(g, named("edt", "Attack") + nn(n), QStringLiteral("Attack n\u00b0 %1:").arg(n), 8, gy, 88, 236);
        addEdit(g, named("edt", "AttackPerc") + nn(n), QString(), 340, gy, 0, 36);
        addText(g, QStringLiteral("%"), QRect(380, gy, 14, 22));
    }
    return g;
}

void TCreatureSheet::addCombatTexts(QWidget* page, plat::TEdit*& specialAttacks, plat::TEdit*& specialDefenses,
                                    plat::TMemo*& notes)
{
    specialAttacks = addEdit(page, named("edt", "SpecialAttacks"), "Special attacks:", 8, 304, 130, 784);
    specialDefenses = addEdit(page, named("edt", "SpecialDefenses"), "Special defenses:", 8, 330, 130, 784);
    notes = addMemo(page, named("mem", "CombatDescription"), "Combat notes:", creaturefile::CombatDescription,
                    QRect(8, 384, 914, 226));
}

TTabSheet* TCreatureSheet::addOtherTextsPage(const QString& name, const QString& caption,
                                             plat::TMemo*& habitatSociety, plat::TMemo*& ecology)
{
    TTabSheet* page = addPage(name, caption);
    habitatSociety = addMemo(page, named("mem", "HabitatSocietyDescription"), "Habitat and society:",
                             creaturefile::HabitatSocietyDescription, QRect(8, 28, 914, 272));
    ecology = addMemo(page, named("mem", "EcologyDescription"), "Ecology:", creaturefile::EcologyDescription,
                      QRect(8, 334, 914, 276));
    return page;
}

plat::TEdit* TCreatureSheet::addColumnEdit(QWidget* parent, const QString& name, const QString& label, int& y,
                                           int labelWidth, int width)
{
    plat::TEdit* e = addEdit(parent, name, label, 8, y, labelWidth, width);
    // Moves the caller's y down one row, so fields from calls in a row stack 26 pixels apart.
    y += 26;
    return e;
}

void TCreatureSheet::onDoubleClicks(const QString& prefix, int rows,
                                    const std::function<void(plat::TComboBox*)>& handler)
{
    for (int r = 1; r <= rows; ++r) {
        plat::TComboBox* box = combo(prefix + nn(r));
        // Each handler gets its own box. The prefix plus the two-digit row must name an existing
        // combo.
        plat::onDoubleClick(box, [box, handler] { handler(box); });
    }
}

void TCreatureSheet::addSpellRow(QWidget* group, const QString& tail, int x, int y, int boxWidth)
{
    addEdit(group, named("edt", tail), QString(), x, y, 0, 34);
    // The spell combo keeps its items sorted and starts 4 pixels after the 34-pixel edit in front
    // of it.
    addCombo(group, named("cmb", tail), QString(), {}, x + 38, y, 0, boxWidth)->Sorted = true;
}

// --- opening, loading, saving ---

TfrmProgressBar* TCreatureSheet::progress() const
{
    // progressWindow takes a non-const sheet, while progress is a const method.
    return plat::progressWindow(const_cast<TCreatureSheet*>(this));
}

bool TCreatureSheet::openSheet(const QString& captionPrefix, plat::TComboBox* classBox,
                               const std::function<void()>& afterLoad)
{
    // There are three steps: after the class list, after the load and at the end.
    TfrmProgressBar* bar = showProgress(QStringLiteral("PLEASE WAIT: INITIALIZING CREATURE..."), 3);
    bool loaded = false;
    // loaded is set by reference inside the callback, so it stays false if preMDI never runs the
    // callback.
    preMDI(captionPrefix + CreatureName, [&] {
        // The spell classes: the sub-folders of the spell folder.
        classBox->addItems(plat::listFolders(spellsFolder()));
        if (bar) bar->Step();
        loaded = LoadCreature();
    }, edit(QStringLiteral("edt") + m_stem + QStringLiteral("Name")));
    if (!loaded) {
        // Nothing half-open stays behind: the failure was reported and the
        // sheet goes away.
        if (bar) bar->Close();
        Close();
        return false;
    }
    if (bar) bar->Step();
    // After a load, every lazy page is marked unfilled, so showPage fills each one again on its
    // next show.
    PageFilled.fill(false);
    if (afterLoad) afterLoad();
    if (bar) {
        bar->Step();
        bar->Close();
    }
    return true;
}

TfrmProgressBar* TCreatureSheet::showProgress(const QString& caption, int steps) const
{
    TfrmProgressBar* bar = progress();
    // With no progress window nothing is shown, and callers skip every step through their null
    // checks.
    if (!bar) return nullptr;
    bar->setWindowTitle(caption);
    bar->barProgress->setRange(1, steps);
    bar->Show();
    return bar;
}

bool TCreatureSheet::libraryRecordFound(const QStringList& folder, const QString& name, const QString& ext,
                                        const QString& kind) const
{
    const QString path = dataPath(QStringList(folder) << name + ext);
    // An empty name, an unsafe part and an absent file all lead to the same message; kind "spell"
    // would give "The spell does not exist."
    if (!name.isEmpty() && !path.isEmpty() && plat::fileExists(path)) return true;
    plat::ShowMessage(kError, QStringLiteral("The ") + kind + QStringLiteral(" does not exist."));
    return false;
}

void TCreatureSheet::openClassTable(bool water)
{
    lib::openManeuverabilityTable(this, AppFolder, RuleSystem, water);
}

QString TCreatureSheet::dataPath(const QStringList& parts) const
{
    for (const QString& p : parts)
        if (!plat::isSafeComponent(p)) return QString();
    return plat::joinPath(plat::dataPath(AppFolder, RuleSystem), parts);
}

QString TCreatureSheet::spellsFolder() const
{
    return plat::dataPath(AppFolder, RuleSystem, QStringLiteral("Spells"));
}

bool TCreatureSheet::LoadRecord()
{
    // The name is checked before any path is built from it.
    if (!plat::isSafeComponent(CreatureName)) {
        plat::ShowMessage(kError, QStringLiteral("\"") + CreatureName
                                      + QStringLiteral("\" is not a usable creature file name."));
        return false;
    }
    const QString path = creaturefile::filePath(AppFolder, RuleSystem, CreatureName);
    if (!lib::recordFileFound(path)) return false;
    // A file cut short would open with its last fields empty, a shifted one
    // with values on the wrong fields, and save them so.
    QStringList lines;
    QList<QStringList> sections;
    QString error;
    // load splits the file into the fixed lines and the description sections. When it fails, error
    // holds the reason shown to the user.
    if (!m_layout.load(path, lines, sections, &error)) {
        plat::ShowMessage(kError, QStringLiteral("The creature could not be opened: ") + error);
        return false;
    }
    // Fixed lines go to their bound controls by line number and sections go to the memos by index.
    // A section the file lacks gives an empty description, through value().
    m_binding.setLines(lines);
    for (int s = 0; s < m_memos.size(); ++s)
        if (m_memos[s]) lib::setDescription(m_memos[s], sections.value(s));
    // The picture is loaded from the path beside the record, with the placeholder passed as the
    // fallback.
    m_picture.load(creaturefile::picturePath(AppFolder, RuleSystem, CreatureName), placeholderPicture());
    return true;
}

bool TCreatureSheet::SaveRecord()
{
    // The name comes from the edit, not from CreatureName, so a renamed creature saves under its
    // new name. The name rule applies only when isNewName reports the name as new against the
    // opened one.
    const QString name = edit(QStringLiteral("edt") + m_stem + QStringLiteral("Name"))->text();
    if (lib::isNewName(name, CreatureName) && !lib::usableName(name)) {
        plat::ShowMessage(kError, lib::nameRuleMessage(QStringLiteral("Creature name")));
        return false;
    }
    const QString target = creaturefile::filePath(AppFolder, RuleSystem, name);
    // When the opened name is unsafe, opened is empty and the save acts as for a new record: no
    // rename, and target stands in for the replaced file.
    const QString opened = plat::isSafeComponent(CreatureName)
                               ? creaturefile::filePath(AppFolder, RuleSystem, CreatureName)
                               : QString();
    // A save never replaces another creature's record.
    if (lib::refuseOtherRecord(target, opened, QStringLiteral("creature"), name)) return false;

    const QStringList fixed = m_binding.lines();
    QList<QStringList> sections;
    for (plat::TMemo* m : m_memos) sections << (m ? lib::descriptionLines(m) : QStringList());
    // join builds the whole file in the layout's form: the fixed lines, then the sections in
    // order, where null memo slots give empty sections.
    const QStringList lines = m_layout.join(fixed, sections);

    // The record's file takes the spelling of the name first: when it
    // cannot, nothing is written.
    if (!opened.isEmpty() && !lib::renameToSpelling(opened, target)) return false;
    // The picture goes first: a record is never left with a picture other
    // than the one it was saved with. When the record then cannot be written
    // the picture is put back as it was, so a failed save changes nothing.
    const QString picture = creaturefile::picturePath(AppFolder, RuleSystem, name);
    PictureWrite pictureWrite;
    if (const plat::FileResult written = pictureWrite.write(picture, m_picture.toSave()); !written) {
        plat::ShowMessage(kError, lib::writeFailedMessage(picture, written));
        return false;
    }
    // A new record passes target as both the file to write and the file it replaces.
    if (lib::writeRecordAt(target, opened.isEmpty() ? target : opened, lines, false)) return true;
    pictureWrite.undo();
    return false;
}

// --- lists and rows ---

void TCreatureSheet::setList(plat::TComboBox* box, const QStringList& names)
{
    // The typed text survives the refill. Signals are blocked while the items are replaced, so the
    // refill fires none of the box's change signals.
    const QString keep = box->Text();
    {
        const QSignalBlocker block(box);
        // The QComboBox qualification calls the base-class clear and addItems.
        box->QComboBox::clear();
        box->QComboBox::addItems(names);
    }
    box->setText(keep);
    // Moving the cursor to 0 shows the start of a long text.
    if (box->lineEdit()) box->lineEdit()->setCursorPosition(0);
}

void TCreatureSheet::dropOnRow(const RowFamily& family, QWidget* target, QWidget* source)
{
    // Dropping edtCreatureAttack03 on edtCreatureAttack07 gives p 3 and t 7; SwapRows then checks
    // that t is in range.
    const int t = rowNumberOf(target->objectName());
    const QString from = source->objectName();
    const int p = rowNumberOf(from);
    // Only a row of the same family (and, for spells, the same level or
    // college) is exchanged; anything else dropped here changes nothing.
    if (p < 1 || p > family.rows || from != family.handlePrefix() + nn(p)) return;
    SwapRows(family, t, p);
}

void TCreatureSheet::SwapRows(const RowFamily& family, int t, int p)
{
    // Equal rows or rows out of range change nothing and leave the sheet unmarked.
    if (t == p || t < 1 || t > family.rows || p < 1 || p > family.rows) return;
    for (int field = 0; field < family.lines; ++field) {
        // Every field of both rows is exchanged; a skill row swaps all three: the skill, its
        // points and its notes.
        LineBinding::exchange(control(family.controlName(t, field)), control(family.controlName(p, field)));
    }
    // The sheet is marked changed once, after the whole swap.
    markChanged();
}

void TCreatureSheet::showPage(QWidget* page)
{
    for (const LazyPage& lazy : m_lazy) {
        // Only a registered lazy page that is not yet filled runs its fill; a page with no lazy
        // entry does nothing.
        if (lazy.page != page || PageFilled.value(lazy.flag)) continue;
        // The page control stays hidden while the lists fill.
        m_tabs->hide();
        // The guard shows the page control again even when fill throws.
        struct ShowAgain {
            QTabWidget* tabs;
            ~ShowAgain() { tabs->show(); }
        } showAgain{m_tabs};
        lazy.fill();
        // The flag is set only after fill returns, so a fill that throws runs again on the next
        // show. Entries that share a flag fill only once between them.
        PageFilled[lazy.flag] = true;
    }
}

void TCreatureSheet::choosePicture()
{
    // The chooser starts in the rule system's Creatures folder. The sheet is marked changed only
    // when a picture was chosen.
    if (m_picture.choose(plat::dataPath(AppFolder, RuleSystem, QStringLiteral("Creatures"))))
        markChanged();
}

// --- checks ---

bool TCreatureSheet::isWhole(const QString& text, int* value)
{
    int v = 0;
    const bool ok = plat::TryStrToInt(text, v);
    // value is written only on success, and a null pointer only tests the text.
    if (ok && value) *value = v;
    return ok;
}

void TCreatureSheet::generalChecks(lib::RecordChecks& c)
{
    plat::TEdit* nameEdit = edit(named("edt", "Name"));
    const QString name = nameEdit->text();
    // Both name checks report on the same edit. The rule check runs only on a non-empty name, so
    // an empty name gives a single message.
    c.check(name.isEmpty(), QStringLiteral("Creature name must be inserted."), nameEdit);
    c.check(!name.isEmpty() && lib::isNewName(name, CreatureName) && !lib::usableName(name),
            lib::nameRuleMessage(QStringLiteral("Creature name")), nameEdit);
    optionalWhole(c, edit(named("edt", "MaxAppearing")),
                  QStringLiteral("Creature maximum number appearing must be a round number."));
    plat::TComboBox* size = combo(named("cmb", "Size"));
    // The size must match one of the nine names exactly, so an empty size fails too.
    c.check(!sizes().contains(size->Text()), QStringLiteral("Creature size must be a valid value from the selection."),
            size);
}

void TCreatureSheet::movementChecks(lib::RecordChecks& c)
{
    rateCheck(c, QStringLiteral("Ground"), QStringLiteral("ground"));
    rateCheck(c, QStringLiteral("Water"), QStringLiteral("water"));
    classCheck(c, QStringLiteral("Water"), QStringLiteral("water"));
    rateCheck(c, QStringLiteral("Air"), QStringLiteral("air"));
    classCheck(c, QStringLiteral("Air"), QStringLiteral("air"));
    rateCheck(c, QStringLiteral("Climb"), QStringLiteral("climb"));
    rateCheck(c, QStringLiteral("Burrow"), QStringLiteral("burrowing"));
    rateCheck(c, QStringLiteral("Phasing"), QStringLiteral("phasing"));
}

void TCreatureSheet::rateCheck(lib::RecordChecks& c, const QString& role, const QString& word)
{
    plat::TEdit* e = edit(named("edt", QStringLiteral("Movement") + role));
    // An empty rate is no error: it is filled with 0 and passes.
    if (e->text().isEmpty()) {
        e->setText(QStringLiteral("0"));
        return;
    }
    int v = 0;
    const QString head = QStringLiteral("Creature ") + word + QStringLiteral(" movement rate value must be ");
    // The range test runs only while c.ok() holds, so a field gets one message. Only v < 0 fails,
    // so 0 is accepted.
    if (!isWhole(e->text(), &v)) c.check(true, head + QStringLiteral("a round number."), e);
    else c.check(c.ok() && v < 0, head + QStringLiteral("greater than zero."), e);
}

void TCreatureSheet::valueChecks(lib::RecordChecks& c, const QStringList& values)
{
    for (const QString& value : values) {
        const QString head = QStringLiteral("Creature ") + value.toLower();
        optionalWhole(c, edit(named("edt", value)), head + QStringLiteral(" value must be a round number."),
                      [](int v) { return v < 1; }, head + QStringLiteral(" value must be greater than zero."));
        optionalWhole(c, edit(named("edt", value + QStringLiteral("Modifier"))),
                      head + QStringLiteral(" bonus/penalty value must be a round number."));
    }
}

void TCreatureSheet::modifierCheck(lib::RecordChecks& c, plat::TEdit* e, const QString& roundMessage)
{
    // An empty modifier is filled with 0; a non-empty one must be a whole number of either sign.
    if (e->text().isEmpty()) e->setText(QStringLiteral("0"));
    else c.check(!isWhole(e->text()), roundMessage, e);
}

void TCreatureSheet::classCheck(lib::RecordChecks& c, const QString& role, const QString& word)
{
    plat::TComboBox* e = combo(named("cmb", QStringLiteral("Movement") + role + QStringLiteral("Class")));
    const QString t = e->Text();
    // An empty class passes, and the text is compared as a string with A and Z: "M" passes, while
    // "a" fails because lowercase sorts after "Z".
    const bool outside = !t.isEmpty() && (t < QLatin1String("A") || t > QLatin1String("Z"));
    c.check(outside,
            QStringLiteral("Creature ") + word + QStringLiteral(" movement class must be a valid value from the selection."),
            e);
}

void TCreatureSheet::optionalWhole(lib::RecordChecks& c, plat::TEdit* e, const QString& roundMessage,
                                   const std::function<bool(int)>& outOfRange, const QString& rangeMessage)
{
    // Empty fields pass untouched, unlike rateCheck and modifierCheck, which write 0 into them.
    if (e->text().isEmpty()) return;
    int v = 0;
    // The range test runs only when a range function is given and c.ok() still holds.
    if (!isWhole(e->text(), &v)) c.check(true, roundMessage, e);
    else if (outOfRange) c.check(c.ok() && outOfRange(v), rangeMessage, e);
}

void TCreatureSheet::attackChecks(lib::RecordChecks& c)
{
    // A 64-bit sum holds ten whole percentages without overflow.
    qint64 sum = 0;
    for (int n = 1; n <= creaturefile::AttackRows; ++n) {
        plat::TEdit* name = edit(named("edt", "Attack") + nn(n));
        plat::TEdit* perc = edit(named("edt", "AttackPerc") + nn(n));
        const QString head = QStringLiteral("Creature attack type n\u00b0 ") + QString::number(n);
        const bool hasName = !name->text().isEmpty();
        const bool hasPerc = !perc->text().isEmpty();
        // A row counts when it has both a name and a percentage. A row with neither is skipped,
        // and a row with only one is reported on its empty field.
        if (hasName && hasPerc) {
            int v = 0;
            if (!isWhole(perc->text(), &v)) {
                c.check(true, head + QStringLiteral(" percentage value must be a round number."), perc);
            } else if (c.ok()) {
                if (v < 1) c.check(true, head + QStringLiteral(" percentage value must be greater than zero."), perc);
                else sum += v;
            }
        } else if (hasName != hasPerc) {
            c.check(true, head + QStringLiteral(" data is incomplete."), hasName ? perc : name);
        }
    }
    // A sum of 0, meaning no complete rows, passes; any other sum must be exactly 100. With 60 and
    // 30 the message reads "the sum is 90%" and points at the first attack field.
    c.check(c.ok() && sum != 0 && sum != 100,
            QStringLiteral("Creature sum of attack type chances must be 100%. At the moment the sum is ")
                + QString::number(sum) + QStringLiteral("%."),
            edit(named("edt", "Attack") + nn(1)));
}

void TCreatureSheet::memoChecks(lib::RecordChecks& c)
{
    static const QStringList words{QStringLiteral("physical description"), QStringLiteral("combat notes"),
                                   QStringLiteral("culture"), QStringLiteral("habitat and society"),
                                   QStringLiteral("ecology")};
    const QStringList& markers = creaturefile::markers();
    for (int s = 0; s < m_memos.size(); ++s) {
        if (!m_memos[s]) continue;
        // A description line equal to a marker would be read back as the start of a section, so
        // such a line is refused; only the first one found in each memo is reported.
        for (const QString& line : lib::descriptionLines(m_memos[s]))
            if (markers.contains(line)) {
                c.check(true,
                        QStringLiteral("Creature ") + words.value(s)
                            + QStringLiteral(" must not contain a line that reads \"") + line + QStringLiteral("\"."),
                        m_memos[s]);
                break;
            }
    }
}

} // namespace sheets

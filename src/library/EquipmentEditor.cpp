/*
 * Builds and runs the equipment record window. buildFrame lays out the two tab pages, the type
 * radios, the picture, the description and 19 component rows, and buildTransport adds the movement
 * group. field and comboField record each control with its file line in m_bindings. These bindings
 * drive LoadEquipment, which fills the controls from m_layout's fixed lines, SaveEquipment, which
 * rebuilds those lines from the controls, and finishTabOrder; the first binding is taken as the
 * name edit. The component name lists are filled the first time the Components page is shown after
 * each PreMDI, and the check helpers feed lib::RecordChecks.
 */
#include "library/EquipmentEditor.h"

#include "library/EquipmentFile.h"
#include "library/EquipmentOpeners.h"
#include "library/ManeuverabilityTable.h"
#include "library/RowEditorOpeners.h"
#include "library/SectionTable.h"
#include "platform/Errors.h"
#include "platform/FileSystem.h"
#include "platform/FileWrite.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "platform/Form_ProgressBar.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTabWidget>

#include <algorithm>

namespace eqwin {

namespace {
const QString kError = QStringLiteral("ERROR");

// Builds a right-aligned label that ends 6 pixels before the control at x + labelWidth; its name
// swaps the control's three-letter prefix for "lbl".
void addLabelFor(QWidget* parent, QWidget* control, const QString& text, int x, int y, int width)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("lbl") + control->objectName().mid(3));
    label->setGeometry(x, y, width - 6, 21);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setBuddy(control);
}
} // namespace

// The list is a function-local static, built on the first call, so the returned reference stays
// valid.
const QStringList& sizeWords()
{
    static const QStringList words{"Microscopic", "Tiny",       "Small",      "Medium",  "Large",
                                   "Huge",        "Giant",      "Gargantuan", "Colossal"};
    return words;
}

const QStringList& weaponTypes()
{
    static const QStringList types{"Bludgeoning", "Explosive", "Firearm", "Incendiary", "Piercing", "Slashing"};
    return types;
}

// With the kind word "equipment", okClick asks "The equipment has changed. Would you like to save
// it?".
TEquipmentEditor::TEquipmentEditor(const QString& componentName, const RecordLayout& layout, QWidget* parent)
    : lib::TRecordEditor(componentName, QStringLiteral("cmdLoadEquipment"), QStringLiteral("equipment"), parent),
      m_layout(layout)
{
}

plat::TEdit* TEquipmentEditor::field(QWidget* parent, int line, const QString& name, const QString& label, int x,
                                     int y, int labelWidth, int width)
{
    // The control starts labelWidth pixels right of x, so the label and the control share one row.
    auto* e = plat::placed(new plat::TEdit(parent), name, {x + labelWidth, y, width, 21});
    addLabelFor(parent, e, label, x, y, labelWidth);
    watch(e);
    // A line of 0 or less keeps the control out of m_bindings, and it is then neither loaded,
    // saved nor put in the tab chain. The order of the calls sets the binding order, and the first
    // bound field must be the name edit.
    if (line > 0) m_bindings << qMakePair(line, static_cast<QWidget*>(e));
    return e;
}

plat::TComboBox* TEquipmentEditor::comboField(QWidget* parent, int line, const QString& name,
                                              const QString& label, const QStringList& items, int x, int y,
                                              int labelWidth, int width)
{
    auto* c = plat::placed(new plat::TComboBox(true, parent), name, {x + labelWidth, y, width, 21});
    c->addItems(items);
    // The text is cleared so that no item appears chosen before a load.
    c->setText(QString());
    addLabelFor(parent, c, label, x, y, labelWidth);
    watch(c);
    if (line > 0) m_bindings << qMakePair(line, static_cast<QWidget*>(c));
    return c;
}

void TEquipmentEditor::buildFrame(const QString& prefix, const FrameHandlers& handlers)
{
    m_prefix = prefix;
    m_handlers = handlers;
    // The change handler is named before any control is watched, because controlChanged expects
    // one to be present.
    setChangeHandler(handlers.editor.change);
    const QString eq = prefix + QStringLiteral("Equipment");
    setFixedClientSize(860, 662);

    m_tabs = plat::placed(new QTabWidget(this),
                         prefix.isEmpty() ? QStringLiteral("tabEquipmentTabSheet")
                                          : QStringLiteral("tab") + prefix + QStringLiteral("TabSheet"),
                         {4, 4, 852, 620});
    m_page1 = new QWidget;
    m_page1->setObjectName(QStringLiteral("pag") + eq + QStringLiteral("Page1"));
    m_page2 = new QWidget;
    m_page2->setObjectName(QStringLiteral("pag") + eq + QStringLiteral("Page2"));
    m_tabs->addTab(m_page1, QStringLiteral("Standard"));
    m_tabs->addTab(m_page2, QStringLiteral("Components"));
    // The components-page handler runs each time that page becomes current, not only the first
    // time.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int i) {
        if (m_tabs->widget(i) == m_page2) plat::guarded(m_handlers.componentsPageShow);
    });

    // Equipment type.
    auto* grp = plat::placed(new QGroupBox(QStringLiteral("Equipment type"), m_page1),
                            QStringLiteral("grp") + eq + QStringLiteral("Type"), {8, 254, 292, 140});
    // Each pair holds the type word stored in the file and the caption shown on its radio.
    const QList<QPair<QString, QString>> types{{"Normal", "Normal equipment"},
                                               {"Weapon", "Weapon"},
                                               {"Armor", "Armor/Shield"},
                                               {"Transport", "Transport"},
                                               {"Construction", "Construction"}};
    int y = 22;
    for (const auto& [word, caption] : types) {
        auto* r = plat::placed(new plat::TRadioButton(caption, grp), QStringLiteral("rad") + eq + word, {12, y, 200, 20});
        // Radio clicks go straight to the change handler, since radios are not passed to watch().
        r->OnClick = handlers.editor.change;
        // m_typeButtons is filled by position, 0 to 4, in the list's order.
        m_typeButtons[m_typeRadios.size()] = r;
        m_typeRadios << qMakePair(r, word);
        y += 22;
    }
    // "Normal" is ticked by default, so typeWord has a value before any load.
    m_typeRadios.first().first->setChecked(true);

    // Picture, top right.
    m_picture = plat::placed(new plat::TPictureBox(m_page1), QStringLiteral("img") + eq, {636, 8, 200, 200});
    m_picture->setToolTip(QStringLiteral("Double-click to choose a picture"));
    plat::onDoubleClick(m_picture, handlers.pictureDblClick);

    // Description.
    plat::placed(new QLabel(QStringLiteral("Description:"), m_page1),
                QStringLiteral("lbl") + eq + QStringLiteral("Description"), {8, 466, 200, 18});
    m_description = plat::placed(new plat::TMemo(m_page1), QStringLiteral("mem") + eq + QStringLiteral("Description"),
                                {8, 486, 828, 98});
    m_description->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    watch(m_description);

    // Components page.
    auto* text = new QLabel(QStringLiteral("If this equipment is a composite one (made of up other equipment "
                                           "pieces), insert the components and quantity which it is made up of:"),
                            m_page2);
    text->setObjectName(QStringLiteral("lbl") + eq + QStringLiteral("Components"));
    text->setWordWrap(true);
    text->setGeometry(8, 6, 820, 34);
    // There are 19 rows named 01 to 19, each 28 pixels below the last from y 44, so row 19 sits at
    // 44 + 18 × 28 = 548.
    for (int k = 1; k <= 19; ++k) {
        const QString nn = QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0'));
        const int ry = 44 + (k - 1) * 28;
        auto* qty = plat::placed(new plat::TEdit(m_page2), QStringLiteral("edt") + eq + QStringLiteral("ComponentQty") + nn,
                                {8, ry, 60, 21});
        watch(qty);
        auto* name = plat::placed(new plat::TComboBox(true, m_page2),
                                 QStringLiteral("cmb") + eq + QStringLiteral("Component") + nn, {76, ry, 320, 21});
        name->Sorted = true;
        watch(name);
        // Double-clicking a component name opens that item through LoadComponent, which receives
        // the combo that was clicked.
        plat::onDoubleClick(name, [this, name] { LoadComponent(name); });
        // Row k is stored at index k - 1 of both lists, the indexing that LoadEquipment and
        // SaveEquipment use.
        m_componentQty << qty;
        m_componentNames << name;
    }

    m_ok = plat::placed(new QPushButton(QStringLiteral("OK"), this), QStringLiteral("btn") + eq + QStringLiteral("OK"),
                       {692, 632, 75, 25});
    m_cancel = plat::placed(new QPushButton(QStringLiteral("Cancel"), this),
                           QStringLiteral("btn") + eq + QStringLiteral("Cancel"), {775, 632, 75, 25});
    // OK and Cancel call the window's named handlers, which in turn are expected to call okClick
    // and cancelClick.
    plat::onClick(m_ok, handlers.editor.okClick);
    plat::onClick(m_cancel, handlers.editor.cancelClick);
}

QGroupBox* TEquipmentEditor::buildTransport(QWidget* parent, int x, int y, int firstLine)
{
    const QString eq = m_prefix + QStringLiteral("Equipment");
    auto* g = plat::placed(new QGroupBox(QStringLiteral("Transport data"), parent),
                          QStringLiteral("grp") + eq + QStringLiteral("Transport"), {x, y, 270, 240});
    const int lw = 140, w = 100;
    RowTops next{22};
    const QString e = QStringLiteral("edt") + eq, c = QStringLiteral("cmb") + eq;
    // The group uses seven consecutive file lines from firstLine, in the order ground, burrow,
    // water, water class, air, air class and max weight, matching their top-to-bottom order.
    m_ground = field(g, firstLine, e + "MovementGround", "Ground:", 8, next(), lw, w);
    m_burrow = field(g, firstLine + 1, e + "MovementBurrow", "Burrow:", 8, next(), lw, w);
    m_water = field(g, firstLine + 2, e + "MovementWater", "Water:", 8, next(), lw, w);
    m_waterClass = comboField(g, firstLine + 3, c + "MovementWaterClass", "Maneuverability class:",
                              sectiontable::classLetters(), 8, next(), lw, 60);
    m_air = field(g, firstLine + 4, e + "MovementAir", "Air:", 8, next(), lw, w);
    m_airClass = comboField(g, firstLine + 5, c + "MovementAirClass", "Maneuverability class:",
                            sectiontable::classLetters(), 8, next(), lw, 60);
    m_maxWeight = field(g, firstLine + 6, e + "MaxWeight", "Max. weight:", 8, next(), lw, w);
    // The check box is not bound; its line, checkBoxLine, is read and written separately.
    m_weightAffects = plat::placed(new plat::TCheckBox(QStringLiteral("Character weight affects movement"), g),
                                  QStringLiteral("chk") + eq + QStringLiteral("WeightAffectsMovement"),
                                  {12, next(), 250, 20});
    m_weightAffects->OnClick = m_handlers.weightAffectsMovementClick;
    m_waterClass->setToolTip(QStringLiteral("Double-click to open the water maneuverability class table"));
    m_airClass->setToolTip(QStringLiteral("Double-click to open the air maneuverability class table"));
    plat::onDoubleClick(m_waterClass, m_handlers.waterClassDblClick);
    plat::onDoubleClick(m_airClass, m_handlers.airClassDblClick);
    return g;
}

void TEquipmentEditor::finishTabOrder()
{
    QList<QWidget*> chain;
    // The chain is the bound controls in binding order, then the check box, the type radios, the
    // description, OK and Cancel; the component rows are not part of it.
    for (const auto& binding : m_bindings) chain << binding.second;
    chain << m_weightAffects;
    for (const auto& radio : m_typeRadios) chain << radio.first;
    chain << m_description << m_ok << m_cancel;
    // Linking each consecutive pair makes Tab walk the chain in that order.
    for (int i = 1; i < chain.size(); ++i) setTabOrder(chain[i - 1], chain[i]);
}

QString TEquipmentEditor::typeWord() const
{
    // The first ticked radio wins; "Normal" is the answer when none is ticked.
    for (const auto& [radio, word] : m_typeRadios)
        if (radio->isChecked()) return word;
    return QStringLiteral("Normal");
}

void TEquipmentEditor::PreMDI()
{
    // The first binding is handed over as the name edit to be made read-only, and the caption is
    // captionPrefix() followed by the record's name.
    preMDI(captionPrefix() + EquipmentName, [this] { LoadEquipment(); },
           qobject_cast<QLineEdit*>(m_bindings.first().second));
    // Resetting PageFilled after each load makes the component lists refill the next time the
    // Components page is shown.
    PageFilled = false;
}

void TEquipmentEditor::LoadEquipment()
{
    const QString path = equipment::filePath(AppFolder, RuleSystem, EquipmentCategory, EquipmentName);
    QStringList description;
    // An empty path reads no lines, so every bound control is cleared.
    const QStringList fixed = path.isEmpty() ? QStringList() : m_layout.read(path, description);
    // QStringList::value returns an empty string for a missing index, so a short file clears the
    // controls of the lines it lacks.
    auto at = [&](int n) { return fixed.value(n - 1); };
    for (const auto& [line, control] : m_bindings) {
        if (auto* e = dynamic_cast<plat::TEdit*>(control)) e->setText(at(line));
        else if (auto* c = dynamic_cast<plat::TComboBox*>(control)) c->setText(at(line));
    }
    // A type line that names no type ticks the folder the record was opened
    // from, so that a save keeps it there instead of moving it to "Normal".
    QString typeLine = at(m_layout.typeWordLine);
    const bool named = std::any_of(m_typeRadios.begin(), m_typeRadios.end(),
                                   [&](const auto& radio) { return radio.second == typeLine; });
    // The fallback word comes from canonicalCategory of the folder the record was opened from.
    if (!named) typeLine = equipment::canonicalCategory(EquipmentCategory);
    // If no radio carries the word, the radio that was ticked before stays ticked.
    for (const auto& [radio, word] : m_typeRadios)
        if (word == typeLine) radio->setChecked(true);
    // Only exactly "X" ticks the box.
    m_weightAffects->setChecked(at(m_layout.checkBoxLine) == QLatin1String("X"));
    for (int k = 1; k <= 19; ++k) {
        m_componentQty[k - 1]->setText(at(m_layout.componentQty(k)));
        m_componentNames[k - 1]->setText(at(m_layout.componentName(k)));
    }
    lib::setDescription(m_description, description);

    const QString pic = equipment::picturePath(AppFolder, RuleSystem, EquipmentCategory, EquipmentName);
    // When the record has no picture file, the placeholder picture is shown instead.
    const QString shown = !pic.isEmpty() && plat::fileExists(pic) ? pic : equipment::placeholderPicture(AppFolder);
    // Bytes that are not a readable JPEG leave the picture box empty.
    if (!m_picture->setJpeg(plat::readBytes(shown))) m_picture->clear();
}

bool TEquipmentEditor::SaveEquipment()
{
    const QString word = typeWord();
    // The name comes from the first binding, the same edit that preMDI made read-only.
    const QString name = qobject_cast<QLineEdit*>(m_bindings.first().second)->text();
    const QString target = equipment::filePath(AppFolder, RuleSystem, word, name);
    const QString opened = equipment::filePath(AppFolder, RuleSystem, EquipmentCategory, EquipmentName);
    // filePath returns an empty path for a name it cannot use, and that case is reported as
    // forbidden characters.
    if (target.isEmpty()) {
        plat::ShowMessage(kError, QStringLiteral("Equipment name must not contain the following characters: "
                                                 "\\ / : * ? \" < > | ."));
        return false;
    }
    // A save never replaces another record silently.
    if (plat::fileExists(target) && !plat::samePath(target, opened)) {
        // The message names the type folder, since the target path lies in the folder of the
        // ticked type.
        plat::ShowMessage(kError, QStringLiteral("An equipment named \"") + name
                                      + QStringLiteral("\" already exists in the category \"") + word
                                      + QStringLiteral("\"."));
        return false;
    }

    QStringList fixed;
    // The lines start as fixedLines empty strings, so lines that no control sets are written
    // empty. Every bound line, typeWordLine, checkBoxLine and component line must lie within
    // 1..fixedLines.
    for (int n = 1; n <= m_layout.fixedLines; ++n) fixed << QString();
    for (const auto& [line, control] : m_bindings) {
        if (auto* e = dynamic_cast<plat::TEdit*>(control)) fixed[line - 1] = e->text();
        else if (auto* c = dynamic_cast<plat::TComboBox*>(control)) fixed[line - 1] = c->Text();
    }
    // The type word is always taken from the radios, replacing whatever the opened file held.
    fixed[m_layout.typeWordLine - 1] = word;
    fixed[m_layout.checkBoxLine - 1] = m_weightAffects->isChecked() ? QStringLiteral("X") : QString();
    for (int k = 1; k <= 19; ++k) {
        fixed[m_layout.componentQty(k) - 1] = m_componentQty[k - 1]->text();
        fixed[m_layout.componentName(k) - 1] = m_componentNames[k - 1]->Text();
    }
    // The picture goes first: a record is never left without the picture it
    // was saved with, and a picture without its record is harmless. When the
    // record then cannot be written the picture is put back as it was (which
    // needs no room on a disk that has just filled up).
    const QString picture = equipment::picturePath(AppFolder, RuleSystem, word, name);
    const QByteArray bytes = m_picture->jpegBytes();
    // The picture is written only when the window holds bytes that differ from those already at
    // the new picture path. An unchanged picture saved under the same type is not rewritten, while
    // a change of type writes it into the new folder.
    const bool writesPicture = !bytes.isEmpty() && !(plat::fileExists(picture) && plat::readBytes(picture) == bytes);
    // pictureWrite lives past the record write, so the picture can still be undone if that write
    // fails.
    plat::FileReplacement pictureWrite;
    if (writesPicture) {
        const plat::FileResult written = pictureWrite.write(picture, bytes);
        if (!written) {
            plat::ShowMessage(kError, lib::writeFailedMessage(picture, written));
            return false;
        }
    }
    if (!lib::writeRecordLines(target, m_layout.write(fixed, lib::descriptionLines(m_description)))) {
        // If undoing the picture also fails, that failure is shown as a second error.
        if (const plat::FileResult undone = pictureWrite.undo(); !undone)
            plat::ShowMessage(kError, pictureWrite.undoFailure(undone));
        return false;
    }

    // A change of type moves the record: the old files go only after the new
    // ones were written, and never when old and new are one file.
    if (equipment::canonicalCategory(EquipmentCategory) != word && !opened.isEmpty()
        && !plat::samePath(opened, target)) {
        // The old record is deleted only for a change of type; if a delete fails a WARNING is
        // shown, but the save still returns true.
        lib::deleteMovedFrom(opened);
        const QString oldPicture = equipment::picturePath(AppFolder, RuleSystem, EquipmentCategory, EquipmentName);
        // The old picture is deleted only when it is not the same file as the picture just
        // written.
        if (!plat::samePath(oldPicture, picture)) lib::deleteMovedFrom(oldPicture);
    }
    return true;
}

void TEquipmentEditor::componentsPageShown()
{
    // The lists are filled once per load; later visits to the page reuse them.
    if (PageFilled) return;
    // The tab sheet is hidden while the lists are filled and shown again afterwards.
    m_tabs->hide();
    InitializeComponents();
    PageFilled = true;
    m_tabs->show();
}

void TEquipmentEditor::InitializeComponents()
{
    // progressWindow may return null, and every use of the bar below checks for that.
    TfrmProgressBar* bar = plat::progressWindow(this);
    if (bar) {
        bar->setWindowTitle(QStringLiteral("PLEASE WAIT WHILE DATA LOADS..."));
        // The range 0..19 matches one Step for each of the 19 combos.
        bar->barProgress->setRange(0, 19);
        bar->Show();
    }
    // Every row offers the names of all five folders; the folders are listed
    // once and the rows filled from that list.
    QStringList names;
    // The folder names are gathered and sorted once and then shared by all 19 combos, rather than
    // listed again for each row.
    for (const QString& c : equipment::searchOrder()) names << equipment::itemNames(AppFolder, RuleSystem, c);
    plat::sortNames(names);
    for (plat::TComboBox* combo : m_componentNames) {
        const QString keep = combo->Text();
        // Each combo keeps its own items, gets the shared names added, and is sorted again.
        QStringList all = combo->Items() + names;
        plat::sortNames(all);
        {
            // Signals are blocked while the list is cleared and refilled, so clearing raises no
            // change events; `keep` restores the typed text that clearing drops.
            const QSignalBlocker block(combo);
            combo->QComboBox::clear();
            combo->QComboBox::addItems(all);
        }
        combo->setText(keep);
        if (bar) bar->Step();
    }
    if (bar) bar->Close();
}

void TEquipmentEditor::LoadComponent(plat::TComboBox* sender)
{
    // A component opens in a new editor of this window's own kind.
    const QString name = sender->Text();
    // An empty category means no folder was chosen, and nothing is opened.
    const QString category = chooseEquipmentCategory(this, AppFolder, RuleSystem, name);
    // newEditor(nullptr) supplies a window of this editor's own kind for the component.
    if (!category.isEmpty()) openEditor(newEditor(nullptr), this, AppFolder, RuleSystem, name, category);
}

void TEquipmentEditor::choosePicture()
{
    // The picture dialog starts in the folder of the ticked type; an empty answer means the user
    // cancelled.
    const QString chosen = plat::prompts().openPicture(equipment::categoryFolder(AppFolder, RuleSystem, typeWord()));
    if (chosen.isEmpty()) return;
    const QByteArray bytes = plat::readBytes(chosen);
    // A rejected file leaves the window unmarked.
    if (!m_picture->setJpeg(bytes)) {
        plat::ShowMessage(kError, QStringLiteral("The chosen file \"") + QDir::toNativeSeparators(chosen)
                                      + QStringLiteral("\" is not a JPEG picture."));
        return;
    }
    // The picture box is not a watched control, so the change is marked here.
    markChanged();
}

void TEquipmentEditor::openClassTable(bool water)
{
    // `water` selects the water table; otherwise the air table opens.
    lib::openManeuverabilityTable(this, AppFolder, RuleSystem, water);
}

void TEquipmentEditor::wholeCheck(lib::RecordChecks& c, plat::TEdit* e, int minimum, const QString& roundMsg,
                                  const QString& minMsg)
{
    // An empty field passes, since movement rates are optional.
    if (e->text().isEmpty()) return;
    int v = 0;
    // Text that is not an integer, such as "2.5", fails with the round-number message, and no
    // minimum check follows.
    if (!plat::TryStrToInt(e->text(), v)) c.check(true, roundMsg, e);
    else if (!minMsg.isEmpty()) c.check(v < minimum, minMsg, e);
}

void TEquipmentEditor::numberCheck(lib::RecordChecks& c, plat::TEdit* e, const QString& numberMsg,
                                   const QString& positiveMsg)
{
    double v = 0;
    // The test !(v > 0) fails zero, negative values and NaN alike.
    if (!plat::TryStrToFloat(e->text(), v)) c.check(true, numberMsg, e);
    else c.check(!(v > 0), positiveMsg, e);
}

void TEquipmentEditor::classCheck(lib::RecordChecks& c, plat::TComboBox* e, const QString& msg)
{
    // An empty class passes; any other text must be one of the class letters.
    c.check(!e->Text().isEmpty() && !maneuverability::isClassLetter(e->Text()), msg, e);
}

void TEquipmentEditor::transportChecks(lib::RecordChecks& c)
{
    const QString E = QStringLiteral("Equipment ");
    auto rate = [&](plat::TEdit* e, const char* what) {
        wholeCheck(c, e, 1, E + QLatin1String(what) + QStringLiteral(" movement rate value must be a round number."),
                   E + QLatin1String(what) + QStringLiteral(" movement rate value must be greater than zero."));
    };
    // The order of these checks decides which message appears, because only the first failing
    // ordinary check shows its message: ground "2.5" reports the ground rate and silences
    // everything after it.
    rate(m_ground, "ground");
    rate(m_water, "water");
    classCheck(c, m_waterClass, QStringLiteral("Equipment water movement class must be a valid value from the selection."));
    rate(m_air, "air");
    classCheck(c, m_airClass, QStringLiteral("Equipment air movement class must be a valid value from the selection."));
    rate(m_burrow, "burrowing");
    // A Transport with no max weight fails through check, not required, so its message shows only
    // when nothing earlier has failed.
    c.check(typeWord() == QLatin1String("Transport") && m_maxWeight->text().isEmpty(),
            QStringLiteral("If equipment type is \"Transport\" then the equipment maximun carriable weight must be "
                           "entered."),
            m_maxWeight);
    // The weight is checked as a number only when filled in, so an empty weight passes for every
    // type other than Transport.
    if (!m_maxWeight->text().isEmpty())
        numberCheck(c, m_maxWeight, QStringLiteral("Equipment maximum carriable weight must be a number."),
                    QStringLiteral("Equipment maximum carriable weight value must be greater than zero."));
}

} // namespace eqwin

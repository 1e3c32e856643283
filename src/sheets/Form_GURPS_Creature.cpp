/*
 * Builds and runs the record sheet of one GURPS creature, on top of the shared creature-sheet base
 * that reads and writes the file's fields. The constructor lays out all nine pages, names the row
 * families whose rows can be exchanged by dragging, and registers fillers that load each heavy
 * page's lists when that page is shown. It then wires the handlers. The magic pages form a chain:
 * the class combo gives the college names, and each college combo gives the spell names of its
 * block. Validate gathers the checks that OK runs over the typed values, one message per field.
 */
#include "sheets/Form_GURPS_Creature.h"

#include "library/EditorPattern.h"
#include "library/RowEditorOpeners.h"
#include "platform/FileSystem.h"
#include "platform/Form_ProgressBar.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "sheets/GURPSCreatureFile.h"

#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QRegularExpressionValidator>
#include <QTabWidget>

using namespace sheets;

namespace {

// The attribute names are used both to build the Attributes group and to validate it in
// valueChecks, so the group's rows and their checks always match one list in one order.
const QStringList kAttributes{"Strength", "Dexterity", "Intelligence", "Health", "Will", "Perception"};

// The middle part of a college block's control names, for example "3College" for k = 3, as in
// "cmbGURPSCreature3College07". LoadSpell reads k back as the one character after
// "cmbGURPSCreature", so this reading only works for k from 1 to 9.
QString collegeRow(int k)
{
    return QString::number(k) + QStringLiteral("College");
}

} // namespace

// The base receives the form name, the control prefix, and the creature file's layout and
// controls. The order matters: the pages are built first, then the drag families and lazy fillers
// that refer to their controls, then finishBuilding, and only then the handlers.
TfrmGURPSCreature::TfrmGURPSCreature(QWidget* parent)
    : TCreatureSheet(QStringLiteral("frmGURPSCreature"), QStringLiteral("GURPSCreature"), gurpscreaturefile::kLayout, gurpscreaturefile::controls(), parent)
{
    setWindowTitle(QStringLiteral("GURPS CREATURE"));
    // Has one slot per lazily filled page, indexed by Page3, Page42 and the rest.
    // cmbGURPSCreatureClassChange clears the slots of 5.2 and 5.3 by these same indexes.
    PageFilled.resize(FilledPages);
    buildGeneral();
    buildCombat();
    buildAdvantages();
    buildSkills();
    buildMagic();
    buildOtherTexts();

    // Row families that exchange rows by dragging: the attacks, advantages,
    // disadvantages, skills and the spells of each college.
    for (const RowFamily& family : {gurpscreaturefile::kAttacks, gurpscreaturefile::kAdvantages,
                                    gurpscreaturefile::kDisadvantages, gurpscreaturefile::kSkills})
        addFamily(family);
    // Each of the CollegeBlocks spell blocks is a family of its own, so a spell row can only be
    // exchanged within its own college.
    for (int k = 1; k <= gurpscreaturefile::CollegeBlocks; ++k) addFamily(gurpscreaturefile::collegeSpells(k));

    // Each lazy page is paired with its PageFilled slot and the filler that loads its combo lists.
    // The lists are loaded there, not here, so that opening the sheet does not read every library
    // folder.
    addLazyPage(pagGURPSCreaturePage3, Page3, [this] { InitializeAdvantagesDisadvantages(); });
    addLazyPage(pagGURPSCreaturePage42, Page42, [this] { InitializeSkills(); });
    // The order inside this filler matters. The class list must be set before fillCollegeNames
    // reads the class text, and the college names must be in place before the spell lists of
    // colleges 1 and 2 are read from them.
    addLazyPage(pagGURPSCreaturePage51, Page51, [this] {
        setList(cmbGURPSCreatureClass, plat::listFolders(spellsFolder()));
        fillCollegeNames();
        InitializeCollegeSpells(1);
        InitializeCollegeSpells(2);
    });
    addLazyPage(pagGURPSCreaturePage52, Page52, [this] {
        InitializeCollegeSpells(3);
        InitializeCollegeSpells(4);
    });
    addLazyPage(pagGURPSCreaturePage53, Page53, [this] {
        InitializeCollegeSpells(5);
        InitializeCollegeSpells(6);
    });

    // The OK and Cancel buttons exist only once finishBuilding has run. They are therefore taken
    // from m_ok and m_cancel here and wired below.
    finishBuilding();
    btnGURPSCreatureOK = m_ok;
    btnGURPSCreatureCancel = m_cancel;

    // These show handlers run in addition to the lazy fillers registered above.
    onShow(pagGURPSCreaturePage3, [this] { pagGURPSCreaturePage3Show(); });
    onShow(pagGURPSCreaturePage42, [this] { pagGURPSCreaturePage42Show(); });
    onShow(pagGURPSCreaturePage51, [this] { pagGURPSCreaturePage51Show(); });
    onShow(pagGURPSCreaturePage52, [this] { pagGURPSCreaturePage52Show(); });
    onShow(pagGURPSCreaturePage53, [this] { pagGURPSCreaturePage53Show(); });
    plat::onClick(btnGURPSCreatureOK, [this] { btnGURPSCreatureOKClick(); });
    plat::onClick(btnGURPSCreatureCancel, [this] { btnGURPSCreatureCancelClick(); });
    plat::onDoubleClick(imgGURPSCreature, [this] { imgGURPSCreatureDblClick(); });
    plat::onDoubleClick(cmbGURPSCreatureMovementWaterClass, [this] { cmbGURPSCreatureMovementWaterClassDblClick(); });
    plat::onDoubleClick(cmbGURPSCreatureMovementAirClass, [this] { cmbGURPSCreatureMovementAirClassDblClick(); });
    // The class and college boxes rebuild the lists that follow from them.
    cmbGURPSCreatureClass->OnChange = [this] { cmbGURPSCreatureClassChange(); };
    // k is captured by value, so each college box reloads only its own block.
    for (int k = 1; k <= gurpscreaturefile::CollegeBlocks; ++k) {
        cmbGURPSCreatureCollege[k - 1]->OnChange = [this, k] { cmbGURPSCreatureCollegeChange(k); };
        // College boxes drag as the name boxes do; no row takes them.
        dragger()->addSource(cmbGURPSCreatureCollege[k - 1], false);
    }
    // Double-clicking a row's name combo opens that record in the library editor. The combos are
    // found by prefix plus two-digit row number, from 01 to the family's row count.
    onDoubleClicks(QStringLiteral("cmbGURPSCreatureAdvantage"), gurpscreaturefile::AdvantageRows,
                   [this](plat::TComboBox* b) { LoadAdvantage(b); });
    onDoubleClicks(QStringLiteral("cmbGURPSCreatureDisadvantage"), gurpscreaturefile::DisadvantageRows,
                   [this](plat::TComboBox* b) { LoadDisadvantage(b); });
    onDoubleClicks(QStringLiteral("cmbGURPSCreatureSkill"), gurpscreaturefile::SkillRows,
                   [this](plat::TComboBox* b) { LoadSkill(b); });
    for (int k = 1; k <= gurpscreaturefile::CollegeBlocks; ++k)
        onDoubleClicks(QStringLiteral("cmbGURPSCreature") + collegeRow(k), gurpscreaturefile::CollegeRows,
                       [this](plat::TComboBox* b) { LoadSpell(b); });

    // Speed, move and dodge take digits only, typed or pasted.
    auto* digits = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this);
    // A single validator object, owned by the sheet, serves all three edits. Its pattern also
    // accepts an empty text, so these fields can be left blank here.
    for (plat::TEdit* e : {edtGURPSCreatureSpeed, edtGURPSCreatureMove, edtGURPSCreatureDodge}) e->setValidator(digits);
}

// --- building ---

void TfrmGURPSCreature::buildGeneral()
{
    // addGeneralHead returns the first free y below the heading fields. The edits that follow use
    // a label column of lw pixels.
    pagGURPSCreaturePage1 = addPage(QStringLiteral("pagGURPSCreaturePage1"), QStringLiteral("1. General"));
    QWidget* p = pagGURPSCreaturePage1;
    const int lw = 128;
    int y = addGeneralHead(p, edtGURPSCreatureName, edtGURPSCreatureClimateTerrain, cmbGURPSCreatureFrequency,
                           edtGURPSCreatureOrganization, edtGURPSCreatureActivityCycle, edtGURPSCreatureDiet);
    const QString e = QStringLiteral("edtGURPSCreature");
    edtGURPSCreatureMaxAppearing = addColumnEdit(p, e + "MaxAppearing", QStringLiteral("Max. n\u00b0 appearing:"), y, lw, 60);
    edtGURPSCreatureAppearance = addColumnEdit(p, e + "Appearance", "Appearance:", y, lw, 196);
    cmbGURPSCreatureSize = addCombo(p, "cmbGURPSCreatureSize", "Size:", sizes(), 8, y, lw, 196);
    // The next row of column edits starts 26 pixels lower.
    y += 26;
    using Field = std::pair<plat::TEdit**, const char*>;
    // Each edit takes its role as the name suffix and the label, for example
    // "edtGURPSCreatureSpeed" with the label "Speed:". The address in f.first receives the created
    // control.
    for (const Field& f : {Field{&edtGURPSCreatureSpeed, "Speed"}, Field{&edtGURPSCreatureMove, "Move"},
                           Field{&edtGURPSCreatureHP, "HP"}, Field{&edtGURPSCreatureFatigue, "Fatigue"}})
        *f.first = addColumnEdit(p, e + QLatin1String(f.second), QString::fromLatin1(f.second) + QLatin1Char(':'), y, lw, 60);

    grpGURPSCreatureMovement = addMovementGroup(p, edtGURPSCreatureMovementGround, edtGURPSCreatureMovementWater,
                                                cmbGURPSCreatureMovementWaterClass, edtGURPSCreatureMovementAir,
                                                cmbGURPSCreatureMovementAirClass, edtGURPSCreatureMovementClimb,
                                                edtGURPSCreatureMovementBurrow, edtGURPSCreatureMovementPhasing);
    // The Attributes group lays out one value row per entry of kAttributes, inside the given
    // rectangle beside the movement group.
    grpGURPSCreatureAttributes =
        addValueGroup(p, "grpGURPSCreatureAttributes", "Attributes", QRect(344, 196, 318, 202), kAttributes);
    imgGURPSCreature = addPicture(p, "imgGURPSCreature", QRect(672, 8, 250, 250));
    memGURPSCreaturePhysicalDescription = addMemo(p, "memGURPSCreaturePhysicalDescription", "Physical description:",
                                                  gurpscreaturefile::PhysicalDescription, QRect(8, 432, 914, 178));
}

void TfrmGURPSCreature::buildCombat()
{
    pagGURPSCreaturePage2 = addPage(QStringLiteral("pagGURPSCreaturePage2"), QStringLiteral("2. Combat"));
    QWidget* p = pagGURPSCreaturePage2;
    int y = 8;
    struct Field {
        plat::TEdit** edit;
        const char* role;
        const char* label;
    };
    // The six combat edits share a 140-pixel label column and a 90-pixel width. Their names are
    // built from the role, as in "edtGURPSCreatureParry".
    for (const Field& f : {Field{&edtGURPSCreatureThrustingDamage, "ThrustingDamage", "Thrusting damage:"},
                           Field{&edtGURPSCreatureSwingingDamage, "SwingingDamage", "Swinging damage:"},
                           Field{&edtGURPSCreatureDamageResistance, "DamageResistance", "Damage resistance:"},
                           Field{&edtGURPSCreatureParry, "Parry", "Parry:"}, Field{&edtGURPSCreatureBlock, "Block", "Block:"},
                           Field{&edtGURPSCreatureDodge, "Dodge", "Dodge:"}})
        *f.edit = addColumnEdit(p, QStringLiteral("edtGURPSCreature") + QLatin1String(f.role), QLatin1String(f.label), y,
                                140, 90);
    grpGURPSCreatureAttackTypes = addAttackGroup(p, 262);
    addCombatTexts(p, edtGURPSCreatureSpecialAttacks, edtGURPSCreatureSpecialDefenses,
                   memGURPSCreatureCombatDescription);
}

// Lays out a group named "grpGURPSCreature" + kind + "s", holding rows of name, points and notes,
// in columns of at most 18 rows each 456 pixels apart. For example, with 30 rows, perColumn is 18
// and two header pairs are drawn. Row 19 then lands at x = 464, y = 36, and row 30 at y = 36 +
// 31·11 = 377.
QGroupBox* TfrmGURPSCreature::buildNamedRows(QWidget* parent, const QString& kind, int rows, const QRect& r)
{
    QGroupBox* g = addGroup(parent, QStringLiteral("grpGURPSCreature") + kind + QLatin1Char('s'), kind + QLatin1Char('s'), r);
    const int perColumn = rows > 18 ? 18 : rows;
    for (int column = 0; column * perColumn < rows; ++column) {
        const int x = 8 + column * 456;
        addText(g, "Points", QRect(x + 226, 16, 50, 18), Qt::AlignHCenter);
        addText(g, "Notes", QRect(x + 282, 16, 150, 18));
    }
    for (int n = 1; n <= rows; ++n) {
        const int x = 8 + ((n - 1) / perColumn) * 456;
        const int y = 36 + 31 * ((n - 1) % perColumn);
        // The controls are named by kind and two-digit row, which is how onDoubleClicks and
        // combo() find them later. The name combo is sorted and starts with an empty list until
        // its page is filled.
        addCombo(g, QStringLiteral("cmbGURPSCreature") + kind + nn(n), QString(), {}, x, y, 0, 220)->Sorted = true;
        addEdit(g, QStringLiteral("edtGURPSCreature") + kind + QStringLiteral("Points") + nn(n), QString(), x + 226, y, 0,
                50);
        addEdit(g, QStringLiteral("edtGURPSCreature") + kind + QStringLiteral("Notes") + nn(n), QString(), x + 282, y, 0,
                156);
    }
    return g;
}

void TfrmGURPSCreature::buildAdvantages()
{
    pagGURPSCreaturePage3 =
        addPage(QStringLiteral("pagGURPSCreaturePage3"), QStringLiteral("3. Advantages and Disadvantages"));
    // Advantages and disadvantages sit side by side, each in a 458-pixel-wide group of its own row
    // count.
    grpGURPSCreatureAdvantages = buildNamedRows(pagGURPSCreaturePage3, QStringLiteral("Advantage"),
                                                gurpscreaturefile::AdvantageRows, QRect(4, 2, 458, 608));
    grpGURPSCreatureDisadvantages = buildNamedRows(pagGURPSCreaturePage3, QStringLiteral("Disadvantage"),
                                                   gurpscreaturefile::DisadvantageRows, QRect(466, 2, 458, 608));
}

void TfrmGURPSCreature::buildSkills()
{
    pagGURPSCreaturePage41 = addPage(QStringLiteral("pagGURPSCreaturePage41"), QStringLiteral("4.1 Skills"));
    QWidget* p = pagGURPSCreaturePage41;
    const QString e = QStringLiteral("edtGURPSCreature");
    edtGURPSCreatureTechnology = addEdit(p, e + "Technology", "Technology:", 8, 8, 90, 320);
    edtGURPSCreatureTechnologyLevel = addEdit(p, e + "TechnologyLevel", "Technology level:", 440, 8, 120, 60);
    grpGURPSCreatureCulturalFamiliarities =
        addGroup(p, "grpGURPSCreatureCulturalFamiliarities", "Cultural familiarities", QRect(4, 40, 458, 266));
    grpGURPSCreatureLanguages = addGroup(p, "grpGURPSCreatureLanguages", "Languages", QRect(466, 40, 458, 266));
    // Each row pairs a 50-pixel value edit with a 384-pixel name edit. Rows are 26 pixels apart
    // from y = 24, so row 10 sits at y = 258.
    for (int n = 1; n <= gurpscreaturefile::CulturalRows; ++n) {
        const int y = 24 + 26 * (n - 1);
        addEdit(grpGURPSCreatureCulturalFamiliarities, e + QStringLiteral("CulturalFamiliriatyValue") + nn(n), QString(), 8,
                y, 0, 50);
        addEdit(grpGURPSCreatureCulturalFamiliarities, e + QStringLiteral("CulturalFamiliriaty") + nn(n), QString(), 64, y,
                0, 384);
        addEdit(grpGURPSCreatureLanguages, e + QStringLiteral("LanguageValue") + nn(n), QString(), 8, y, 0, 50);
        addEdit(grpGURPSCreatureLanguages, e + QStringLiteral("Language") + nn(n), QString(), 64, y, 0, 384);
    }
    memGURPSCreatureCultureDescription =
        addMemo(p, "memGURPSCreatureCultureDescription", "Culture (skills and knwoledges):",
                gurpscreaturefile::CultureDescription, QRect(8, 336, 914, 274));

    // The skill rows fill one full-width group on page 4.2. That group's pointer is not kept,
    // because its controls are reached by name.
    pagGURPSCreaturePage42 = addPage(QStringLiteral("pagGURPSCreaturePage42"), QStringLiteral("4.2 Skills"));
    buildNamedRows(pagGURPSCreaturePage42, QStringLiteral("Skill"), gurpscreaturefile::SkillRows,
                   QRect(4, 2, 920, 608));
}

// Builds college block k: a sorted college combo, then CollegeRows spell rows in columns of 16.
// For example, row 17 starts a second column at x = 232, y = 54. The group and the combo are
// stored at index k - 1.
QGroupBox* TfrmGURPSCreature::buildCollege(QWidget* page, int k, const QRect& r)
{
    QGroupBox* g = addGroup(page, QStringLiteral("grpGURPSCreatureCollege") + nn(k),
                            QStringLiteral("College #") + QString::number(k), r);
    cmbGURPSCreatureCollege[k - 1] =
        addCombo(g, QStringLiteral("cmbGURPSCreatureCollege") + nn(k), "College:", {}, 8, 22, 64, 220);
    cmbGURPSCreatureCollege[k - 1]->Sorted = true;
    for (int n = 1; n <= gurpscreaturefile::CollegeRows; ++n)
        addSpellRow(g, collegeRow(k) + nn(n), 8 + (n - 1) / 16 * 224, 54 + 30 * ((n - 1) % 16), 176);
    grpGURPSCreatureCollege[k - 1] = g;
    return g;
}

void TfrmGURPSCreature::buildMagic()
{
    pagGURPSCreaturePage51 =
        addPage(QStringLiteral("pagGURPSCreaturePage51"), QStringLiteral("5.1 Magic and Other Powers"));
    cmbGURPSCreatureClass = addCombo(pagGURPSCreaturePage51, "cmbGURPSCreatureClass", "Class:", {}, 8, 8, 52, 220);
    cmbGURPSCreatureClass->Sorted = true;
    edtGURPSCreatureMagicNotes = addEdit(pagGURPSCreaturePage51, "edtGURPSCreatureMagicNotes", "Notes:", 300, 8, 52, 570);
    // The block height fits a full column of 16 spell rows: 54 + 480 + 8 = 542.
    const int h = 54 + 30 * 16 + 8;
    buildCollege(pagGURPSCreaturePage51, 1, QRect(4, 40, 458, h));
    buildCollege(pagGURPSCreaturePage51, 2, QRect(466, 40, 458, h));
    pagGURPSCreaturePage52 =
        addPage(QStringLiteral("pagGURPSCreaturePage52"), QStringLiteral("5.2 Magic and Other Powers"));
    buildCollege(pagGURPSCreaturePage52, 3, QRect(4, 40, 458, h));
    buildCollege(pagGURPSCreaturePage52, 4, QRect(466, 40, 458, h));
    pagGURPSCreaturePage53 =
        addPage(QStringLiteral("pagGURPSCreaturePage53"), QStringLiteral("5.3 Magic and Other Powers"));
    buildCollege(pagGURPSCreaturePage53, 5, QRect(4, 40, 458, h));
    buildCollege(pagGURPSCreaturePage53, 6, QRect(466, 40, 458, h));
}

void TfrmGURPSCreature::buildOtherTexts()
{
    pagGURPSCreaturePage6 =
        addOtherTextsPage(QStringLiteral("pagGURPSCreaturePage6"), QStringLiteral("6. Other Texts"),
                          memGURPSCreatureHabitatSocietyDescription, memGURPSCreatureEcologyDescription);
}

// --- opening ---

void TfrmGURPSCreature::PreMDI()
{
    // The title prefix and the class combo are handed to the shared opening, which reads the file
    // into the controls.
    openSheet(QStringLiteral("GURPS CREATURE - "), cmbGURPSCreatureClass, {});
}

// --- lists ---

void TfrmGURPSCreature::InitializeAdvantagesDisadvantages()
{
    // The bar's maximum is the total number of combos filled, and each combo advances it by one
    // step. bar may be null, so every use is guarded.
    TfrmProgressBar* bar = showProgress(QStringLiteral("PLEASE WAIT WHILE DATA LOADS..."),
                                        gurpscreaturefile::AdvantageRows + gurpscreaturefile::DisadvantageRows);
    const QString data = plat::dataPath(AppFolder, RuleSystem);
    // The names are those of the records with the given extension in the rule system's Advantages
    // and Disadvantages folders. Both lists are read once and given to every row.
    const QStringList advantages = lib::recordNames(plat::path(data, QStringLiteral("Advantages")), QStringLiteral(".adv"));
    const QStringList disadvantages =
        lib::recordNames(plat::path(data, QStringLiteral("Disadvantages")), QStringLiteral(".dis"));
    // Each list is emptied first, so a second filling never repeats a name.
    for (int r = 1; r <= gurpscreaturefile::AdvantageRows; ++r) {
        setList(combo(QStringLiteral("cmbGURPSCreatureAdvantage") + nn(r)), advantages);
        if (bar) bar->Step();
    }
    for (int r = 1; r <= gurpscreaturefile::DisadvantageRows; ++r) {
        setList(combo(QStringLiteral("cmbGURPSCreatureDisadvantage") + nn(r)), disadvantages);
        if (bar) bar->Step();
    }
    if (bar) bar->Close();
}

void TfrmGURPSCreature::InitializeSkills()
{
    TfrmProgressBar* bar = showProgress(QStringLiteral("PLEASE WAIT WHILE DATA LOADS..."), gurpscreaturefile::SkillRows);
    const QStringList names = lib::recordNames(
        plat::dataPath(AppFolder, RuleSystem, QStringLiteral("Skills")), QStringLiteral(".ski"));
    for (int r = 1; r <= gurpscreaturefile::SkillRows; ++r) {
        setList(combo(QStringLiteral("cmbGURPSCreatureSkill") + nn(r)), names);
        if (bar) bar->Step();
    }
    if (bar) bar->Close();
}

// Returns an empty string when no class is typed, or when the class's folder under Spells cannot
// be built or does not exist.
QString TfrmGURPSCreature::classFolder() const
{
    const QString cls = cmbGURPSCreatureClass->Text();
    if (cls.isEmpty()) return QString();
    const QString folder = dataPath({QStringLiteral("Spells"), cls});
    return !folder.isEmpty() && plat::folderExists(folder) ? folder : QString();
}

// When there is no class folder, the college lists are left as they were. Otherwise all six
// college combos receive the same list of sub-folders.
void TfrmGURPSCreature::fillCollegeNames()
{
    const QString folder = classFolder();
    if (folder.isEmpty()) return;
    const QStringList colleges = plat::listFolders(folder);
    for (plat::TComboBox* box : cmbGURPSCreatureCollege) setList(box, colleges);
}

// Refills every spell combo of block k. When the class or college is empty, or its folder is
// missing, each combo gets an empty list, which clears the names offered.
void TfrmGURPSCreature::InitializeCollegeSpells(int k)
{
    const QString college = cmbGURPSCreatureCollege[k - 1]->Text();
    const QString cls = cmbGURPSCreatureClass->Text();
    const QString folder =
        cls.isEmpty() || college.isEmpty() ? QString() : dataPath({QStringLiteral("Spells"), cls, college});
    const QStringList names = !folder.isEmpty() && plat::folderExists(folder)
                                  ? lib::recordNames(folder, QStringLiteral(".spe"))
                                  : QStringList();
    for (int n = 1; n <= gurpscreaturefile::CollegeRows; ++n)
        setList(combo(QStringLiteral("cmbGURPSCreature") + collegeRow(k) + nn(n)), names);
}

// Only colleges 1 and 2, the ones shown on page 5.1, are reloaded now, and only when their folder
// exists. Colleges 3 to 6 are left to their page fillers, which run again because their PageFilled
// slots are cleared below.
void TfrmGURPSCreature::cmbGURPSCreatureClassChange()
{
    fillCollegeNames();
    for (int k = 1; k <= 2; ++k) {
        const QString college = cmbGURPSCreatureCollege[k - 1]->Text();
        const QString cls = cmbGURPSCreatureClass->Text();
        const QString folder =
            cls.isEmpty() || college.isEmpty() ? QString() : dataPath({QStringLiteral("Spells"), cls, college});
        if (!folder.isEmpty() && plat::folderExists(folder)) InitializeCollegeSpells(k);
    }
    PageFilled[Page52] = false;
    PageFilled[Page53] = false;
    markChanged();
}

// Unlike a class change, this reloads the block even when the college folder is missing, which
// leaves its spell combos with empty lists.
void TfrmGURPSCreature::cmbGURPSCreatureCollegeChange(int k)
{
    InitializeCollegeSpells(k);
    markChanged();
}

// --- row editors ---

void TfrmGURPSCreature::LoadAdvantage(plat::TComboBox* box)
{
    // The editor opens only when libraryRecordFound reports the named record under Advantages with
    // the .adv extension.
    if (libraryRecordFound({QStringLiteral("Advantages")}, box->Text(), QStringLiteral(".adv"), QStringLiteral("advantage")))
        lib::openAdvantageEditor(this, AppFolder, RuleSystem, box->Text());
}

void TfrmGURPSCreature::LoadDisadvantage(plat::TComboBox* box)
{
    if (libraryRecordFound({QStringLiteral("Disadvantages")}, box->Text(), QStringLiteral(".dis"), QStringLiteral("disadvantage")))
        lib::openDisadvantageEditor(this, AppFolder, RuleSystem, box->Text());
}

void TfrmGURPSCreature::LoadSkill(plat::TComboBox* box)
{
    if (libraryRecordFound({QStringLiteral("Skills")}, box->Text(), QStringLiteral(".ski"), QStringLiteral("skill")))
        lib::openGURPSSkillEditor(this, AppFolder, RuleSystem, box->Text());
}

// The class and college come from the sheet's combos, so the spell is looked for under
// Spells/class/college.
void TfrmGURPSCreature::LoadSpell(plat::TComboBox* box)
{
    // The college of the box's own block: cmbGURPSCreature<k>College<NN>.
    const QString boxName = box->objectName();
    // For example, "cmbGURPSCreature3College07" yields "3", so k = 3. If the character is not a
    // digit from 1 to 6, the college is empty.
    const int k = boxName.mid(QStringLiteral("cmbGURPSCreature").size(), 1).toInt();
    const QString cls = cmbGURPSCreatureClass->Text();
    const QString college = k >= 1 && k <= 6 ? cmbGURPSCreatureCollege[k - 1]->Text() : QString();
    const QString name = box->Text();
    if (libraryRecordFound({QStringLiteral("Spells"), cls, college}, name, QStringLiteral(".spe"), QStringLiteral("spell")))
        lib::openGURPSSpellEditor(this, AppFolder, RuleSystem, cls, college, name);
}

// --- OK ---

void TfrmGURPSCreature::Validate(lib::RecordChecks& c)
{
    // The shared general checks run first, so their messages come before the creature-specific
    // ones.
    generalChecks(c);
    int hp = 0;
    // Text that is not a whole number gets the round-number message. A whole number below 1 is
    // reported only when no earlier check has failed (c.ok()). For example, "0" gives the
    // greater-than-zero message, while "abc" gives only the round-number one.
    if (!isWhole(edtGURPSCreatureHP->text(), &hp))
        c.check(true, QStringLiteral("Creature HP must be a round number."), edtGURPSCreatureHP);
    else c.check(c.ok() && hp < 1, QStringLiteral("Creature HP must be greater than zero."), edtGURPSCreatureHP);
    // Fatigue is checked with optionalWhole, which takes a predicate that flags negative values,
    // so a whole number such as -2 gets the second message.
    optionalWhole(c, edtGURPSCreatureFatigue, QStringLiteral("Creature fatigue must be a round number."),
                  [](int v) { return v < 0; }, QStringLiteral("Creature fatigue must be greater or equal to zero."));
    movementChecks(c);
    valueChecks(c, kAttributes);

    // Damage resistance, parry and block are checked with optionalWhole and only a round-number
    // message, so they have no range rule here.
    optionalWhole(c, edtGURPSCreatureDamageResistance, QStringLiteral("Creature damage resistance must be a round number."));
    optionalWhole(c, edtGURPSCreatureParry, QStringLiteral("Creature parry must be a round number."));
    optionalWhole(c, edtGURPSCreatureBlock, QStringLiteral("Creature block must be a round number."));
    attackChecks(c);
    memoChecks(c);
}

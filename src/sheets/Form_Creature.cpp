/*
 * Builds and runs a creature record sheet on top of TCreatureSheet. The constructor creates five
 * numbered tabs (4 split into 4.1 to 4.3) and registers the row families from
 * creaturefile::families(). It then ties pages 3, 4.1, 4.2 and 4.3 to PageFilled slots and to
 * initializers that fill their combo lists from the rule system's Skills and Spells folders.
 * finishBuilding must run before m_ok and m_cancel are read and the events are wired. PreMDI opens
 * the sheet and colours pages and group boxes by alignment, and Validate checks each numeric field
 * before the record is written.
 */
#include "sheets/Form_Creature.h"

#include "library/EditorPattern.h"
#include "library/RowEditorOpeners.h"
#include "platform/FileSystem.h"
#include "platform/Form_ProgressBar.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "sheets/CreatureFile.h"

#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QTabWidget>

using namespace sheets;

namespace {

// The order carries meaning: alignmentColor reads indexes 0 to 2 as good, 3 to 5 as neutral and 6
// to 8 as evil, so "Lawful neutral" (3) and "Neutral" (4) are neutral and "Neutral evil" (7) is
// evil.
const QStringList kAlignments{"Lawful good",  "Neutral good", "Chaotic good", "Lawful neutral", "Neutral",
                              "Chaotic neutral", "Lawful evil", "Neutral evil", "Chaotic evil"};
// One list feeds both the abilities group on page 1 and valueChecks in Validate, so the built
// controls and the checked ones stay the same.
const QStringList kAbilities{"Strength", "Dexterity", "Constitution", "Intelligence", "Wisdom", "Charisma", "Aim"};

// Gives the level part of spell row control names: 3 gives "3Level", and 11 (or any level above
// 10) gives "ImmortalLevel". The builder, the double-click wiring, fillSpellLevels and LoadSpell
// all rely on this same text.
QString levelTail(int level)
{
    return level <= 10 ? QString::number(level) + QStringLiteral("Level") : QStringLiteral("ImmortalLevel");
}

// Level 11 is the Immortal level; 4 to 10 take "th", so 7 gives "7th level".
QString levelCaption(int level)
{
    switch (level) {
    case 1: return QStringLiteral("1st level");
    case 2: return QStringLiteral("2nd level");
    case 3: return QStringLiteral("3rd level");
    case 11: return QStringLiteral("Immortal level");
    default: return QString::number(level) + QStringLiteral("th level");
    }
}

// Levels 1 to 10 share SpellRowsPerLevel and level 11 uses ImmortalRows. buildLevel,
// fillSpellLevels and the double-click loop all ask here, so they agree on how many rows exist.
int rowsOfLevel(int level)
{
    return level <= 10 ? creaturefile::SpellRowsPerLevel : creaturefile::ImmortalRows;
}

} // namespace

TfrmCreature::TfrmCreature(QWidget* parent)
    : TCreatureSheet(QStringLiteral("frmCreature"), QStringLiteral("Creature"), creaturefile::kLayout, creaturefile::controls(), parent)
{
    setWindowTitle(QStringLiteral("CREATURE"));
    // PageFilled must be sized before addLazyPage and btnCharacterRefreshSpellListClick index it
    // with Page3 to Page43.
    PageFilled.resize(FilledPages);
    // The pages and controls have to exist before the family loop and addLazyPage below take their
    // pointers.
    buildGeneral();
    buildCombat();
    buildSkills();
    buildMagic();
    buildOtherTexts();

    // Row families: the attacks, the skills, the spells of each level.
    for (const RowFamily& family : creaturefile::families()) addFamily(family);

    // Only these four pages hold lists read from data folders. Each is paired with its PageFilled
    // slot and the initializer that fills it.
    addLazyPage(pagCreaturePage3, Page3, [this] { InitializeSkills(); });
    addLazyPage(pagCreaturePage41, Page41, [this] { InitializeSpells01_04(); });
    addLazyPage(pagCreaturePage42, Page42, [this] { InitializeSpells05_08(); });
    addLazyPage(pagCreaturePage43, Page43, [this] { InitializeSpells09_Immortal(); });

    // m_ok and m_cancel are taken only after finishBuilding, so the OK and Cancel click handlers
    // below bind to those buttons.
    finishBuilding();
    btnCreatureOK = m_ok;
    btnCreatureCancel = m_cancel;

    onShow(pagCreaturePage3, [this] { pagCreaturePage3Show(); });
    onShow(pagCreaturePage41, [this] { pagCreaturePage41Show(); });
    onShow(pagCreaturePage42, [this] { pagCreaturePage42Show(); });
    onShow(pagCreaturePage43, [this] { pagCreaturePage43Show(); });
    plat::onClick(btnCreatureOK, [this] { btnCreatureOKClick(); });
    plat::onClick(btnCreatureCancel, [this] { btnCreatureCancelClick(); });
    plat::onDoubleClick(imgCreature, [this] { imgCreatureDblClick(); });
    plat::onDoubleClick(cmbCreatureMovementWaterClass, [this] { cmbCreatureMovementWaterClassDblClick(); });
    plat::onDoubleClick(cmbCreatureMovementAirClass, [this] { cmbCreatureMovementAirClassDblClick(); });
    // An alignment change recolours the whole sheet as well as marking the record changed.
    cmbCreatureAlignment->OnChange = [this] { cmbCreatureAlignmentChange(); };
    // A double-click on any skill row's name box opens that skill in its editor.
    onDoubleClicks(QStringLiteral("cmbCreatureSkill"), creaturefile::SkillRows, [this](plat::TComboBox* b) { LoadSkill(b); });
    // Levels 1 to 11 each get their own name prefix and row count, for example level 11 wires
    // ImmortalRows boxes named "cmbCreatureImmortalLevel" plus the row.
    for (int level = 1; level <= 11; ++level)
        onDoubleClicks(QStringLiteral("cmbCreature") + levelTail(level), rowsOfLevel(level),
                       [this](plat::TComboBox* b) { LoadSpell(b); });
    plat::onClick(btnCharacterRefreshSpellList, [this] { btnCharacterRefreshSpellListClick(); });
}

// --- building ---

void TfrmCreature::buildGeneral()
{
    pagCreaturePage1 = addPage(QStringLiteral("pagCreaturePage1"), QStringLiteral("1. General"));
    QWidget* p = pagCreaturePage1;
    const int lw = 128, w = 196;
    // addGeneralHead returns the y below its fields. Each later "y += 26" runs before its call, so
    // fields stack 26 pixels apart from there.
    int y = addGeneralHead(p, edtCreatureName, edtCreatureClimateTerrain, cmbCreatureFrequency,
                           edtCreatureOrganization, edtCreatureActivityCycle, edtCreatureDiet);
    cmbCreatureAlignment = addCombo(p, "cmbCreatureAlignment", "Alignment:", kAlignments, 8, y, lw, w);
    edtCreatureMaxAppearing =
        addEdit(p, QStringLiteral("edtCreatureMaxAppearing"), QStringLiteral("Max. n\u00b0 appearing:"), 8, y += 26, lw, 60);
    edtCreatureDimensions = addEdit(p, "edtCreatureDimensions", "Dimensions:", 8, y += 26, lw, w);
    edtCreatureExperienceValue = addEdit(p, "edtCreatureExperienceValue", "Experience value:", 8, y += 26, lw, 80);
    edtCreatureTreasureType = addEdit(p, "edtCreatureTreasureType", "Treasure type:", 8, y += 26, lw, w);
    cmbCreatureSize = addCombo(p, "cmbCreatureSize", "Size:", sizes(), 8, y += 26, lw, w);

    grpCreatureMovement = addMovementGroup(p, edtCreatureMovementGround, edtCreatureMovementWater,
                                           cmbCreatureMovementWaterClass, edtCreatureMovementAir,
                                           cmbCreatureMovementAirClass, edtCreatureMovementClimb,
                                           edtCreatureMovementBurrow, edtCreatureMovementPhasing);
    grpCreatureAbilities = addValueGroup(p, "grpCreatureAbilities", "Abilities", QRect(344, 196, 318, 228), kAbilities);

    imgCreature = addPicture(p, "imgCreature", QRect(672, 8, 250, 250));
    grpCreatureSenses = addGroup(p, "grpCreatureSenses", "Senses", QRect(672, 266, 250, 158));
    {
        QWidget* g = grpCreatureSenses;
        // Each pair is a control name suffix and its label, so "6thSense" becomes
        // edtCreature6thSense labelled "6th sense:". Validate looks these controls up by the same
        // suffixes.
        const char* senses[][2] = {{"Vision", "Vision:"},
                                   {"Hearing", "Hearing:"},
                                   {"Smell", "Smell:"},
                                   {"6thSense", "6th sense:"},
                                   {"Precognition", "Precognition:"}};
        int gy = 22;
        for (const auto& s : senses) {
            addEdit(g, QStringLiteral("edtCreature") + QLatin1String(s[0]), QLatin1String(s[1]), 8, gy, 120, 60);
            gy += 26;
        }
    }

    // The memo is tied to the PhysicalDescription text section of the creature file.
    memCreaturePhysicalDescription = addMemo(p, "memCreaturePhysicalDescription", "Physical description:",
                                             creaturefile::PhysicalDescription, QRect(8, 454, 914, 156));
}

void TfrmCreature::buildCombat()
{
    pagCreaturePage2 = addPage(QStringLiteral("pagCreaturePage2"), QStringLiteral("2. Combat"));
    QWidget* p = pagCreaturePage2;
    const int lw = 150, w = 60;
    int y = 8;
    edtCreatureArmorClass = addColumnEdit(p, "edtCreatureArmorClass", "Armor class:", y, lw, w);
    edtCreatureHitDice = addColumnEdit(p, "edtCreatureHitDice", "Hit dice:", y, lw, w);
    edtCreatureHitDiceModifier = addColumnEdit(p, "edtCreatureHitDiceModifier", "Hit dice modifier:", y, lw, w);
    edtCreatureInitiative = addColumnEdit(p, "edtCreatureInitiative", "Initiative:", y, lw, w);
    edtCreatureMorale = addColumnEdit(p, "edtCreatureMorale", "Morale %:", y, lw, w);
    edtCreatureAttacks = addColumnEdit(p, "edtCreatureAttacks", QStringLiteral("N\u00b0 attacks:"), y, lw, w);
    edtCreatureCombatMeleeModifier =
        addColumnEdit(p, "edtCreatureCombatMeleeModifier", "Melee attack modifier:", y, lw, w);
    edtCreatureCombatRangedModifier =
        addColumnEdit(p, "edtCreatureCombatRangedModifier", "Ranged attack modifier:", y, lw, w);
    edtCreatureShieldPoints = addColumnEdit(p, "edtCreatureShieldPoints", "Shield points:", y, lw, w);
    edtCreatureShieldReg = addColumnEdit(p, "edtCreatureShieldReg", "Shield regen.:", y, lw, w);
    // An empty sheet shows 0 for the modifiers and the shield values.
    for (plat::TEdit* e : {edtCreatureCombatMeleeModifier, edtCreatureCombatRangedModifier, edtCreatureShieldPoints,
                           edtCreatureShieldReg})
        e->setText(QStringLiteral("0"));

    grpCreatureAttackTypes = addAttackGroup(p, 232);
    grpCreatureSaves = addGroup(p, "grpCreatureSaves", "Saves", QRect(642, 2, 280, 240));
    int gy = 24;
    // Save controls are named edtCreatureSave plus the save. Validate checks the same eight names
    // in another order, so a name changed here must change there too.
    for (const char* save : {"Magic", "Fortitude", "Reflex", "Will", "Danger", "Alteration", "Disease", "Mental"}) {
        addColumnEdit(grpCreatureSaves, QStringLiteral("edtCreatureSave") + QLatin1String(save),
                      QString::fromLatin1(save) + QLatin1Char(':'), gy, 120, 60);
    }
    addCombatTexts(p, edtCreatureSpecialAttacks, edtCreatureSpecialDefenses, memCreatureCombatDescription);
}

void TfrmCreature::buildSkills()
{
    pagCreaturePage3 = addPage(QStringLiteral("pagCreaturePage3"), QStringLiteral("3. Skills"));
    QWidget* p = pagCreaturePage3;
    addText(p, "Skill", QRect(8, 6, 300, 18));
    // Row r sits at y = 26 + 27 * (r - 1), so row 3 is at 80. Sorted keeps each row's skill list
    // in order.
    for (int r = 1; r <= creaturefile::SkillRows; ++r) {
        const int y = 26 + 27 * (r - 1);
        addCombo(p, QStringLiteral("cmbCreatureSkill") + nn(r), QString(), {}, 8, y, 0, 300)->Sorted = true;
        addEdit(p, QStringLiteral("edtCreatureSkillPoints") + nn(r), "Points:", 320, y, 52, 60);
        addEdit(p, QStringLiteral("edtCreatureSkillNotes") + nn(r), "Notes:", 446, y, 50, 426);
    }
    edtCreatureLanguages = addEdit(p, "edtCreatureLanguages", "Languages spoken:", 8, 306, 130, 784);
    memCreatureCultureDescription = addMemo(p, "memCreatureCultureDescription", "Culture (skills and knwoledges):",
                                            creaturefile::CultureDescription, QRect(8, 360, 914, 250));
}

QGroupBox* TfrmCreature::buildLevel(QWidget* page, int level, const QRect& r)
{
    const QString name = level <= 10 ? QStringLiteral("grpCreature") + QString::number(level) + QStringLiteral("Level")
                                     : QStringLiteral("grpCreatureImmortalLevel");
    QGroupBox* g = addGroup(page, name, levelCaption(level), r);
    for (int row = 1; row <= rowsOfLevel(level); ++row)
        addSpellRow(g, levelTail(level) + nn(row), 8 + (row - 1) / 16 * 224, 22 + 32 * ((row - 1) % 16), 172);
    // Stored at level - 1, so slots 0 to 10 hold levels 1 to 10 and then Immortal.
    grpCreatureLevel[level - 1] = g;
    return g;
}

void TfrmCreature::buildMagic()
{
    pagCreaturePage41 = addPage(QStringLiteral("pagCreaturePage41"), QStringLiteral("4.1 Magic and Other Powers"));
    QWidget* p = pagCreaturePage41;
    cmbCreatureClass = addCombo(p, "cmbCreatureClass", "Class type:", {}, 8, 8, 84, 180);
    btnCharacterRefreshSpellList = addButton(p, "btnCharacterRefreshSpellList", "Refresh", QRect(278, 7, 75, 24));
    edtCreatureSchool = addEdit(p, "edtCreatureSchool", "School:", 372, 8, 56, 220);
    edtCreatureQiPoints = addEdit(p, "edtCreatureQiPoints", "Qi points:", 8, 38, 84, 60);
    edtCreaturePsyonicPoints = addEdit(p, "edtCreaturePsyonicPoints", "Psyonic points:", 170, 38, 108, 60);
    edtCreatureMagicResistance = addEdit(p, "edtCreatureMagicResistance", "Magic resistance:", 356, 38, 124, 60);
    edtCreaturePsyonicResistance =
        addEdit(p, "edtCreaturePsyonicResistance", "Psyonic resistance:", 560, 38, 132, 60);
    // Height of one group holding sixteen rows: 22 + 32 * 16 = 534.
    const int h = 22 + 32 * 16;
    // Four groups side by side at x 8, 238, 468 and 698, each 226 wide.
    for (int level = 1; level <= 4; ++level) buildLevel(p, level, QRect(8 + 230 * (level - 1), 72, 226, h));

    pagCreaturePage42 = addPage(QStringLiteral("pagCreaturePage42"), QStringLiteral("4.2 Magic and Other Powers"));
    for (int level = 5; level <= 8; ++level)
        buildLevel(pagCreaturePage42, level, QRect(8 + 230 * (level - 5), 8, 226, h));

    pagCreaturePage43 = addPage(QStringLiteral("pagCreaturePage43"), QStringLiteral("4.3 Magic and Other Powers"));
    buildLevel(pagCreaturePage43, 9, QRect(8, 8, 226, h));
    buildLevel(pagCreaturePage43, 10, QRect(238, 8, 226, h));
    buildLevel(pagCreaturePage43, 11, QRect(468, 8, 454, h));
}

void TfrmCreature::buildOtherTexts()
{
    pagCreaturePage5 = addOtherTextsPage(QStringLiteral("pagCreaturePage5"), QStringLiteral("5. Other Texts"),
                                         memCreatureHabitatSocietyDescription, memCreatureEcologyDescription);
}

// --- opening ---

void TfrmCreature::PreMDI()
{
    // Opens with the "CREATURE - " title prefix and the class combo, and hands over
    // ChangePageColor so the pages take their alignment colour.
    openSheet(QStringLiteral("CREATURE - "), cmbCreatureClass, [this] { ChangePageColor(); });
}

plat::TColor TfrmCreature::alignmentColor(const QString& alignment)
{
    // Text not in kAlignments, empty text included, gets indexOf -1 and so silver.
    const int at = kAlignments.indexOf(alignment);
    if (at < 0) return plat::clSilver;
    // Good is green, neutral olive, evil red (blue, green, red bytes).
    static const plat::TColor colours[] = {0x00C000, 0x00C0C0, 0x0000C0};
    // Index 0 to 2 gives 0, 3 to 5 gives 1, and 6 to 8 gives 2; "Chaotic neutral" at 5 gives
    // olive.
    const int kind = at < 3 ? 0 : at < 6 ? 1 : 2;
    return colours[kind];
}

void TfrmCreature::ChangePageColor()
{
    const plat::TColor colour = alignmentColor(cmbCreatureAlignment->Text());
    // Every page and every group box known to the base sheet takes the same colour.
    for (TTabSheet* page : m_pages) page->setColor(colour);
    for (QGroupBox* g : m_groups) setGroupBoxColor(g, colour);
}

void TfrmCreature::cmbCreatureAlignmentChange()
{
    ChangePageColor();
    markChanged();
}

// --- lazily filled pages ---

void TfrmCreature::pagCreaturePage3Show()
{
    // Passes the page registered with addLazyPage in the constructor to showPage; the other show
    // handlers below do the same for their pages.
    showPage(pagCreaturePage3);
}

void TfrmCreature::pagCreaturePage41Show()
{
    showPage(pagCreaturePage41);
}

void TfrmCreature::pagCreaturePage42Show()
{
    showPage(pagCreaturePage42);
}

void TfrmCreature::pagCreaturePage43Show()
{
    showPage(pagCreaturePage43);
}

void TfrmCreature::InitializeSkills()
{
    // One list of ".ski" record names from the rule system's Skills folder is given to every skill
    // row.
    const QStringList names =
        lib::recordNames(plat::dataPath(AppFolder, RuleSystem, QStringLiteral("Skills")),
                         QStringLiteral(".ski"));
    for (int r = 1; r <= creaturefile::SkillRows; ++r) setList(combo(QStringLiteral("cmbCreatureSkill") + nn(r)), names);
}

QString TfrmCreature::levelFolder(int level)
{
    // Folder name of a level inside the class's Spells folder: levels up to 10 use nn(level), and
    // 11 uses "Immortal".
    return level <= 10 ? nn(level) : QStringLiteral("Immortal");
}

void TfrmCreature::fillSpellLevels(const QList<int>& levels)
{
    // One progress step per level in the list. The bar is checked for null before each Step and
    // Close.
    TfrmProgressBar* bar = showProgress(QStringLiteral("PLEASE WAIT WHILE DATA LOADS..."), int(levels.size()));
    for (int level : levels) {
        const QString folder = dataPath({QStringLiteral("Spells"), cmbCreatureClass->Text(), levelFolder(level)});
        // An empty class names no class folder.
        const QStringList names = cmbCreatureClass->Text().isEmpty() || folder.isEmpty()
                                      ? QStringList()
                                      : lib::recordNames(folder, QStringLiteral(".spe"));
        // Every row of a level gets the same names. With no class, or no folder path, the rows get
        // an empty list.
        for (int r = 1; r <= rowsOfLevel(level); ++r)
            setList(combo(QStringLiteral("cmbCreature") + levelTail(level) + nn(r)), names);
        if (bar) bar->Step();
    }
    if (bar) bar->Close();
}

void TfrmCreature::InitializeSpells01_04()
{
    fillSpellLevels({1, 2, 3, 4});
}

void TfrmCreature::InitializeSpells05_08()
{
    fillSpellLevels({5, 6, 7, 8});
}

void TfrmCreature::InitializeSpells09_Immortal()
{
    fillSpellLevels({9, 10, 11});
}

// Stops with a warning when no class is chosen or the class has no Spells folder.
void TfrmCreature::btnCharacterRefreshSpellListClick()
{
    const QString cls = cmbCreatureClass->Text();
    const QString folder = cls.isEmpty() ? QString() : dataPath({QStringLiteral("Spells"), cls});
    if (folder.isEmpty() || !plat::folderExists(folder)) {
        plat::ShowMessage(QStringLiteral("WARNING"), QStringLiteral("There are no spells for the specified class."));
        return;
    }
    // Refills levels 1 to 4 at once and marks 4.1 filled. Pages 4.2 and 4.3 are marked unfilled so
    // their lists reload for the new class when next shown.
    InitializeSpells01_04();
    PageFilled[Page41] = true;
    PageFilled[Page42] = false;
    PageFilled[Page43] = false;
}

// --- row editors ---

void TfrmCreature::LoadSkill(plat::TComboBox* box)
{
    // The editor opens only when libraryRecordFound accepts the box text as a ".ski" record in
    // Skills.
    if (libraryRecordFound({QStringLiteral("Skills")}, box->Text(), QStringLiteral(".ski"), QStringLiteral("skill")))
        lib::openSkillEditor(this, AppFolder, RuleSystem, box->Text());
}

void TfrmCreature::LoadSpell(plat::TComboBox* box)
{
    // "<school> - <spell name>": split at the first hyphen.
    const QString text = box->Text();
    // For "Fire - Blaze" the hyphen is at 5, so p is 6, the school is left(4) "Fire" and the name
    // is mid(7) "Blaze". The name is cut to 99 characters.
    const int p = text.indexOf(QLatin1Char('-')) + 1;  // 1-based, 0 when there is none
    const QString school = p >= 2 ? text.left(p - 2) : QString();
    const QString name = text.mid(p + 1).left(99);
    // The level folder of the box's own family.
    const QString boxName = box->objectName();
    // The text after "cmbCreature" sets the level: "3Level05" is cut before "Level" to give 3 and
    // then nn(3), and "ImmortalLevel02" gives "Immortal".
    const QString tail = boxName.mid(QStringLiteral("cmbCreature").size());
    const QString level = tail.startsWith(QLatin1String("Immortal")) ? QStringLiteral("Immortal")
                                                                      : nn(tail.section(QStringLiteral("Level"), 0, 0).toInt());
    const QString cls = cmbCreatureClass->Text();
    // The file name is rebuilt as "school - name". An empty box gives an empty file name.
    const QString file = text.isEmpty() ? QString() : school + QStringLiteral(" - ") + name;
    if (libraryRecordFound({QStringLiteral("Spells"), cls, level}, file, QStringLiteral(".spe"), QStringLiteral("spell")))
        lib::openSpellEditor(this, AppFolder, RuleSystem, cls, school, level, name);
}

// --- OK ---

void TfrmCreature::Validate(lib::RecordChecks& c)
{
    // The armor class and initiative checks below use whole on the edit text as it stands, not
    // optionalWhole.
    auto whole = [](plat::TEdit* e) { return isWhole(e->text()); };
    generalChecks(c);
    optionalWhole(c, edtCreatureExperienceValue, QStringLiteral("Creature experience value must be a round number."));
    movementChecks(c);

    // The range test handed to optionalWhole: any value below zero fails with the second message.
    auto negative = [](int v) { return v < 0; };
    const char* senses[][2] = {{"Vision", "vision"},
                               {"Hearing", "hearing"},
                               {"Smell", "smell"},
                               {"6thSense", "6th sense"},
                               {"Precognition", "precognition"}};
    for (const auto& s : senses) {
        const QString head = QStringLiteral("Creature ") + QLatin1String(s[1]);
        optionalWhole(c, edit(QStringLiteral("edtCreature") + QLatin1String(s[0])),
                      head + QStringLiteral(" value must be a round number."), negative,
                      head + QStringLiteral(" value must be greater or equal to zero."));
    }
    valueChecks(c, kAbilities);

    c.check(!whole(edtCreatureArmorClass), QStringLiteral("Creature armor class must be a round number."),
            edtCreatureArmorClass);
    int dice = 0;
    // Text that is not a whole number fails at once. Otherwise the two range checks fire only
    // while c.ok() holds, so for example 0 reports "greater than zero".
    if (!isWhole(edtCreatureHitDice->text(), &dice)) {
        c.check(true, QStringLiteral("Creature hit dice must be a round number."), edtCreatureHitDice);
    } else {
        c.check(c.ok() && dice < 1, QStringLiteral("Creature hit dice must be greater than zero."), edtCreatureHitDice);
        // One die is rolled per hit die when the creature joins a group.
        c.check(c.ok() && dice > creaturefile::MaxHitDice,
                QStringLiteral("Creature hit dice must not be greater than %1.").arg(creaturefile::MaxHitDice),
                edtCreatureHitDice);
    }
    optionalWhole(c, edtCreatureHitDiceModifier, QStringLiteral("Creature hit dice modifier must be a round number."));
    c.check(!whole(edtCreatureInitiative), QStringLiteral("Creature initiative must be a round number."),
            edtCreatureInitiative);
    // Morale must lie in 0 to 100, so 120 or -5 fails with the range message.
    optionalWhole(c, edtCreatureMorale, QStringLiteral("Creature morale must be a round number."),
                  [](int v) { return v < 0 || v > 100; },
                  QStringLiteral("Creature morale must be a value between 0 and 100."));
    // A creature needs at least one attack, so 0 fails.
    optionalWhole(c, edtCreatureAttacks, QStringLiteral("Creature number of attacks must be a round number."),
                  [](int v) { return v < 1; }, QStringLiteral("Creature number of attacks must be greater than zero."));
    modifierCheck(c, edtCreatureCombatMeleeModifier, QStringLiteral("Creature melee attack modifier must be a round number."));
    modifierCheck(c, edtCreatureCombatRangedModifier, QStringLiteral("Creature ranged attack modifier must be a round number."));
    optionalWhole(c, edtCreatureShieldPoints, QStringLiteral("Creature shield points must be a round number."),
                  negative, QStringLiteral("Creature shield points must be greater or equal to zero."));
    optionalWhole(c, edtCreatureShieldReg,
                  QStringLiteral("Creature shield points regeneration value must be a round number."), negative,
                  QStringLiteral("Creature shield points regeneration must be greater or equal to zero."));

    attackChecks(c);

    // The message uses the save in lower case, for example "Creature fortitude saving throw value
    // must be a round number."
    for (const char* save : {"Reflex", "Will", "Fortitude", "Danger", "Alteration", "Disease", "Mental", "Magic"})
        optionalWhole(c, edit(QStringLiteral("edtCreatureSave") + QLatin1String(save)),
                      QStringLiteral("Creature ") + QString::fromLatin1(save).toLower()
                          + QStringLiteral(" saving throw value must be a round number."));

    optionalWhole(c, edtCreatureQiPoints, QStringLiteral("Creature Qi points value must be a round number."), negative,
                  QStringLiteral("Creature Qi points value must be greater or equal to zero."));
    optionalWhole(c, edtCreaturePsyonicPoints, QStringLiteral("Creature psyonic points value must be a round number."),
                  negative, QStringLiteral("Creature psyonic points value must be greater or equal to zero."));
    optionalWhole(c, edtCreatureMagicResistance, QStringLiteral("Creature magic resistance must be a round number."),
                  negative, QStringLiteral("Creature magic resistance value must be greater or equal to zero."));
    optionalWhole(c, edtCreaturePsyonicResistance,
                  QStringLiteral("Creature psyonic resistance must be a round number."), negative,
                  QStringLiteral("Creature psyonic resistance value must be greater or equal to zero."));

    // The memo checks run last, after every numeric field.
    memoChecks(c);
}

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

const sheets::SheetLayout kLayout{creaturefile::FixedLines, creaturefile::controlName, creaturefile::markers,
                                  creaturefile::filePath, creaturefile::picturePath};

const QStringList kAlignments{"Lawful good",  "Neutral good", "Chaotic good", "Lawful neutral", "Neutral",
                              "Chaotic neutral", "Lawful evil", "Neutral evil", "Chaotic evil"};
const QStringList kFrequencies{"Common", "Uncommon", "Rare", "Very rare", "Unique"};
const QStringList kSizes{"Microscopic", "Tiny", "Small", "Medium", "Large", "Huge", "Giant", "Gargantuan", "Colossal"};

QStringList letters()
{
    QStringList l;
    for (char c = 'A'; c <= 'Z'; ++c) l << QString(QLatin1Char(c));
    return l;
}

QString levelTail(int level)
{
    return level <= 10 ? QString::number(level) + QStringLiteral("Level") : QStringLiteral("ImmortalLevel");
}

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

int rowsOfLevel(int level)
{
    return level <= 10 ? creaturefile::SpellRowsPerLevel : creaturefile::ImmortalRows;
}

} // namespace

TfrmCreature::TfrmCreature(QWidget* parent)
    : TCreatureSheet(QStringLiteral("frmCreature"), QStringLiteral("Creature"), kLayout, parent)
{
    setWindowTitle(QStringLiteral("CREATURE"));
    PageFilled.resize(FilledPages);
    buildGeneral();
    buildCombat();
    buildSkills();
    buildMagic();
    buildOtherTexts();

    // Row families: attacks, skills, the spells of each level.
    RowFamily attacks{{QStringLiteral("edtCreatureAttack"), QStringLiteral("edtCreatureAttackPerc")},
                      creaturefile::AttackRows, 0, true};
    addFamily(attacks);
    addFamily(RowFamily{{QStringLiteral("cmbCreatureSkill"), QStringLiteral("edtCreatureSkillPoints"),
                         QStringLiteral("edtCreatureSkillNotes")},
                        creaturefile::SkillRows, 0, false});
    for (int level = 1; level <= 11; ++level)
        addFamily(RowFamily{{QStringLiteral("edtCreature") + levelTail(level), QStringLiteral("cmbCreature") + levelTail(level)},
                            rowsOfLevel(level), 1, false});

    addLazyPage(pagCreaturePage3, Page3, [this] { InitializeSkills(); });
    addLazyPage(pagCreaturePage41, Page41, [this] { InitializeSpells01_04(); });
    addLazyPage(pagCreaturePage42, Page42, [this] { InitializeSpells05_08(); });
    addLazyPage(pagCreaturePage43, Page43, [this] { InitializeSpells09_Immortal(); });

    finishBuilding();
    btnCreatureOK = m_ok;
    btnCreatureCancel = m_cancel;

    cmbCreatureAlignment->OnChange = [this] { cmbCreatureAlignmentChange(); };
    eqwin::onDoubleClick(cmbCreatureMovementWaterClass, [this] { cmbCreatureMovementWaterClassDblClick(); });
    eqwin::onDoubleClick(cmbCreatureMovementAirClass, [this] { cmbCreatureMovementAirClassDblClick(); });
    for (int r = 1; r <= creaturefile::SkillRows; ++r) {
        plat::TComboBox* box = combo(QStringLiteral("cmbCreatureSkill") + nn(r));
        eqwin::onDoubleClick(box, [this, box] { LoadSkill(box); });
    }
    for (int level = 1; level <= 11; ++level)
        for (int r = 1; r <= rowsOfLevel(level); ++r) {
            plat::TComboBox* box = combo(QStringLiteral("cmbCreature") + levelTail(level) + nn(r));
            eqwin::onDoubleClick(box, [this, box] { LoadSpell(box); });
        }
    plat::onClick(btnCharacterRefreshSpellList, [this] { btnCharacterRefreshSpellListClick(); });
}

// --- building ---

void TfrmCreature::buildGeneral()
{
    pagCreaturePage1 = addPage(QStringLiteral("pagCreaturePage1"), QStringLiteral("1. General"));
    QWidget* p = pagCreaturePage1;
    const int lw = 128, w = 196;
    int y = 8;
    auto next = [&] {
        const int at = y;
        y += 26;
        return at;
    };
    edtCreatureName = addEdit(p, "edtCreatureName", "Name:", 8, next(), lw, w);
    edtCreatureClimateTerrain = addEdit(p, "edtCreatureClimateTerrain", "Climate and terrain:", 8, next(), lw, w);
    cmbCreatureFrequency = addCombo(p, "cmbCreatureFrequency", "Frequency:", kFrequencies, 8, next(), lw, w);
    edtCreatureOrganization = addEdit(p, "edtCreatureOrganization", "Organization:", 8, next(), lw, w);
    edtCreatureActivityCycle = addEdit(p, "edtCreatureActivityCycle", "Activity cycle:", 8, next(), lw, w);
    edtCreatureDiet = addEdit(p, "edtCreatureDiet", "Diet:", 8, next(), lw, w);
    cmbCreatureAlignment = addCombo(p, "cmbCreatureAlignment", "Alignment:", kAlignments, 8, next(), lw, w);
    edtCreatureMaxAppearing = addEdit(p, QStringLiteral("edtCreatureMaxAppearing"), QStringLiteral("Max. n\u00b0 appearing:"),
                                      8, next(), lw, 60);
    edtCreatureDimensions = addEdit(p, "edtCreatureDimensions", "Dimensions:", 8, next(), lw, w);
    edtCreatureExperienceValue = addEdit(p, "edtCreatureExperienceValue", "Experience value:", 8, next(), lw, 80);
    edtCreatureTreasureType = addEdit(p, "edtCreatureTreasureType", "Treasure type:", 8, next(), lw, w);
    cmbCreatureSize = addCombo(p, "cmbCreatureSize", "Size:", kSizes, 8, next(), lw, w);

    // Movement: six rates, water and air with their maneuverability class.
    grpCreatureMovement = addGroup(p, "grpCreatureMovement", "Movement", QRect(344, 2, 318, 186));
    {
        QWidget* g = grpCreatureMovement;
        const int gl = 58, gw = 44;
        int gy = 22;
        auto row = [&] {
            const int at = gy;
            gy += 26;
            return at;
        };
        edtCreatureMovementGround = addEdit(g, "edtCreatureMovementGround", "Ground:", 8, row(), gl, gw);
        const int wy = row();
        edtCreatureMovementWater = addEdit(g, "edtCreatureMovementWater", "Water:", 8, wy, gl, gw);
        cmbCreatureMovementWaterClass =
            addCombo(g, "cmbCreatureMovementWaterClass", "Maneuverability class:", letters(), 112, wy, 150, 48);
        const int ay = row();
        edtCreatureMovementAir = addEdit(g, "edtCreatureMovementAir", "Air:", 8, ay, gl, gw);
        cmbCreatureMovementAirClass =
            addCombo(g, "cmbCreatureMovementAirClass", "Maneuverability class:", letters(), 112, ay, 150, 48);
        edtCreatureMovementClimb = addEdit(g, "edtCreatureMovementClimb", "Climb:", 8, row(), gl, gw);
        edtCreatureMovementBurrow = addEdit(g, "edtCreatureMovementBurrow", "Burrow:", 8, row(), gl, gw);
        edtCreatureMovementPhasing = addEdit(g, "edtCreatureMovementPhasing", "Phasing:", 8, row(), gl, gw);
        cmbCreatureMovementWaterClass->setToolTip("Double-click to open the water maneuverability class table");
        cmbCreatureMovementAirClass->setToolTip("Double-click to open the air maneuverability class table");
    }

    // Abilities: value and bonus or penalty.
    grpCreatureAbilities = addGroup(p, "grpCreatureAbilities", "Abilities", QRect(344, 196, 318, 228));
    {
        QWidget* g = grpCreatureAbilities;
        addText(g, "Value", QRect(122, 18, 56, 18), Qt::AlignHCenter);
        addText(g, "+ / -", QRect(186, 18, 56, 18), Qt::AlignHCenter);
        const char* abilities[][2] = {{"Strength", "Strength:"},         {"Dexterity", "Dexterity:"},
                                      {"Constitution", "Constitution:"}, {"Intelligence", "Intelligence:"},
                                      {"Wisdom", "Wisdom:"},             {"Charisma", "Charisma:"},
                                      {"Aim", "Aim:"}};
        int gy = 38;
        for (const auto& a : abilities) {
            const QString base = QStringLiteral("edtCreature") + QLatin1String(a[0]);
            addEdit(g, base, QLatin1String(a[1]), 8, gy, 114, 56);
            addEdit(g, base + QStringLiteral("Modifier"), QString(), 186, gy, 0, 56);
            gy += 26;
        }
    }

    imgCreature = addPicture(p, "imgCreature", QRect(672, 8, 250, 250));
    grpCreatureSenses = addGroup(p, "grpCreatureSenses", "Senses", QRect(672, 266, 250, 158));
    {
        QWidget* g = grpCreatureSenses;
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

    memCreaturePhysicalDescription = addMemo(p, "memCreaturePhysicalDescription", "Physical description:",
                                             creaturefile::PhysicalDescription, QRect(8, 454, 914, 156));
}

void TfrmCreature::buildCombat()
{
    pagCreaturePage2 = addPage(QStringLiteral("pagCreaturePage2"), QStringLiteral("2. Combat"));
    QWidget* p = pagCreaturePage2;
    const int lw = 150, w = 60;
    int y = 8;
    auto next = [&] {
        const int at = y;
        y += 26;
        return at;
    };
    edtCreatureArmorClass = addEdit(p, "edtCreatureArmorClass", "Armor class:", 8, next(), lw, w);
    edtCreatureHitDice = addEdit(p, "edtCreatureHitDice", "Hit dice:", 8, next(), lw, w);
    edtCreatureHitDiceModifier = addEdit(p, "edtCreatureHitDiceModifier", "Hit dice modifier:", 8, next(), lw, w);
    edtCreatureInitiative = addEdit(p, "edtCreatureInitiative", "Initiative:", 8, next(), lw, w);
    edtCreatureMorale = addEdit(p, "edtCreatureMorale", "Morale %:", 8, next(), lw, w);
    edtCreatureAttacks = addEdit(p, QStringLiteral("edtCreatureAttacks"), QStringLiteral("N\u00b0 attacks:"), 8, next(), lw, w);
    edtCreatureCombatMeleeModifier =
        addEdit(p, "edtCreatureCombatMeleeModifier", "Melee attack modifier:", 8, next(), lw, w);
    edtCreatureCombatRangedModifier =
        addEdit(p, "edtCreatureCombatRangedModifier", "Ranged attack modifier:", 8, next(), lw, w);
    edtCreatureShieldPoints = addEdit(p, "edtCreatureShieldPoints", "Shield points:", 8, next(), lw, w);
    edtCreatureShieldReg = addEdit(p, "edtCreatureShieldReg", "Shield regen.:", 8, next(), lw, w);
    // An empty sheet shows 0 for the modifiers and the shield values.
    for (plat::TEdit* e : {edtCreatureCombatMeleeModifier, edtCreatureCombatRangedModifier, edtCreatureShieldPoints,
                           edtCreatureShieldReg})
        e->setText(QStringLiteral("0"));

    grpCreatureAttackTypes =
        addGroup(p, "grpCreatureAttackTypes", "Attack types and probability of use", QRect(232, 2, 400, 292));
    for (int n = 1; n <= creaturefile::AttackRows; ++n) {
        const int gy = 24 + 26 * (n - 1);
        addEdit(grpCreatureAttackTypes, QStringLiteral("edtCreatureAttack") + nn(n),
                QStringLiteral("Attack n\u00b0 ") + QString::number(n) + QStringLiteral(":"), 8, gy, 88, 236);
        addEdit(grpCreatureAttackTypes, QStringLiteral("edtCreatureAttackPerc") + nn(n), QString(), 340, gy, 0, 36);
        addText(grpCreatureAttackTypes, QStringLiteral("%"), QRect(380, gy, 14, 22));
    }

    grpCreatureSaves = addGroup(p, "grpCreatureSaves", "Saves", QRect(642, 2, 280, 240));
    {
        const char* saves[][2] = {{"Magic", "Magic:"},     {"Fortitude", "Fortitude:"},   {"Reflex", "Reflex:"},
                                  {"Will", "Will:"},       {"Danger", "Danger:"},         {"Alteration", "Alteration:"},
                                  {"Disease", "Disease:"}, {"Mental", "Mental:"}};
        int gy = 24;
        for (const auto& s : saves) {
            addEdit(grpCreatureSaves, QStringLiteral("edtCreatureSave") + QLatin1String(s[0]), QLatin1String(s[1]), 8,
                    gy, 120, 60);
            gy += 26;
        }
    }

    edtCreatureSpecialAttacks = addEdit(p, "edtCreatureSpecialAttacks", "Special attacks:", 8, 304, 130, 784);
    edtCreatureSpecialDefenses = addEdit(p, "edtCreatureSpecialDefenses", "Special defenses:", 8, 330, 130, 784);
    memCreatureCombatDescription = addMemo(p, "memCreatureCombatDescription", "Combat notes:",
                                           creaturefile::CombatDescription, QRect(8, 384, 914, 226));
}

void TfrmCreature::buildSkills()
{
    pagCreaturePage3 = addPage(QStringLiteral("pagCreaturePage3"), QStringLiteral("3. Skills"));
    QWidget* p = pagCreaturePage3;
    addText(p, "Skill", QRect(8, 6, 300, 18));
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
    const int rows = rowsOfLevel(level);
    for (int row = 1; row <= rows; ++row) {
        const int column = (row - 1) / 16;
        const int x = 8 + column * 224;
        const int y = 22 + 32 * ((row - 1) % 16);
        addEdit(g, QStringLiteral("edtCreature") + levelTail(level) + nn(row), QString(), x, y, 0, 34);
        addCombo(g, QStringLiteral("cmbCreature") + levelTail(level) + nn(row), QString(), {}, x + 38, y, 0, 172)
            ->Sorted = true;
    }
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
    const int h = 22 + 32 * 16;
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
    pagCreaturePage5 = addPage(QStringLiteral("pagCreaturePage5"), QStringLiteral("5. Other Texts"));
    memCreatureHabitatSocietyDescription =
        addMemo(pagCreaturePage5, "memCreatureHabitatSocietyDescription", "Habitat and society:",
                creaturefile::HabitatSocietyDescription, QRect(8, 28, 914, 272));
    memCreatureEcologyDescription = addMemo(pagCreaturePage5, "memCreatureEcologyDescription", "Ecology:",
                                            creaturefile::EcologyDescription, QRect(8, 334, 914, 276));
}

// --- opening ---

void TfrmCreature::PreMDI()
{
    openSheet(QStringLiteral("CREATURE - "),
              [this] {
                  // The spell classes: the sub-folders of the spell folder.
                  cmbCreatureClass->addItems(plat::listFolders(spellsFolder()));
              },
              [this] { ChangePageColor(); });
}

plat::TColor TfrmCreature::alignmentColor(const QString& alignment)
{
    const int at = kAlignments.indexOf(alignment);
    if (at < 0) return plat::clSilver;
    // Good is green, neutral olive, evil red (blue, green, red bytes).
    static const plat::TColor colours[] = {0x00C000, 0x00C0C0, 0x0000C0};
    const int kind = at < 3 ? 0 : at < 6 ? 1 : 2;
    return colours[kind];
}

void TfrmCreature::ChangePageColor()
{
    const plat::TColor colour = alignmentColor(cmbCreatureAlignment->Text());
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
    const QStringList names =
        lib::recordNames(plat::path(AppFolder, QStringLiteral("Data"), RuleSystem, QStringLiteral("Skills")),
                         QStringLiteral(".ski"));
    for (int r = 1; r <= creaturefile::SkillRows; ++r) setList(combo(QStringLiteral("cmbCreatureSkill") + nn(r)), names);
}

QString TfrmCreature::levelFolder(int level)
{
    return level <= 10 ? nn(level) : QStringLiteral("Immortal");
}

void TfrmCreature::fillSpellLevels(const QList<int>& levels)
{
    TfrmProgressBar* bar = progress();
    if (bar) {
        bar->setWindowTitle(QStringLiteral("PLEASE WAIT WHILE DATA LOADS..."));
        bar->barProgress->setRange(1, int(levels.size()));
        bar->Show();
    }
    for (int level : levels) {
        const QString folder = dataPath({QStringLiteral("Spells"), cmbCreatureClass->Text(), levelFolder(level)});
        // An empty class names no class folder.
        const QStringList names = cmbCreatureClass->Text().isEmpty() || folder.isEmpty()
                                      ? QStringList()
                                      : lib::recordNames(folder, QStringLiteral(".spe"));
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

void TfrmCreature::btnCharacterRefreshSpellListClick()
{
    const QString cls = cmbCreatureClass->Text();
    const QString folder = cls.isEmpty() ? QString() : dataPath({QStringLiteral("Spells"), cls});
    if (folder.isEmpty() || !plat::folderExists(folder)) {
        plat::ShowMessage(QStringLiteral("WARNING"), QStringLiteral("There are no spells for the specified class."));
        return;
    }
    InitializeSpells01_04();
    PageFilled[Page41] = true;
    PageFilled[Page42] = false;
    PageFilled[Page43] = false;
}

// --- row editors ---

void TfrmCreature::LoadSkill(plat::TComboBox* box)
{
    const QString name = box->Text();
    const QString path = dataPath({QStringLiteral("Skills"), name + QStringLiteral(".ski")});
    if (name.isEmpty() || path.isEmpty() || !plat::fileExists(path)) {
        plat::ShowMessage(QStringLiteral("ERROR"), QStringLiteral("The skill does not exist."));
        return;
    }
    lib::openSkillEditor(this, AppFolder, RuleSystem, name);
}

void TfrmCreature::LoadSpell(plat::TComboBox* box)
{
    // "<school> - <spell name>": split at the first hyphen.
    const QString text = box->Text();
    const int p = text.indexOf(QLatin1Char('-')) + 1;  // 1-based, 0 when there is none
    const QString school = p >= 2 ? text.left(p - 2) : QString();
    const QString name = text.mid(p + 1).left(99);
    // The level folder of the box's own family.
    const QString boxName = box->objectName();
    const QString tail = boxName.mid(QStringLiteral("cmbCreature").size());
    const QString level = tail.startsWith(QLatin1String("Immortal")) ? QStringLiteral("Immortal")
                                                                      : nn(tail.section(QStringLiteral("Level"), 0, 0).toInt());
    const QString cls = cmbCreatureClass->Text();
    const QString path = dataPath({QStringLiteral("Spells"), cls, level, school + QStringLiteral(" - ") + name + QStringLiteral(".spe")});
    if (text.isEmpty() || path.isEmpty() || !plat::fileExists(path)) {
        plat::ShowMessage(QStringLiteral("ERROR"), QStringLiteral("The spell does not exist."));
        return;
    }
    lib::openSpellEditor(this, AppFolder, RuleSystem, cls, school, level, name);
}

void TfrmCreature::cmbCreatureMovementWaterClassDblClick()
{
    lib::openManeuverabilityTable(this, AppFolder, RuleSystem, true);
}

void TfrmCreature::cmbCreatureMovementAirClassDblClick()
{
    lib::openManeuverabilityTable(this, AppFolder, RuleSystem, false);
}

// --- OK ---

void TfrmCreature::Validate(lib::RecordChecks& c)
{
    auto whole = [](plat::TEdit* e) { return isWhole(e->text()); };
    const QString name = edtCreatureName->text();
    c.check(name.isEmpty(), QStringLiteral("Creature name must be inserted."), edtCreatureName);
    c.check(!name.isEmpty() && !lib::usableName(name), lib::nameRuleMessage(QStringLiteral("Creature name")),
            edtCreatureName);
    optionalWhole(c, edtCreatureMaxAppearing, QStringLiteral("Creature maximum number appearing must be a round number."));
    c.check(!kSizes.contains(cmbCreatureSize->Text()),
            QStringLiteral("Creature size must be a valid value from the selection."), cmbCreatureSize);
    optionalWhole(c, edtCreatureExperienceValue, QStringLiteral("Creature experience value must be a round number."));

    rateCheck(c, edtCreatureMovementGround, QStringLiteral("ground"));
    rateCheck(c, edtCreatureMovementWater, QStringLiteral("water"));
    classCheck(c, cmbCreatureMovementWaterClass, QStringLiteral("water"));
    rateCheck(c, edtCreatureMovementAir, QStringLiteral("air"));
    classCheck(c, cmbCreatureMovementAirClass, QStringLiteral("air"));
    rateCheck(c, edtCreatureMovementClimb, QStringLiteral("climb"));
    rateCheck(c, edtCreatureMovementBurrow, QStringLiteral("burrowing"));
    rateCheck(c, edtCreatureMovementPhasing, QStringLiteral("phasing"));

    auto negative = [](int v) { return v < 0; };
    auto belowOne = [](int v) { return v < 1; };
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
    const char* abilities[][2] = {{"Strength", "strength"},         {"Dexterity", "dexterity"},
                                  {"Constitution", "constitution"}, {"Intelligence", "intelligence"},
                                  {"Wisdom", "wisdom"},             {"Charisma", "charisma"},
                                  {"Aim", "aim"}};
    for (const auto& a : abilities) {
        const QString head = QStringLiteral("Creature ") + QLatin1String(a[1]);
        const QString base = QStringLiteral("edtCreature") + QLatin1String(a[0]);
        optionalWhole(c, edit(base), head + QStringLiteral(" value must be a round number."), belowOne,
                      head + QStringLiteral(" value must be greater than zero."));
        optionalWhole(c, edit(base + QStringLiteral("Modifier")),
                      head + QStringLiteral(" bonus/penalty value must be a round number."));
    }

    c.check(!whole(edtCreatureArmorClass), QStringLiteral("Creature armor class must be a round number."),
            edtCreatureArmorClass);
    int dice = 0;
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
    optionalWhole(c, edtCreatureMorale, QStringLiteral("Creature morale must be a round number."),
                  [](int v) { return v < 0 || v > 100; },
                  QStringLiteral("Creature morale must be a value between 0 and 100."));
    optionalWhole(c, edtCreatureAttacks, QStringLiteral("Creature number of attacks must be a round number."), belowOne,
                  QStringLiteral("Creature number of attacks must be greater than zero."));
    modifierCheck(c, edtCreatureCombatMeleeModifier, QStringLiteral("Creature melee attack modifier must be a round number."));
    modifierCheck(c, edtCreatureCombatRangedModifier, QStringLiteral("Creature ranged attack modifier must be a round number."));
    optionalWhole(c, edtCreatureShieldPoints, QStringLiteral("Creature shield points must be a round number."),
                  negative, QStringLiteral("Creature shield points must be greater or equal to zero."));
    optionalWhole(c, edtCreatureShieldReg,
                  QStringLiteral("Creature shield points regeneration value must be a round number."), negative,
                  QStringLiteral("Creature shield points regeneration must be greater or equal to zero."));

    attackChecks(c, QStringLiteral("edtCreatureAttack"), QStringLiteral("edtCreatureAttackPerc"),
                 creaturefile::AttackRows);

    const char* saves[][2] = {{"Reflex", "reflex"},         {"Will", "will"},       {"Fortitude", "fortitude"},
                              {"Danger", "danger"},         {"Alteration", "alteration"},
                              {"Disease", "disease"},       {"Mental", "mental"},   {"Magic", "magic"}};
    for (const auto& s : saves)
        optionalWhole(c, edit(QStringLiteral("edtCreatureSave") + QLatin1String(s[0])),
                      QStringLiteral("Creature ") + QLatin1String(s[1])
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

    memoChecks(c, {QStringLiteral("physical description"), QStringLiteral("combat notes"), QStringLiteral("culture"),
                   QStringLiteral("habitat and society"), QStringLiteral("ecology")});
}

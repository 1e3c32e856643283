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

const sheets::SheetLayout kLayout{gurpscreaturefile::FixedLines, gurpscreaturefile::controlName,
                                  gurpscreaturefile::markers, gurpscreaturefile::filePath,
                                  gurpscreaturefile::picturePath};

const QStringList kFrequencies{"Common", "Uncommon", "Rare", "Very rare", "Unique"};
const QStringList kSizes{"Microscopic", "Tiny", "Small", "Medium", "Large", "Huge", "Giant", "Gargantuan", "Colossal"};

QStringList letters()
{
    QStringList l;
    for (char c = 'A'; c <= 'Z'; ++c) l << QString(QLatin1Char(c));
    return l;
}

QString collegeRow(int k)
{
    return QString::number(k) + QStringLiteral("College");
}

} // namespace

TfrmGURPSCreature::TfrmGURPSCreature(QWidget* parent)
    : TCreatureSheet(QStringLiteral("frmGURPSCreature"), QStringLiteral("GURPSCreature"), kLayout, parent)
{
    setWindowTitle(QStringLiteral("GURPS CREATURE"));
    PageFilled.resize(FilledPages);
    buildGeneral();
    buildCombat();
    buildAdvantages();
    buildSkills();
    buildMagic();
    buildOtherTexts();

    addFamily(RowFamily{{QStringLiteral("edtGURPSCreatureAttack"), QStringLiteral("edtGURPSCreatureAttackPerc")},
                        gurpscreaturefile::AttackRows, 0, true});
    for (const QString& kind : {QStringLiteral("Advantage"), QStringLiteral("Disadvantage"), QStringLiteral("Skill")}) {
        const int rows = kind == QLatin1String("Skill") ? gurpscreaturefile::SkillRows : gurpscreaturefile::AdvantageRows;
        addFamily(RowFamily{{QStringLiteral("cmbGURPSCreature") + kind, QStringLiteral("edtGURPSCreature") + kind + "Points",
                             QStringLiteral("edtGURPSCreature") + kind + "Notes"},
                            rows, 0, false});
    }
    for (int k = 1; k <= gurpscreaturefile::CollegeBlocks; ++k)
        addFamily(RowFamily{{QStringLiteral("edtGURPSCreature") + collegeRow(k), QStringLiteral("cmbGURPSCreature") + collegeRow(k)},
                            gurpscreaturefile::CollegeRows, 1, false});

    addLazyPage(pagGURPSCreaturePage3, Page3, [this] { InitializeAdvantagesDisadvantages(); });
    addLazyPage(pagGURPSCreaturePage42, Page42, [this] { InitializeSkills(); });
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

    finishBuilding();
    btnGURPSCreatureOK = m_ok;
    btnGURPSCreatureCancel = m_cancel;

    // The class and college boxes rebuild the lists that follow from them.
    cmbGURPSCreatureClass->OnChange = [this] { cmbGURPSCreatureClassChange(); };
    for (int k = 1; k <= gurpscreaturefile::CollegeBlocks; ++k) {
        cmbGURPSCreatureCollege[k - 1]->OnChange = [this, k] { cmbGURPSCreatureCollegeChange(k); };
        // College boxes drag as the name boxes do; no row takes them.
        dragger()->addSource(cmbGURPSCreatureCollege[k - 1], false);
    }
    eqwin::onDoubleClick(cmbGURPSCreatureMovementWaterClass, [this] { cmbGURPSCreatureMovementWaterClassDblClick(); });
    eqwin::onDoubleClick(cmbGURPSCreatureMovementAirClass, [this] { cmbGURPSCreatureMovementAirClassDblClick(); });
    auto onNames = [this](const QString& prefix, int rows, void (TfrmGURPSCreature::*handler)(plat::TComboBox*)) {
        for (int r = 1; r <= rows; ++r) {
            plat::TComboBox* box = combo(prefix + nn(r));
            eqwin::onDoubleClick(box, [this, box, handler] { (this->*handler)(box); });
        }
    };
    onNames(QStringLiteral("cmbGURPSCreatureAdvantage"), gurpscreaturefile::AdvantageRows, &TfrmGURPSCreature::LoadAdvantage);
    onNames(QStringLiteral("cmbGURPSCreatureDisadvantage"), gurpscreaturefile::DisadvantageRows,
            &TfrmGURPSCreature::LoadDisadvantage);
    onNames(QStringLiteral("cmbGURPSCreatureSkill"), gurpscreaturefile::SkillRows, &TfrmGURPSCreature::LoadSkill);
    for (int k = 1; k <= gurpscreaturefile::CollegeBlocks; ++k)
        onNames(QStringLiteral("cmbGURPSCreature") + collegeRow(k), gurpscreaturefile::CollegeRows,
                &TfrmGURPSCreature::LoadSpell);

    // Speed, move and dodge take digits only, typed or pasted.
    auto* digits = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this);
    for (plat::TEdit* e : {edtGURPSCreatureSpeed, edtGURPSCreatureMove, edtGURPSCreatureDodge}) e->setValidator(digits);
}

// --- building ---

void TfrmGURPSCreature::buildGeneral()
{
    pagGURPSCreaturePage1 = addPage(QStringLiteral("pagGURPSCreaturePage1"), QStringLiteral("1. General"));
    QWidget* p = pagGURPSCreaturePage1;
    const int lw = 128, w = 196;
    int y = 8;
    auto next = [&] {
        const int at = y;
        y += 26;
        return at;
    };
    const QString e = QStringLiteral("edtGURPSCreature");
    edtGURPSCreatureName = addEdit(p, e + "Name", "Name:", 8, next(), lw, w);
    edtGURPSCreatureClimateTerrain = addEdit(p, e + "ClimateTerrain", "Climate and terrain:", 8, next(), lw, w);
    cmbGURPSCreatureFrequency = addCombo(p, "cmbGURPSCreatureFrequency", "Frequency:", kFrequencies, 8, next(), lw, w);
    edtGURPSCreatureOrganization = addEdit(p, e + "Organization", "Organization:", 8, next(), lw, w);
    edtGURPSCreatureActivityCycle = addEdit(p, e + "ActivityCycle", "Activity cycle:", 8, next(), lw, w);
    edtGURPSCreatureDiet = addEdit(p, e + "Diet", "Diet:", 8, next(), lw, w);
    edtGURPSCreatureMaxAppearing = addEdit(p, e + "MaxAppearing", QStringLiteral("Max. n\u00b0 appearing:"), 8, next(), lw, 60);
    edtGURPSCreatureAppearance = addEdit(p, e + "Appearance", "Appearance:", 8, next(), lw, w);
    cmbGURPSCreatureSize = addCombo(p, "cmbGURPSCreatureSize", "Size:", kSizes, 8, next(), lw, w);
    edtGURPSCreatureSpeed = addEdit(p, e + "Speed", "Speed:", 8, next(), lw, 60);
    edtGURPSCreatureMove = addEdit(p, e + "Move", "Move:", 8, next(), lw, 60);
    edtGURPSCreatureHP = addEdit(p, e + "HP", "HP:", 8, next(), lw, 60);
    edtGURPSCreatureFatigue = addEdit(p, e + "Fatigue", "Fatigue:", 8, next(), lw, 60);

    grpGURPSCreatureMovement = addGroup(p, "grpGURPSCreatureMovement", "Movement", QRect(344, 2, 318, 186));
    {
        QWidget* g = grpGURPSCreatureMovement;
        const int gl = 58, gw = 44;
        int gy = 22;
        auto row = [&] {
            const int at = gy;
            gy += 26;
            return at;
        };
        edtGURPSCreatureMovementGround = addEdit(g, e + "MovementGround", "Ground:", 8, row(), gl, gw);
        const int wy = row();
        edtGURPSCreatureMovementWater = addEdit(g, e + "MovementWater", "Water:", 8, wy, gl, gw);
        cmbGURPSCreatureMovementWaterClass =
            addCombo(g, "cmbGURPSCreatureMovementWaterClass", "Maneuverability class:", letters(), 112, wy, 150, 48);
        const int ay = row();
        edtGURPSCreatureMovementAir = addEdit(g, e + "MovementAir", "Air:", 8, ay, gl, gw);
        cmbGURPSCreatureMovementAirClass =
            addCombo(g, "cmbGURPSCreatureMovementAirClass", "Maneuverability class:", letters(), 112, ay, 150, 48);
        edtGURPSCreatureMovementClimb = addEdit(g, e + "MovementClimb", "Climb:", 8, row(), gl, gw);
        edtGURPSCreatureMovementBurrow = addEdit(g, e + "MovementBurrow", "Burrow:", 8, row(), gl, gw);
        edtGURPSCreatureMovementPhasing = addEdit(g, e + "MovementPhasing", "Phasing:", 8, row(), gl, gw);
        cmbGURPSCreatureMovementWaterClass->setToolTip("Double-click to open the water maneuverability class table");
        cmbGURPSCreatureMovementAirClass->setToolTip("Double-click to open the air maneuverability class table");
    }

    grpGURPSCreatureAttributes = addGroup(p, "grpGURPSCreatureAttributes", "Attributes", QRect(344, 196, 318, 202));
    {
        QWidget* g = grpGURPSCreatureAttributes;
        addText(g, "Value", QRect(122, 18, 56, 18), Qt::AlignHCenter);
        addText(g, "+ / -", QRect(186, 18, 56, 18), Qt::AlignHCenter);
        const char* attributes[][2] = {{"Strength", "Strength:"},         {"Dexterity", "Dexterity:"},
                                       {"Intelligence", "Intelligence:"}, {"Health", "Health:"},
                                       {"Will", "Will:"},                 {"Perception", "Perception:"}};
        int gy = 38;
        for (const auto& a : attributes) {
            const QString base = e + QLatin1String(a[0]);
            addEdit(g, base, QLatin1String(a[1]), 8, gy, 114, 56);
            addEdit(g, base + QStringLiteral("Modifier"), QString(), 186, gy, 0, 56);
            gy += 26;
        }
    }

    imgGURPSCreature = addPicture(p, "imgGURPSCreature", QRect(672, 8, 250, 250));
    memGURPSCreaturePhysicalDescription = addMemo(p, "memGURPSCreaturePhysicalDescription", "Physical description:",
                                                  gurpscreaturefile::PhysicalDescription, QRect(8, 432, 914, 178));
}

void TfrmGURPSCreature::buildCombat()
{
    pagGURPSCreaturePage2 = addPage(QStringLiteral("pagGURPSCreaturePage2"), QStringLiteral("2. Combat"));
    QWidget* p = pagGURPSCreaturePage2;
    const QString e = QStringLiteral("edtGURPSCreature");
    const int lw = 140, w = 90;
    int y = 8;
    auto next = [&] {
        const int at = y;
        y += 26;
        return at;
    };
    edtGURPSCreatureThrustingDamage = addEdit(p, e + "ThrustingDamage", "Thrusting damage:", 8, next(), lw, w);
    edtGURPSCreatureSwingingDamage = addEdit(p, e + "SwingingDamage", "Swinging damage:", 8, next(), lw, w);
    edtGURPSCreatureDamageResistance = addEdit(p, e + "DamageResistance", "Damage resistance:", 8, next(), lw, w);
    edtGURPSCreatureParry = addEdit(p, e + "Parry", "Parry:", 8, next(), lw, w);
    edtGURPSCreatureBlock = addEdit(p, e + "Block", "Block:", 8, next(), lw, w);
    edtGURPSCreatureDodge = addEdit(p, e + "Dodge", "Dodge:", 8, next(), lw, w);

    grpGURPSCreatureAttackTypes =
        addGroup(p, "grpGURPSCreatureAttackTypes", "Attack types and probability of use", QRect(262, 2, 400, 292));
    for (int n = 1; n <= gurpscreaturefile::AttackRows; ++n) {
        const int gy = 24 + 26 * (n - 1);
        addEdit(grpGURPSCreatureAttackTypes, e + QStringLiteral("Attack") + nn(n),
                QStringLiteral("Attack n\u00b0 ") + QString::number(n) + QStringLiteral(":"), 8, gy, 88, 236);
        addEdit(grpGURPSCreatureAttackTypes, e + QStringLiteral("AttackPerc") + nn(n), QString(), 340, gy, 0, 36);
        addText(grpGURPSCreatureAttackTypes, QStringLiteral("%"), QRect(380, gy, 14, 22));
    }
    edtGURPSCreatureSpecialAttacks = addEdit(p, e + "SpecialAttacks", "Special attacks:", 8, 304, 130, 784);
    edtGURPSCreatureSpecialDefenses = addEdit(p, e + "SpecialDefenses", "Special defenses:", 8, 330, 130, 784);
    memGURPSCreatureCombatDescription = addMemo(p, "memGURPSCreatureCombatDescription", "Combat notes:",
                                                gurpscreaturefile::CombatDescription, QRect(8, 384, 914, 226));
}

QGroupBox* TfrmGURPSCreature::buildNamedRows(QWidget* parent, const QString& group, const QString& caption,
                                             const QString& kind, int rows, const QRect& r)
{
    QGroupBox* g = addGroup(parent, group, caption, r);
    const int perColumn = rows > 18 ? 18 : rows;
    for (int column = 0; column * perColumn < rows; ++column) {
        const int x = 8 + column * 456;
        addText(g, "Points", QRect(x + 226, 16, 50, 18), Qt::AlignHCenter);
        addText(g, "Notes", QRect(x + 282, 16, 150, 18));
    }
    for (int n = 1; n <= rows; ++n) {
        const int x = 8 + ((n - 1) / perColumn) * 456;
        const int y = 36 + 31 * ((n - 1) % perColumn);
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
    grpGURPSCreatureAdvantages = buildNamedRows(pagGURPSCreaturePage3, "grpGURPSCreatureAdvantages", "Advantages",
                                                "Advantage", gurpscreaturefile::AdvantageRows, QRect(4, 2, 458, 608));
    grpGURPSCreatureDisadvantages =
        buildNamedRows(pagGURPSCreaturePage3, "grpGURPSCreatureDisadvantages", "Disadvantages", "Disadvantage",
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

    pagGURPSCreaturePage42 = addPage(QStringLiteral("pagGURPSCreaturePage42"), QStringLiteral("4.2 Skills"));
    buildNamedRows(pagGURPSCreaturePage42, "grpGURPSCreatureSkills", "Skills", "Skill", gurpscreaturefile::SkillRows,
                   QRect(4, 2, 920, 608));
}

QGroupBox* TfrmGURPSCreature::buildCollege(QWidget* page, int k, const QRect& r)
{
    QGroupBox* g = addGroup(page, QStringLiteral("grpGURPSCreatureCollege") + nn(k),
                            QStringLiteral("College #") + QString::number(k), r);
    cmbGURPSCreatureCollege[k - 1] =
        addCombo(g, QStringLiteral("cmbGURPSCreatureCollege") + nn(k), "College:", {}, 8, 22, 64, 220);
    cmbGURPSCreatureCollege[k - 1]->Sorted = true;
    for (int n = 1; n <= gurpscreaturefile::CollegeRows; ++n) {
        const int x = 8 + ((n - 1) / 16) * 224;
        const int y = 54 + 30 * ((n - 1) % 16);
        addEdit(g, QStringLiteral("edtGURPSCreature") + collegeRow(k) + nn(n), QString(), x, y, 0, 34);
        addCombo(g, QStringLiteral("cmbGURPSCreature") + collegeRow(k) + nn(n), QString(), {}, x + 38, y, 0, 176)->Sorted =
            true;
    }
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
    pagGURPSCreaturePage6 = addPage(QStringLiteral("pagGURPSCreaturePage6"), QStringLiteral("6. Other Texts"));
    memGURPSCreatureHabitatSocietyDescription =
        addMemo(pagGURPSCreaturePage6, "memGURPSCreatureHabitatSocietyDescription", "Habitat and society:",
                gurpscreaturefile::HabitatSocietyDescription, QRect(8, 28, 914, 272));
    memGURPSCreatureEcologyDescription =
        addMemo(pagGURPSCreaturePage6, "memGURPSCreatureEcologyDescription", "Ecology:",
                gurpscreaturefile::EcologyDescription, QRect(8, 334, 914, 276));
}

// --- opening ---

void TfrmGURPSCreature::PreMDI()
{
    openSheet(QStringLiteral("GURPS CREATURE - "),
              [this] { cmbGURPSCreatureClass->addItems(plat::listFolders(spellsFolder())); }, {});
}

// --- lists ---

void TfrmGURPSCreature::InitializeAdvantagesDisadvantages()
{
    TfrmProgressBar* bar = progress();
    if (bar) {
        bar->setWindowTitle(QStringLiteral("PLEASE WAIT WHILE DATA LOADS..."));
        bar->barProgress->setRange(1, gurpscreaturefile::AdvantageRows + gurpscreaturefile::DisadvantageRows);
        bar->Show();
    }
    const QString data = plat::path(AppFolder, QStringLiteral("Data"), RuleSystem);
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
    TfrmProgressBar* bar = progress();
    if (bar) {
        bar->setWindowTitle(QStringLiteral("PLEASE WAIT WHILE DATA LOADS..."));
        bar->barProgress->setRange(1, gurpscreaturefile::SkillRows);
        bar->Show();
    }
    const QStringList names = lib::recordNames(
        plat::path(AppFolder, QStringLiteral("Data"), RuleSystem, QStringLiteral("Skills")), QStringLiteral(".ski"));
    for (int r = 1; r <= gurpscreaturefile::SkillRows; ++r) {
        setList(combo(QStringLiteral("cmbGURPSCreatureSkill") + nn(r)), names);
        if (bar) bar->Step();
    }
    if (bar) bar->Close();
}

QString TfrmGURPSCreature::classFolder() const
{
    const QString cls = cmbGURPSCreatureClass->Text();
    if (cls.isEmpty()) return QString();
    const QString folder = dataPath({QStringLiteral("Spells"), cls});
    return !folder.isEmpty() && plat::folderExists(folder) ? folder : QString();
}

void TfrmGURPSCreature::fillCollegeNames()
{
    const QString folder = classFolder();
    if (folder.isEmpty()) return;
    const QStringList colleges = plat::listFolders(folder);
    for (plat::TComboBox* box : cmbGURPSCreatureCollege) setList(box, colleges);
}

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

void TfrmGURPSCreature::cmbGURPSCreatureCollegeChange(int k)
{
    InitializeCollegeSpells(k);
    markChanged();
}

// --- row editors ---

void TfrmGURPSCreature::LoadAdvantage(plat::TComboBox* box)
{
    const QString name = box->Text();
    const QString path = dataPath({QStringLiteral("Advantages"), name + QStringLiteral(".adv")});
    if (name.isEmpty() || path.isEmpty() || !plat::fileExists(path)) {
        plat::ShowMessage(QStringLiteral("ERROR"), QStringLiteral("The advantage does not exist."));
        return;
    }
    lib::openAdvantageEditor(this, AppFolder, RuleSystem, name);
}

void TfrmGURPSCreature::LoadDisadvantage(plat::TComboBox* box)
{
    const QString name = box->Text();
    const QString path = dataPath({QStringLiteral("Disadvantages"), name + QStringLiteral(".dis")});
    if (name.isEmpty() || path.isEmpty() || !plat::fileExists(path)) {
        plat::ShowMessage(QStringLiteral("ERROR"), QStringLiteral("The disadvantage does not exist."));
        return;
    }
    lib::openDisadvantageEditor(this, AppFolder, RuleSystem, name);
}

void TfrmGURPSCreature::LoadSkill(plat::TComboBox* box)
{
    const QString name = box->Text();
    const QString path = dataPath({QStringLiteral("Skills"), name + QStringLiteral(".ski")});
    if (name.isEmpty() || path.isEmpty() || !plat::fileExists(path)) {
        plat::ShowMessage(QStringLiteral("ERROR"), QStringLiteral("The skill does not exist."));
        return;
    }
    lib::openGURPSSkillEditor(this, AppFolder, RuleSystem, name);
}

void TfrmGURPSCreature::LoadSpell(plat::TComboBox* box)
{
    // The college of the box's own block: cmbGURPSCreature<k>College<NN>.
    const QString boxName = box->objectName();
    const int k = boxName.mid(QStringLiteral("cmbGURPSCreature").size(), 1).toInt();
    const QString cls = cmbGURPSCreatureClass->Text();
    const QString college = k >= 1 && k <= 6 ? cmbGURPSCreatureCollege[k - 1]->Text() : QString();
    const QString name = box->Text();
    const QString path = dataPath({QStringLiteral("Spells"), cls, college, name + QStringLiteral(".spe")});
    if (name.isEmpty() || path.isEmpty() || !plat::fileExists(path)) {
        plat::ShowMessage(QStringLiteral("ERROR"), QStringLiteral("The spell does not exist."));
        return;
    }
    lib::openGURPSSpellEditor(this, AppFolder, RuleSystem, cls, college, name);
}

void TfrmGURPSCreature::cmbGURPSCreatureMovementWaterClassDblClick()
{
    lib::openManeuverabilityTable(this, AppFolder, RuleSystem, true);
}

void TfrmGURPSCreature::cmbGURPSCreatureMovementAirClassDblClick()
{
    lib::openManeuverabilityTable(this, AppFolder, RuleSystem, false);
}

// --- OK ---

void TfrmGURPSCreature::Validate(lib::RecordChecks& c)
{
    const QString name = edtGURPSCreatureName->text();
    c.check(name.isEmpty(), QStringLiteral("Creature name must be inserted."), edtGURPSCreatureName);
    c.check(!name.isEmpty() && !lib::usableName(name),
            lib::nameRuleMessage(QStringLiteral("Creature name")),
            edtGURPSCreatureName);
    optionalWhole(c, edtGURPSCreatureMaxAppearing, QStringLiteral("Creature maximum number appearing must be a round number."));
    c.check(!kSizes.contains(cmbGURPSCreatureSize->Text()),
            QStringLiteral("Creature size must be a valid value from the selection."), cmbGURPSCreatureSize);
    int hp = 0;
    if (!isWhole(edtGURPSCreatureHP->text(), &hp))
        c.check(true, QStringLiteral("Creature HP must be a round number."), edtGURPSCreatureHP);
    else c.check(c.ok() && hp < 1, QStringLiteral("Creature HP must be greater than zero."), edtGURPSCreatureHP);
    auto negative = [](int v) { return v < 0; };
    auto belowOne = [](int v) { return v < 1; };
    optionalWhole(c, edtGURPSCreatureFatigue, QStringLiteral("Creature fatigue must be a round number."), negative,
                  QStringLiteral("Creature fatigue must be greater or equal to zero."));

    rateCheck(c, edtGURPSCreatureMovementGround, QStringLiteral("ground"));
    rateCheck(c, edtGURPSCreatureMovementWater, QStringLiteral("water"));
    classCheck(c, cmbGURPSCreatureMovementWaterClass, QStringLiteral("water"));
    rateCheck(c, edtGURPSCreatureMovementAir, QStringLiteral("air"));
    classCheck(c, cmbGURPSCreatureMovementAirClass, QStringLiteral("air"));
    rateCheck(c, edtGURPSCreatureMovementClimb, QStringLiteral("climb"));
    rateCheck(c, edtGURPSCreatureMovementBurrow, QStringLiteral("burrowing"));
    rateCheck(c, edtGURPSCreatureMovementPhasing, QStringLiteral("phasing"));

    const char* attributes[][2] = {{"Strength", "strength"}, {"Dexterity", "dexterity"}, {"Intelligence", "intelligence"},
                                   {"Health", "health"},     {"Will", "will"},           {"Perception", "perception"}};
    for (const auto& a : attributes) {
        const QString head = QStringLiteral("Creature ") + QLatin1String(a[1]);
        const QString base = QStringLiteral("edtGURPSCreature") + QLatin1String(a[0]);
        optionalWhole(c, edit(base), head + QStringLiteral(" value must be a round number."), belowOne,
                      head + QStringLiteral(" value must be greater than zero."));
        optionalWhole(c, edit(base + QStringLiteral("Modifier")),
                      head + QStringLiteral(" bonus/penalty value must be a round number."));
    }

    optionalWhole(c, edtGURPSCreatureDamageResistance, QStringLiteral("Creature damage resistance must be a round number."));
    optionalWhole(c, edtGURPSCreatureParry, QStringLiteral("Creature parry must be a round number."));
    optionalWhole(c, edtGURPSCreatureBlock, QStringLiteral("Creature block must be a round number."));
    attackChecks(c, QStringLiteral("edtGURPSCreatureAttack"), QStringLiteral("edtGURPSCreatureAttackPerc"),
                 gurpscreaturefile::AttackRows);

    memoChecks(c, {QStringLiteral("physical description"), QStringLiteral("combat notes"), QStringLiteral("culture"),
                   QStringLiteral("habitat and society"), QStringLiteral("ecology")});
}

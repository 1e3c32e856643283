// The GURPS character sheet: building the pages from tables of fields and row
// families, opening and closing, the file, the OK button. The handlers of the
// other commands are in GURPSCharacterSheet_*.cpp.
#include "sheets/Form_GURPS_Character.h"
#include "sheets/SheetMessages.h"
#include "sheets/GURPSSheetPages.h"
#include "sheets/GURPSSheetBuild.h"
#include "sheets/CoinButtons.h"
#include "sheets/LineBinding.h"
#include "sheets/SheetFiles.h"

#include "library/EditorPattern.h"
#include "platform/WindowHelpers.h"
#include "platform/FileSystem.h"
#include "platform/Form_ProgressBar.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Picture.h"
#include "platform/Prompts.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QTabWidget>

using namespace gurpscharacterfile;
using namespace gurpssheet;
using gurpscharacterchecks::Page;

namespace gurpssheet {
// Maps a 1-based college number onto the Rows values that follow College1, so c = 1 gives College1
// and c = 3 gives College1 + 2; this relies on the college values standing one after another after
// College1.
Rows collegeRows(int c)
{
    return Rows(int(Rows::College1) + c - 1);
}
} // namespace gurpssheet

// The build order matters: buildPages makes the pages every later step places controls on, and
// buildCoins makes the wealth and other-possessions group boxes that buildRows finds by name and
// fills with rows, instead of making new ones with an empty caption and rectangle. bindHandlers
// runs last, after every control exists.
TfrmGURPSCharacter::TfrmGURPSCharacter(QWidget* parent) : plat::TMdiChild(QStringLiteral("frmGURPSCharacter"), parent)
{
    HasCloseBox = false;
    setWindowTitle(QStringLiteral("GURPS CHARACTER"));
    buildPages();
    buildPage1();
    buildPage2();
    buildPage41();
    buildPage51();
    buildCoins();
    buildPage61();
    buildRows();
    bindHandlers();
    // The placeholder stays until LoadCharacter loads the character's own picture.
    imgGURPSCharacter->setJpeg(placeholderPicture());
    // 944 by 690 holds the tabs and pages, which end at y = 652, and the OK and Cancel row at y =
    // 658, which is 25 high and so ends at 683.
    setFixedClientSize(944, 690);
}

TfrmGURPSCharacter::~TfrmGURPSCharacter() = default;

// --- Building ---------------------------------------------------------------

void TfrmGURPSCharacter::registerLine(int n, QWidget* w)
{
    // Every control that holds a value of the file is tied to its line number n here. collect and
    // apply go through m_binding's lines() and setLines(), so a control that is never registered
    // is neither read from the file nor written to it.
    m_binding.bind(n, w);
}

void TfrmGURPSCharacter::buildPages()
{
    tabGURPSTabSheet = new QTabWidget(this);
    tabGURPSTabSheet->setObjectName(QStringLiteral("tabGURPSTabSheet"));
    tabGURPSTabRows = new TMultiRowTabs(tabGURPSTabSheet, this);
    // The order of this table gives the index in pages[], which is indexed with
    // gurpscharacterchecks::Page values (pages[t.page], pages[failure->page]), so it has to follow
    // that enumeration's order.
    static const char* const kPages[gurpscharacterchecks::PageCount][2] = {
        {"pagGURPSCharacterPage1", "1. General"},
        {"pagGURPSCharacterPage2", "2. Combat"},
        {"pagGURPSCharacterPage3", "3. Advantages and Disadvantages"},
        {"pagGURPSCharacterPage41", "4.1 Skills"},
        {"pagGURPSCharacterPage42", "4.2 Skills"},
        {"pagGURPSCharacterPage51", "5.1 Equipment"},
        {"pagGURPSCharacterPage52", "5.2 Equipment"},
        {"pagGURPSCharacterPage53", "5.3 Equipment"},
        {"pagGURPSCharacterPage61", "6.1 Magic and Other Powers"},
        {"pagGURPSCharacterPage62", "6.2 Magic and Other Powers"},
        {"pagGURPSCharacterPage63", "6.3 Magic and Other Powers"},
        {"pagGURPSCharacterPage7", "7. History"},
    };
    // Each page gets its object name from column 0 and its tab caption from column 1.
    for (int i = 0; i < gurpscharacterchecks::PageCount; ++i) {
        pages[i] = new TTabSheet(QLatin1String(kPages[i][0]));
        tabGURPSTabSheet->addTab(pages[i], QLatin1String(kPages[i][1]));
    }
    // Named aliases of the same page widgets, for the build steps that place controls on one given
    // page.
    pagGURPSCharacterPage1 = pages[0];
    pagGURPSCharacterPage2 = pages[1];
    pagGURPSCharacterPage3 = pages[2];
    pagGURPSCharacterPage41 = pages[3];
    pagGURPSCharacterPage42 = pages[4];
    pagGURPSCharacterPage51 = pages[5];
    pagGURPSCharacterPage52 = pages[6];
    pagGURPSCharacterPage53 = pages[7];
    pagGURPSCharacterPage61 = pages[8];
    pagGURPSCharacterPage62 = pages[9];
    pagGURPSCharacterPage63 = pages[10];
    pagGURPSCharacterPage7 = pages[11];
    // The tab rows get the height that layoutFor computes for the full 944 width, and the page
    // area starts below them. For example, a height of 44 puts the sheet at y = 46 with height 652
    // − 2 − 44 = 606, so its bottom stays at 652 whatever the tab height.
    const int tabsHeight = tabGURPSTabRows->layoutFor(944);
    tabGURPSTabRows->setGeometry(0, 2, 944, tabsHeight);
    tabGURPSTabSheet->setGeometry(0, 2 + tabsHeight, 944, 652 - 2 - tabsHeight);
    tabGURPSTabSheet->setCurrentIndex(0);

    // OK (392 to 467) and Cancel (476 to 551) sit as a pair around x ≈ 472, the middle of the
    // 944-wide window.
    btnGURPSCharacterOK = new QPushButton(QStringLiteral("OK"), this);
    btnGURPSCharacterOK->setObjectName(QStringLiteral("btnGURPSCharacterOK"));
    btnGURPSCharacterOK->setGeometry(392, 658, 75, 25);
    btnGURPSCharacterCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnGURPSCharacterCancel->setObjectName(QStringLiteral("btnGURPSCharacterCancel"));
    btnGURPSCharacterCancel->setGeometry(476, 658, 75, 25);
}

void TfrmGURPSCharacter::buildPage1()
{
    QWidget* p = pagGURPSCharacterPage1;
    // E and C create a control and register its line in one step, so no page-1 field can be
    // created without being bound to the file.
    auto E = [this](QWidget* parent, const char* name, int line, int x, int y, int w) {
        plat::TEdit* e = edit(parent, QLatin1String(name), x, y, w);
        registerLine(line, e);
        return e;
    };
    auto C = [this](QWidget* parent, const char* name, int line, int x, int y, int w) {
        plat::TComboBox* c = combo(parent, QLatin1String(name), x, y, w);
        registerLine(line, c);
        return c;
    };

    imgGURPSCharacter = new plat::TPictureBox(p);
    imgGURPSCharacter->setObjectName(QStringLiteral("imgGURPSCharacter"));
    imgGURPSCharacter->setGeometry(8, 8, 250, 250);
    imgGURPSCharacter->setToolTip(QStringLiteral("Double-click to choose a picture"));
    // m_picture wraps the picture box; LoadCharacter loads through it and SaveCharacter takes the
    // picture to save from it.
    m_picture = sheets::SheetPicture(imgGURPSCharacter);

    // Identity, beside the picture.
    const int lx = 270, x = 406;
    // Captions stand at lx = 270 and their fields at x = 406, to the right of the 250-pixel
    // picture that starts at x = 8.
    label(p, QStringLiteral("Name:"), lx, 8);
    edtGURPSCharacterName = E(p, "edtGURPSCharacterName", Name, x, 8, 190);
    label(p, QStringLiteral("Class:"), lx, 33);
    edtGURPSCharacterClass = E(p, "edtGURPSCharacterClass", Class, x, 33, 190);
    label(p, QStringLiteral("Age:"), lx, 58);
    edtGURPSCharacterAge = E(p, "edtGURPSCharacterAge", Age, x, 58, 60);
    label(p, QStringLiteral("Points (total/unspent):"), lx, 83);
    edtGURPSCharacterTotalPoints = E(p, "edtGURPSCharacterTotalPoints", TotalPoints, x, 83, 60);
    // The "/" label sits in the gap between the total-points field (x to x + 60) and the
    // unspent-points field at x + 74.
    label(p, QStringLiteral("/"), x + 64, 83, 8);
    edtGURPSCharacterUnspentPoints = E(p, "edtGURPSCharacterUnspentPoints", UnspentPoints, x + 74, 83, 60);
    label(p, QStringLiteral("Size:"), lx, 108);
    cmbGURPSCharacterSize = C(p, "cmbGURPSCharacterSize", Size, x, 108, 134);
    cmbGURPSCharacterSize->addItems(gurpscharacterchecks::sizeWords());
    // The text is set empty only after the size words are added, so the box starts empty until the
    // file gives it a size.
    cmbGURPSCharacterSize->setText(QString());
    label(p, QStringLiteral("Height:"), lx, 133);
    edtGURPSCharacterHeight = E(p, "edtGURPSCharacterHeight", Height, x, 133, 60);
    label(p, QStringLiteral("Weight:"), lx, 158);
    edtGURPSCharacterWeight = E(p, "edtGURPSCharacterWeight", Weight, x, 158, 60);
    label(p, QStringLiteral("Size modifier:"), lx, 183);
    edtGURPSCharacterSizeModifier = E(p, "edtGURPSCharacterSizeModifier", SizeModifier, x, 183, 60);
    label(p, QStringLiteral("Appearance:"), lx, 208);
    edtGURPSCharacterAppearance = E(p, "edtGURPSCharacterAppearance", Appearance, x, 208, 190);

    // Hit points, fatigue, speed, move and lift.
    const struct {
        // A pointer to member lets one loop create each edit and store it in its own named field
        // of the form.
        plat::TEdit* TfrmGURPSCharacter::*member;
        const char* name;
        const char* caption;
        int line;
    } kVitals[] = {
        {&TfrmGURPSCharacter::edtGURPSCharacterTotalHP, "edtGURPSCharacterTotalHP", "Total HP:", TotalHitPoints},
        {&TfrmGURPSCharacter::edtGURPSCharacterCurrentHP, "edtGURPSCharacterCurrentHP", "Current HP:", CurrentHitPoints},
        {&TfrmGURPSCharacter::edtGURPSCharacterTotalFatigue, "edtGURPSCharacterTotalFatigue", "Total fatigue:", TotalFatigue},
        {&TfrmGURPSCharacter::edtGURPSCharacterCurrentFatigue, "edtGURPSCharacterCurrentFatigue", "Current fatigue:", CurrentFatigue},
        {&TfrmGURPSCharacter::edtGURPSCharacterBasicSpeed, "edtGURPSCharacterBasicSpeed", "Basic speed:", BasicSpeed},
        {&TfrmGURPSCharacter::edtGURPSCharacterBasicMove, "edtGURPSCharacterBasicMove", "Basic move:", BasicMove},
        {&TfrmGURPSCharacter::edtGURPSCharacterBasicLift, "edtGURPSCharacterBasicLift", "Basic lift:", BasicLift},
    };
    // Hit points and fatigue in one column, speed, move and lift in the next.
    for (int i = 0; i < 7; ++i) {
        // Rows 0 to 3 (HP and fatigue) go in column 0 and rows 4 to 6 (speed, move, lift) in
        // column 1, each column restarting at y = 8. For example, i = 5 (basic move) gives column
        // 1 and vy = 8 + 25 × 1 = 33, with its label at x = 784 and its edit at x = 872.
        const auto& v = kVitals[i];
        const int column = i < 4 ? 0 : 1;
        const int vy = 8 + 25 * (i < 4 ? i : i - 4);
        label(p, QLatin1String(v.caption), column ? 784 : 612, vy);
        this->*v.member = E(p, v.name, v.line, column ? 872 : 712, vy, 56);
    }

    // Attributes: value and modifier.
    grpGURPSCharacterAttributes = group(p, QStringLiteral("grpGURPSCharacterAttributes"), QStringLiteral("Attributes"),
                                       QRect(664, 266, 268, 196));
    QWidget* g = grpGURPSCharacterAttributes;
    label(g, QStringLiteral("Value"), 110, 18);
    label(g, QStringLiteral("[ ]"), 178, 18);
    // Each attribute has two lines: the value on a.line and the modifier on a.line + 1. The
    // modifier line has to follow its value's line directly in the file's numbering.
    const struct {
        plat::TEdit* TfrmGURPSCharacter::*value;
        plat::TEdit* TfrmGURPSCharacter::*modifier;
        const char* word;
        int line;
    } kAttributes[] = {
        {&TfrmGURPSCharacter::edtGURPSCharacterStrength, &TfrmGURPSCharacter::edtGURPSCharacterStrengthModifier, "Strength", Strength},
        {&TfrmGURPSCharacter::edtGURPSCharacterDexterity, &TfrmGURPSCharacter::edtGURPSCharacterDexterityModifier, "Dexterity", Dexterity},
        {&TfrmGURPSCharacter::edtGURPSCharacterIntelligence, &TfrmGURPSCharacter::edtGURPSCharacterIntelligenceModifier, "Intelligence", Intelligence},
        {&TfrmGURPSCharacter::edtGURPSCharacterHealth, &TfrmGURPSCharacter::edtGURPSCharacterHealthModifier, "Health", Health},
        {&TfrmGURPSCharacter::edtGURPSCharacterWill, &TfrmGURPSCharacter::edtGURPSCharacterWillModifier, "Will", Will},
        {&TfrmGURPSCharacter::edtGURPSCharacterPerception, &TfrmGURPSCharacter::edtGURPSCharacterPerceptionModifier, "Perception", Perception},
    };
    // Six attributes at a 25-pixel pitch from y = 40 put the last one, Perception, at y = 165,
    // inside the group box's 196-pixel height.
    int y = 40;
    for (const auto& a : kAttributes) {
        const QString word = QLatin1String(a.word);
        label(g, word + QLatin1Char(':'), 8, y);
        // The control name is built from the attribute word, for example "edtGURPSCharacter" +
        // "Strength", and "…StrengthModifier" for the modifier.
        this->*a.value = E(g, qPrintable(QStringLiteral("edtGURPSCharacter") + word), a.line, 110, y, 50);
        this->*a.modifier = E(g, qPrintable(QStringLiteral("edtGURPSCharacter") + word + QStringLiteral("Modifier")),
                              a.line + 1, 170, y, 50);
        y += 25;
    }

    // Points summary.
    grpGURPSCharacterPointsSummary = group(p, QStringLiteral("grpGURPSCharacterPointsSummary"),
                                          QStringLiteral("Points summary"), QRect(8, 266, 350, 196));
    g = grpGURPSCharacterPointsSummary;
    const char* const kSummary[] = {"Attributes:", "Advantages, Perks, TL, Languages, Cult. fam.:",
                                    "Disadvantages, Quirks:", "Skills, Techniques:", "Other:"};
    // The five summary edits are stored through member pointers in the same order as the captions
    // in kSummary.
    plat::TEdit* TfrmGURPSCharacter::*const kSummaryEdits[] = {
        &TfrmGURPSCharacter::edtGURPSCharacterPointsSummary01, &TfrmGURPSCharacter::edtGURPSCharacterPointsSummary02,
        &TfrmGURPSCharacter::edtGURPSCharacterPointsSummary03, &TfrmGURPSCharacter::edtGURPSCharacterPointsSummary04,
        &TfrmGURPSCharacter::edtGURPSCharacterPointsSummary05};
    y = 26;
    for (int i = 0; i < 5; ++i) {
        label(g, QLatin1String(kSummary[i]), 8, y);
        // Their lines are PointsSummary1 + i, so the five summary lines have to be consecutive in
        // the file's numbering.
        this->*kSummaryEdits[i] =
            E(g, qPrintable(rowControlName(QStringLiteral("edtGURPSCharacterPointsSummary"), i + 1)), PointsSummary1 + i,
              284, y, 56);
        y += 25;
    }
    // TOTAL is made bold and then widened to its bold text's size hint, so the heavier font does
    // not clip the caption.
    QLabel* total = label(g, QStringLiteral("TOTAL:"), 8, y);
    QFont bold = total->font();
    bold.setBold(true);
    total->setFont(bold);
    total->resize(total->sizeHint().width(), total->height());
    edtGURPSCharacterPointsSummaryTotal = E(g, "edtGURPSCharacterPointsSummaryTotal", PointsSummaryTotal, 284, y, 56);

    // Movement rates and maneuverability classes.
    grpGURPSCharacterMovement = group(p, QStringLiteral("grpGURPSCharacterMovement"), QStringLiteral("Movement rate"),
                                     QRect(366, 266, 290, 196));
    g = grpGURPSCharacterMovement;
    QStringList letters;
    // The maneuverability classes offered are the 26 single letters A to Z.
    for (char c = 'A'; c <= 'Z'; ++c) letters << QString(QLatin1Char(c));
    label(g, QStringLiteral("Ground:"), 8, 26);
    edtGURPSCharacterMovementGround = E(g, "edtGURPSCharacterMovementGround", MovementGround, 70, 26, 50);
    label(g, QStringLiteral("Water:"), 8, 51);
    edtGURPSCharacterMovementWater = E(g, "edtGURPSCharacterMovementWater", MovementWater, 70, 51, 50);
    label(g, QStringLiteral("Maneuv. class:"), 126, 51);
    cmbGURPSCharacterMovementWaterClass = C(g, "cmbGURPSCharacterMovementWaterClass", MovementWaterClass, 222, 51, 56);
    label(g, QStringLiteral("Air:"), 8, 76);
    edtGURPSCharacterMovementAir = E(g, "edtGURPSCharacterMovementAir", MovementAir, 70, 76, 50);
    label(g, QStringLiteral("Maneuv. class:"), 126, 76);
    cmbGURPSCharacterMovementAirClass = C(g, "cmbGURPSCharacterMovementAirClass", MovementAirClass, 222, 76, 56);
    // Both class combos get the same letters, start with empty text, and point the user to the
    // double-click that opens the class table.
    for (plat::TComboBox* c : {cmbGURPSCharacterMovementWaterClass, cmbGURPSCharacterMovementAirClass}) {
        c->addItems(letters);
        c->setText(QString());
        c->setToolTip(QStringLiteral("Double-click to see the maneuverability classes"));
    }
    label(g, QStringLiteral("Climb:"), 8, 101);
    edtGURPSCharacterMovementClimb = E(g, "edtGURPSCharacterMovementClimb", MovementClimb, 70, 101, 50);
    label(g, QStringLiteral("Burrow:"), 8, 126);
    edtGURPSCharacterMovementBurrow = E(g, "edtGURPSCharacterMovementBurrow", MovementBurrow, 70, 126, 50);
    label(g, QStringLiteral("Phasing:"), 8, 151);
    edtGURPSCharacterMovementPhasing = E(g, "edtGURPSCharacterMovementPhasing", MovementPhasing, 70, 151, 50);

    // The description memos take no line number: collect and apply handle them as sections,
    // through sectionMemos.
    label(p, QStringLiteral("Physical description:"), 8, 470);
    memGURPSCharacterPhysicalDescription =
        memo(p, QStringLiteral("memGURPSCharacterPhysicalDescription"), QRect(8, 491, 924, 100));
}

void TfrmGURPSCharacter::buildPage2()
{
    // The same table-driven pattern as page 1: six combat edits in one column from y = 10 at a
    // 25-pixel pitch, each registered under its own line.
    QWidget* p = pagGURPSCharacterPage2;
    const struct {
        plat::TEdit* TfrmGURPSCharacter::*member;
        const char* name;
        const char* caption;
        int line;
    } kCombat[] = {
        {&TfrmGURPSCharacter::edtGURPSCharacterThrustingDamage, "edtGURPSCharacterThrustingDamage", "Thrusting damage:", ThrustingDamage},
        {&TfrmGURPSCharacter::edtGURPSCharacterSwingingDamage, "edtGURPSCharacterSwingingDamage", "Swinging damage:", SwingingDamage},
        {&TfrmGURPSCharacter::edtGURPSCharacterDamageResistance, "edtGURPSCharacterDamageResistance", "Damage resistance:", DamageResistance},
        {&TfrmGURPSCharacter::edtGURPSCharacterParry, "edtGURPSCharacterParry", "Parry:", Parry},
        {&TfrmGURPSCharacter::edtGURPSCharacterBlock, "edtGURPSCharacterBlock", "Block:", Block},
        {&TfrmGURPSCharacter::edtGURPSCharacterDodge, "edtGURPSCharacterDodge", "Dodge:", Dodge},
    };
    int y = 10;
    for (const auto& f : kCombat) {
        label(p, QLatin1String(f.caption), 8, y);
        plat::TEdit* e = edit(p, QLatin1String(f.name), 140, y, 120);
        registerLine(f.line, e);
        this->*f.member = e;
        y += 25;
    }

    // The reaction modifiers stand in a group box to the right of the combat column, three rows
    // from y = 22.
    grpGURPSCharacterReactionModifiers = group(p, QStringLiteral("grpGURPSCharacterReactionModifiers"),
                                              QStringLiteral("Reaction modifiers"), QRect(280, 4, 300, 100));
    QWidget* g = grpGURPSCharacterReactionModifiers;
    const struct {
        plat::TEdit* TfrmGURPSCharacter::*member;
        const char* name;
        const char* caption;
        int line;
    } kReactions[] = {
        {&TfrmGURPSCharacter::edtGURPSCharacterReactionAppearance, "edtGURPSCharacterReactionAppearance", "Appearance:", ReactionAppearance},
        {&TfrmGURPSCharacter::edtGURPSCharacterReactionStatus, "edtGURPSCharacterReactionStatus", "Status:", ReactionStatus},
        {&TfrmGURPSCharacter::edtGURPSCharacterReactionReputation, "edtGURPSCharacterReactionReputation", "Reputation:", ReactionReputation},
    };
    y = 22;
    for (const auto& f : kReactions) {
        label(g, QLatin1String(f.caption), 8, y);
        plat::TEdit* e = edit(g, QLatin1String(f.name), 96, y, 190);
        registerLine(f.line, e);
        this->*f.member = e;
        y += 25;
    }

    // Five encumbrance levels, 0 to 4, each a row of three caption and value pairs: encumbrance,
    // move and dodge. The captions give the formula for each level.
    grpGURPSCharacterEncumbranceSummary = group(p, QStringLiteral("grpGURPSCharacterEncumbranceSummary"),
                                               QStringLiteral("Encumbrance, move and dodge"), QRect(8, 166, 924, 158));
    g = grpGURPSCharacterEncumbranceSummary;
    const char* const kEncumbrance[] = {"ENCUMBRANCE: none (0) = BL", "ENCUMBRANCE: light (1) = BL x 2",
                                        "ENCUMBRANCE: medium (2) = BL x 3", "ENCUMBRANCE: heavy (3) = BL x 6",
                                        "ENCUMBRANCE: x-heavy (4) = BL x 10"};
    const char* const kMove[] = {"MOVE = BM", "MOVE = BM x 0,8", "MOVE = BM x 0,6", "MOVE = BM x 0,4", "MOVE = BM x 0,2"};
    const char* const kDodge[] = {"DODGE", "DODGE - 1", "DODGE - 2", "DODGE - 3", "DODGE - 4"};
    y = 24;
    for (int i = 0; i < 5; ++i) {
        // Both lambdas capture y and i by reference, so each call places its label on the current
        // row and names it after row i + 1.
        auto captionLabel = [&](const char* prefix, const char* text, int x, int w) {
            QLabel* l = label(g, QLatin1String(text), x, y, w);
            l->setObjectName(rowControlName(QLatin1String(prefix), i + 1));
        };
        auto valueLabel = [&](const char* prefix, int x) {
            // Value labels start with the text "Value n" and PreMDI clears them after loading.
            // They get row-numbered object names so they can be found by name.
            QLabel* l = label(g, QStringLiteral("Value %1").arg(i + 1), x, y, 110);
            l->setObjectName(rowControlName(QLatin1String(prefix), i + 1));
            // A styled frame, right alignment and an auto-filled white background make a plain
            // label look like a read-only field.
            l->setFrameShape(QFrame::StyledPanel);
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            l->setAutoFillBackground(true);
            QPalette pal = l->palette();
            pal.setColor(QPalette::Window, Qt::white);
            l->setPalette(pal);
            return l;
        };
        captionLabel("lblGURPSCharacterEncumbrance", kEncumbrance[i], 12, 236);
        lblGURPSCharacterEncumbranceValue[i] = valueLabel("lblGURPSCharacterEncumbranceValue", 252);
        captionLabel("lblGURPSCharacterMove", kMove[i], 400, 120);
        lblGURPSCharacterMoveValue[i] = valueLabel("lblGURPSCharacterMoveValue", 524);
        captionLabel("lblGURPSCharacterDodge", kDodge[i], 672, 90);
        lblGURPSCharacterDodgeValue[i] = valueLabel("lblGURPSCharacterDodgeValue", 766);
        y += 25;
    }

    label(p, QStringLiteral("Combat notes:"), 8, 332);
    memGURPSCharacterCombatDescription =
        memo(p, QStringLiteral("memGURPSCharacterCombatDescription"), QRect(8, 353, 924, 238));
}

void TfrmGURPSCharacter::buildPage41()
{
    QWidget* p = pagGURPSCharacterPage41;
    // Page 4.1 has the culture memo on top; the technology edit and its level edit are registered
    // as two separate lines.
    label(p, QStringLiteral("Culture (skills and knwoledges):"), 8, 6);
    memGURPSCharacterCultureDescription =
        memo(p, QStringLiteral("memGURPSCharacterCultureDescription"), QRect(8, 27, 924, 200));
    label(p, QStringLiteral("Technology/Level:"), 8, 236);
    edtGURPSCharacterTechnology = edit(p, QStringLiteral("edtGURPSCharacterTechnology"), 120, 236, 300);
    registerLine(Technology, edtGURPSCharacterTechnology);
    edtGURPSCharacterTechnologyLevel = edit(p, QStringLiteral("edtGURPSCharacterTechnologyLevel"), 426, 236, 60);
    registerLine(TechnologyLevel, edtGURPSCharacterTechnologyLevel);
}

void TfrmGURPSCharacter::buildPage51()
{
    // Page 5.1 builds only the weight row at y = 550; buildRows fills the rest of that page with
    // the armor and weapon rows.
    QWidget* p = pagGURPSCharacterPage51;
    const int y = 550;
    label(p, QStringLiteral("Max. carriable weight:"), 8, y);
    edtGURPSCharacterMaxCarriableWeight = edit(p, QStringLiteral("edtGURPSCharacterMaxCarriableWeight"), 150, y, 80);
    registerLine(MaxCarriableWeight, edtGURPSCharacterMaxCarriableWeight);
    label(p, QStringLiteral("Carried weight:"), 300, y);
    edtGURPSCharacterCarriedWeight = edit(p, QStringLiteral("edtGURPSCharacterCarriedWeight"), 400, y, 80);
    // The carried weight is read-only, so the user cannot type it, but it is registered and is
    // therefore still read from and written to the file like any other line.
    edtGURPSCharacterCarriedWeight->setReadOnly(true);
    registerLine(CarriedWeight, edtGURPSCharacterCarriedWeight);
    label(p, QStringLiteral("Movement mod.:"), 560, y);
    edtGURPSCharacterMovementModifier = edit(p, QStringLiteral("edtGURPSCharacterMovementModifier"), 670, y, 60);
    registerLine(MovementModifier, edtGURPSCharacterMovementModifier);
}

void TfrmGURPSCharacter::buildCoins()
{
    // The wealth group on page 5.2 and the other-possessions group on page 5.3 are created here,
    // before buildRows, which finds them by these object names and adds the Wealth and Possessions
    // rows to them.
    grpGURPSCharacterEquipmentWealth = group(pagGURPSCharacterPage52, QStringLiteral("grpGURPSCharacterEquipmentWealth"),
                                            QStringLiteral("Wealth and money (affects carried weight)"),
                                            QRect(472, 4, 464, 420));
    grpGURPSCharacterEquipmentOtherPossessions =
        group(pagGURPSCharacterPage53, QStringLiteral("grpGURPSCharacterEquipmentOtherPossessions"),
              QStringLiteral("Other possessions not carried (does not affect carried weight)"), QRect(4, 4, 932, 404));
    static const char* const kWords[CoinCount] = {"Platinum", "Gold", "Electrum", "Silver", "Copper"};
    // The carried pass runs first and fills btnCarriedCoin and spnCarriedCoin; the uncarried pass
    // fills btnUncarriedCoin and spnUncarriedCoin. Index k is the coin in kWords order for both.
    for (const bool carried : {true, false}) {
        QWidget* g = carried ? grpGURPSCharacterEquipmentWealth : grpGURPSCharacterEquipmentOtherPossessions;
        for (int k = 0; k < CoinCount; ++k) {
            const QString word = QLatin1String(kWords[k]);
            const QString infix = carried ? QString() : QStringLiteral("Other");
            auto* b = new QPushButton(g);
            // The button's text is the coin's name; it starts from the default names and is
            // registered below as the coin-name line, so a renamed coin is saved with the file.
            setCoinName(b, defaultCoinNames()[k]);
            b->setObjectName(QStringLiteral("btnGURPSCharacterEquipment") + infix + word);
            // Carried coins stand one under the other, the others side by side.
            if (carried) b->setGeometry(8, 232 + 30 * k, 130, 25);
            else b->setGeometry(8 + 128 * k, 336, 124, 25);
            b->setToolTip(QStringLiteral("Click to give the coin another name"));
            auto* s = new plat::TSpinEdit(g);
            s->setObjectName(QStringLiteral("spnGURPSCharacterEquipment") + infix + word);
            if (carried) s->setGeometry(144, 233 + 30 * k, 100, 22);
            else s->setGeometry(8 + 128 * k, 364, 124, 22);
            (carried ? btnCarriedCoin : btnUncarriedCoin)[k] = b;
            (carried ? spnCarriedCoin : spnUncarriedCoin)[k] = s;
            // Each coin has two lines: its name, held by the button, and its count, held by the
            // spin edit.
            registerLine(coinNameLine(carried, k), b);
            registerLine(coinCountLine(carried, k), s);
        }
    }
    // The weight of a single coin unit is one line, shared by all the carried coins.
    label(grpGURPSCharacterEquipmentWealth, QStringLiteral("Weight of single unit:"), 8, 390);
    edtGURPSCharacterEquipmentWealthWeight =
        edit(grpGURPSCharacterEquipmentWealth, QStringLiteral("edtGURPSCharacterEquipmentWealthWeight"), 144, 390, 100);
    registerLine(CoinWeight, edtGURPSCharacterEquipmentWealthWeight);

    label(pagGURPSCharacterPage53, QStringLiteral("Possessions:"), 8, 414);
    memGURPSCharacterPossessionsDescription =
        memo(pagGURPSCharacterPage53, QStringLiteral("memGURPSCharacterPossessionsDescription"), QRect(8, 435, 924, 156));
}

// Besides the magic class and notes of page 6.1, this step also builds the history memo of page 7.
void TfrmGURPSCharacter::buildPage61()
{
    QWidget* p = pagGURPSCharacterPage61;
    label(p, QStringLiteral("Class type:"), 8, 8);
    cmbGURPSCharacterClass = combo(p, QStringLiteral("cmbGURPSCharacterClass"), 80, 8, 260);
    registerLine(MagicClass, cmbGURPSCharacterClass);
    label(p, QStringLiteral("Notes:"), 360, 8);
    edtGURPSCharacterMagicNotes = edit(p, QStringLiteral("edtGURPSCharacterMagicNotes"), 404, 8, 528);
    registerLine(MagicNotes, edtGURPSCharacterMagicNotes);
    label(pagGURPSCharacterPage7, QStringLiteral("History:"), 8, 6);
    memGURPSCharacterHistoryDescription =
        memo(pagGURPSCharacterPage7, QStringLiteral("memGURPSCharacterHistoryDescription"), QRect(8, 27, 924, 564));
}

// --- Row tables ---------------------------------------------------------------

namespace {

// The kind of control that buildRows creates for a row field.
enum class FieldKind { Check, Combo, Edit };

// One column of a table of rows: the control of the family's field k (the
// k-th column), placed at x.
struct FieldUi {
    FieldKind kind;
    // x is in the parent's coordinates for the first column; buildRows adds the column shift for
    // the later columns.
    int x;
    int width;
    QString caption;  // column header, or the row's own label where labelX is set
    int labelX = -1;  // where the row's own label stands
};

// Where a family's rows stand on the sheet.
struct RowsUi {
    Rows rows;
    Page page;
    QString group;  // the group box's name; empty: the rows stand on the page
    QString caption;
    QRect groupRect;
    RowFamily family;  // the rows' lines and the names of their controls
    int top;         // y of row 1 (in the group box, or on the page)
    int pitch;       // from one row to the next
    int perColumn;   // rows in one column
    int columnShift; // x from one column to the next
    QList<FieldUi> fields;
    // When set, the combo boxes of the family's rows are created with Sorted on; only the
    // possessions table sets it.
    bool sorted = false;
};

// Builds a table entry with the row family that f names; sorted keeps its default of false.
RowsUi familyUi(Rows rows, Page page, const char* group, const char* caption, QRect rect, Family f, int top,
                int pitch, int perColumn, int columnShift, QList<FieldUi> fields)
{
    return RowsUi{rows, page, QLatin1String(group), QLatin1String(caption), rect, family(f), top, pitch, perColumn,
                  columnShift, std::move(fields)};
}

// The equipment rows' columns: in use, name, quantity, notes.
QList<FieldUi> equipmentFields()
{
    // The in-use check is 18 wide at x = 20; buildRows draws its header 14 pixels to the left, at
    // x = 6, so the caption stands over the box.
    return {{FieldKind::Check, 20, 18, QStringLiteral("In use:")},
            {FieldKind::Combo, 58, 186, QStringLiteral("Equipment:")},
            {FieldKind::Edit, 248, 40, QStringLiteral("Qty:")},
            {FieldKind::Edit, 292, 164, QStringLiteral("Notes:")}};
}

// Each entry becomes one family of rows in buildRows, created in this order. Entries whose group
// already exists (wealth, other possessions) give an empty caption and rectangle, because
// buildRows creates a group only when none is found by that name.
QList<RowsUi> rowTables()
{
    QList<RowsUi> t;
    // Advantages and disadvantages share these columns: a name combo, a points edit and a notes
    // edit.
    const QList<FieldUi> nameNotes{{FieldKind::Combo, 8, 220, QStringLiteral("Name:")},
                                   {FieldKind::Edit, 232, 56, QStringLiteral("Points:")},
                                   {FieldKind::Edit, 292, 164, QStringLiteral("Notes:")}};
    const QList<FieldUi> nameValue{{FieldKind::Edit, 8, 330, QStringLiteral("Familiarity:")},
                                   {FieldKind::Edit, 344, 112, QStringLiteral("Value:")}};
    t << familyUi(Rows::Advantages, Page::PageAdvantages, "grpGURPSCharacterAdvantages", "Advantages",
                  QRect(4, 4, 464, 588), Family::Advantages, 40, 30, 18, 0, nameNotes);
    t << familyUi(Rows::Disadvantages, Page::PageAdvantages, "grpGURPSCharacterDisadvantages", "Disadvantages",
                  QRect(472, 4, 464, 588), Family::Disadvantages, 40, 30, 18, 0, nameNotes);
    t << familyUi(Rows::CulturalFamiliarities, Page::PageSkills1, "grpGURPSCharacterCulturalFamiliarities",
                  "Cultural familiarities", QRect(4, 266, 464, 326), Family::CulturalFamiliarities, 40, 31, 9, 0,
                  nameValue);
    // A copy of nameValue with only the first header changed, so cultural familiarities and
    // languages keep the same layout.
    QList<FieldUi> languages = nameValue;
    languages[0].caption = QStringLiteral("Language:");
    t << familyUi(Rows::Languages, Page::PageSkills1, "grpGURPSCharacterLanguages", "Known languages",
                  QRect(472, 266, 464, 326), Family::Languages, 40, 31, 9, 0, languages);
    // Skills have no group box: the rows stand on the page itself, 18 to a column with a second
    // column 468 to the right. Each field has a labelX, so every row carries its own captions
    // instead of column headers.
    t << familyUi(Rows::Skills, Page::PageSkills2, "", "", QRect(), Family::Skills, 10, 32, 18, 468,
                  {{FieldKind::Combo, 40, 196, QStringLiteral("Skill:"), 8},
                   {FieldKind::Edit, 286, 40, QStringLiteral("Points:"), 242},
                   {FieldKind::Edit, 372, 88, QStringLiteral("Notes:"), 332}});
    t << familyUi(Rows::Armor, Page::PageEquipment1, "grpGURPSCharacterEquipmentArmors",
                  "Armors, shields and protections (affects carried weight)", QRect(4, 4, 464, 532), Family::Armor,
                  40, 35, 14, 0, equipmentFields());
    t << familyUi(Rows::Weapons, Page::PageEquipment1, "grpGURPSCharacterEquipmentWeapons",
                  "Weapons (affects carried weight)", QRect(472, 4, 464, 532), Family::Weapons, 40, 35, 14, 0,
                  equipmentFields());
    // The wealth rows go into the group that buildCoins made, above its coin buttons, which start
    // at y = 232: six rows from y = 40 at a 30-pixel pitch end at y = 190.
    t << familyUi(Rows::Wealth, Page::PageEquipment2, "grpGURPSCharacterEquipmentWealth", "", QRect(), Family::Wealth,
                  40, 30, 6, 0,
                  {{FieldKind::Combo, 8, 236, QStringLiteral("Equipment:")},
                   {FieldKind::Edit, 248, 40, QStringLiteral("Qty:")},
                   {FieldKind::Edit, 292, 164, QStringLiteral("Notes:")}});
    t << familyUi(Rows::Other, Page::PageEquipment2, "grpGURPSCharacterEquipmentOther",
                  "Other equipment (affects carried weight)", QRect(4, 4, 464, 588), Family::Other, 40, 24, 22, 0,
                  equipmentFields());
    // Possessions go into the group from buildCoins, ten rows to a column with a column shift of
    // 464, above the uncarried coins at y = 336.
    RowsUi possessions = familyUi(Rows::Possessions, Page::PageEquipment3, "grpGURPSCharacterEquipmentOtherPossessions",
                                  "", QRect(), Family::Possessions, 40, 29, 10, 464,
                                  {{FieldKind::Combo, 8, 204, QStringLiteral("Equipment:")},
                                   {FieldKind::Edit, 216, 40, QStringLiteral("Qty:")},
                                   {FieldKind::Edit, 260, 196, QStringLiteral("Notes:")}});
    possessions.sorted = true;
    t << possessions;
    // Two colleges to a page from PageMagic1 on: odd colleges on the left (x = 4) and even ones on
    // the right (x = 472). College 3, for example, lands on PageMagic1 + 1 at (4, 4), 588 high. On
    // PageMagic1 the groups start at y = 36, below the class combo at y = 8, and are 556 high, so
    // they too end at 592.
    for (int c = 1; c <= Colleges; ++c) {
        const QString digit = QString::number(c);
        const Page page = Page(int(Page::PageMagic1) + (c - 1) / 2);
        const int x = (c % 2) ? 4 : 472;
        const int y = page == Page::PageMagic1 ? 36 : 4;
        // Rows start at y = 76, leaving room for the college's bold name combo that buildRows adds
        // at y = 24. Each row is a level edit and a spell combo, 16 to a column; any rows past 16
        // go in a column 228 pixels to the right.
        t << RowsUi{collegeRows(c),
                    page,
                    QStringLiteral("grpGURPSCharacterCollege0") + digit,
                    QStringLiteral("College #") + digit,
                    QRect(x, y, 464, page == Page::PageMagic1 ? 556 : 588),
                    collegeSpells(c),
                    76,
                    29,
                    16,
                    228,
                    {{FieldKind::Edit, 8, 40, QStringLiteral("Level:")},
                     {FieldKind::Combo, 52, 172, QStringLiteral("Spell:")}}};
    }
    return t;
}

} // namespace

void TfrmGURPSCharacter::buildRows()
{
    // m_rows has one slot per Rows value, indexed by int(Rows), and each slot holds that family's
    // rows of widgets.
    m_rows.assign(int(Rows::Count), {});
    for (const RowsUi& t : rowTables()) {
        QWidget* parent = pages[t.page];
        // A named group is reused if it already exists, for the groups from buildCoins, and
        // otherwise created on the table's page. An empty group name leaves the rows on the page
        // itself.
        if (!t.group.isEmpty()) {
            auto* g = findChild<QGroupBox*>(t.group);
            if (!g) g = group(pages[t.page], t.group, t.caption, t.groupRect);
            parent = g;
        }
        // Column headers over each column of rows.
        const int columns = (t.family.rows + t.perColumn - 1) / t.perColumn;
        for (int col = 0; col < columns; ++col)
            for (const FieldUi& f : t.fields)
                if (f.labelX < 0) {
                    // Headers stand 20 pixels above row 1. Fields with labelX draw no header,
                    // since their captions are repeated on each row.
                    const int hx = f.kind == FieldKind::Check ? f.x - 14 : f.x;
                    label(parent, f.caption, hx + col * t.columnShift, t.top - 20);
                }
        auto& rows = m_rows[int(t.rows)];
        // rows[r − 1] lists the row's widgets in field order k, which is the field index that
        // rowField and the row accessors use.
        rows.resize(t.family.rows);
        for (int r = 1; r <= t.family.rows; ++r) {
            // Rows fill a column top to bottom, then move to the next one. For example, with top
            // 10, pitch 32, 18 per column and shift 468, row 20 gives col = 1, dx = 468 and y = 10
            // + 1 × 32 = 42.
            const int col = (r - 1) / t.perColumn;
            const int dx = col * t.columnShift;
            const int y = t.top + ((r - 1) % t.perColumn) * t.pitch;
            for (int k = 0; k < t.fields.size(); ++k) {
                const FieldUi& f = t.fields.at(k);
                const QString name = t.family.controlName(r, k);
                if (f.labelX >= 0) label(parent, f.caption, f.labelX + dx, y);
                QWidget* w = nullptr;
                switch (f.kind) {
                case FieldKind::Check: w = check(parent, name, f.x + dx, y); break;
                case FieldKind::Combo: {
                    plat::TComboBox* c = combo(parent, name, f.x + dx, y, f.width);
                    // Only the combos of a sorted table (possessions) keep their item lists
                    // sorted.
                    c->Sorted = t.sorted;
                    w = c;
                    break;
                }
                case FieldKind::Edit: w = edit(parent, name, f.x + dx, y, f.width); break;
                }
                rows[r - 1].push_back(w);
                // Each field of each row gets the line that the family assigns to row r, field k,
                // so every row control is read from and written to the file.
                registerLine(t.family.line(r, k), w);
            }
        }
    }
    // The group boxes created from the table are found again by name to fill the form's named
    // pointers.
    grpGURPSCharacterAdvantages = findChild<QGroupBox*>(QStringLiteral("grpGURPSCharacterAdvantages"));
    grpGURPSCharacterDisadvantages = findChild<QGroupBox*>(QStringLiteral("grpGURPSCharacterDisadvantages"));
    grpGURPSCharacterCulturalFamiliarities = findChild<QGroupBox*>(QStringLiteral("grpGURPSCharacterCulturalFamiliarities"));
    grpGURPSCharacterLanguages = findChild<QGroupBox*>(QStringLiteral("grpGURPSCharacterLanguages"));
    grpGURPSCharacterEquipmentArmors = findChild<QGroupBox*>(QStringLiteral("grpGURPSCharacterEquipmentArmors"));
    grpGURPSCharacterEquipmentWeapons = findChild<QGroupBox*>(QStringLiteral("grpGURPSCharacterEquipmentWeapons"));
    grpGURPSCharacterEquipmentOther = findChild<QGroupBox*>(QStringLiteral("grpGURPSCharacterEquipmentOther"));
    // Each college group gets a bold name combo at its top, registered under that college's name
    // line. It is created after the group's rows, which is why the tab order is set below.
    for (int c = 1; c <= Colleges; ++c) {
        const QString name = rowControlName(QStringLiteral("grpGURPSCharacterCollege"), c);
        grpGURPSCharacterCollege[c - 1] = findChild<QGroupBox*>(name);
        QGroupBox* g = grpGURPSCharacterCollege[c - 1];
        plat::TComboBox* college =
            combo(g, rowControlName(QStringLiteral("cmbGURPSCharacterCollege"), c), 8, 24, 448);
        QFont bold = college->font();
        bold.setBold(true);
        college->setFont(bold);
        cmbGURPSCharacterCollege[c - 1] = college;
        registerLine(collegeNameLine(c), college);
    }
    // The college combos stand first in their group boxes' tab order.
    for (int c = 1; c <= Colleges; ++c) {
        // The tab order runs college name → level 1 → spell 1 → level 2 → … → level CollegeRows,
        // so the name combo comes first even though it was created last.
        QWidget::setTabOrder(cmbGURPSCharacterCollege[c - 1], collegeLevel(c, 1));
        for (int r = 1; r < CollegeRows; ++r) {
            QWidget::setTabOrder(collegeLevel(c, r), rowName(collegeRows(c), r));
            QWidget::setTabOrder(rowName(collegeRows(c), r), collegeLevel(c, r + 1));
        }
    }
}

// For any Rows value not listed here, which are the colleges, the count is CollegeRows.
int TfrmGURPSCharacter::rowCount(Rows r)
{
    switch (r) {
    case Rows::Advantages: return family(Family::Advantages).rows;
    case Rows::Disadvantages: return family(Family::Disadvantages).rows;
    case Rows::CulturalFamiliarities: return family(Family::CulturalFamiliarities).rows;
    case Rows::Languages: return family(Family::Languages).rows;
    case Rows::Skills: return family(Family::Skills).rows;
    case Rows::Armor: return family(Family::Armor).rows;
    case Rows::Weapons: return family(Family::Weapons).rows;
    case Rows::Wealth: return family(Family::Wealth).rows;
    case Rows::Other: return family(Family::Other).rows;
    case Rows::Possessions: return family(Family::Possessions).rows;
    default: return CollegeRows;
    }
}

// Returns null when the row is outside 1 to the family's row count or the field index is outside
// that row's fields.
QWidget* TfrmGURPSCharacter::rowField(Rows r, int row, int field) const
{
    const auto& rows = m_rows.at(int(r));
    if (row < 1 || row > int(rows.size())) return nullptr;
    const auto& fields = rows.at(row - 1);
    return field >= 0 && field < int(fields.size()) ? fields.at(field) : nullptr;
}

namespace {
// These are the families built from equipmentFields, whose field 0 is the in-use check box, so
// every other field index moves up by one.
bool hasCheck(Rows r)
{
    return r == Rows::Armor || r == Rows::Weapons || r == Rows::Other;
}
bool isCollege(Rows r)
{
    return int(r) >= int(Rows::College1);
}
} // namespace

// The name combo is field 1 in colleges (after the level edit) and in checked families, and field
// 0 elsewhere. The cast gives null where that field is an edit, as in cultural familiarities and
// languages.
plat::TComboBox* TfrmGURPSCharacter::rowName(Rows r, int row) const
{
    return dynamic_cast<plat::TComboBox*>(rowField(r, row, isCollege(r) ? 1 : hasCheck(r) ? 1 : 0));
}

plat::TCheckBox* TfrmGURPSCharacter::rowInUse(Rows r, int row) const
{
    return hasCheck(r) ? dynamic_cast<plat::TCheckBox*>(rowField(r, row, 0)) : nullptr;
}

// The index is positional: field 1 in families without a check, which is the points edit for
// advantages. For colleges field 1 is the spell combo, so the cast gives null.
plat::TEdit* TfrmGURPSCharacter::rowQuantity(Rows r, int row) const
{
    return dynamic_cast<plat::TEdit*>(rowField(r, row, hasCheck(r) ? 2 : 1));
}

// Field 3 in checked families and field 2 elsewhere; families with only two fields, such as
// colleges and languages, get null.
plat::TEdit* TfrmGURPSCharacter::rowNotes(Rows r, int row) const
{
    return dynamic_cast<plat::TEdit*>(rowField(r, row, hasCheck(r) ? 3 : 2));
}

// The level edit is field 0 of every college row.
plat::TEdit* TfrmGURPSCharacter::collegeLevel(int c, int row) const
{
    return dynamic_cast<plat::TEdit*>(rowField(collegeRows(c), row, 0));
}

// A linear search over every row of every family. It reports the first match, and r and row may
// each be null when the caller does not need them.
bool TfrmGURPSCharacter::rowOf(const QWidget* control, Rows* r, int* row) const
{
    if (!control) return false;
    // The edit inside an editable combo box stands for the combo box.
    if (auto* edit = qobject_cast<const QLineEdit*>(control))
        if (auto* c = dynamic_cast<const QComboBox*>(edit->parentWidget())) control = c;
    for (int t = 0; t < int(m_rows.size()); ++t)
        for (int i = 0; i < int(m_rows[t].size()); ++i)
            for (QWidget* w : m_rows[t][i])
                if (w == control) {
                    if (r) *r = Rows(t);
                    if (row) *row = i + 1;
                    return true;
                }
    return false;
}

// --- Opening, reading, writing, closing ---------------------------------------

void TfrmGURPSCharacter::showProgress(int max)
{
    // Each progress helper does nothing when progressWindow returns no bar. The range 1 to max
    // matches the number of Step calls that follow.
    if (TfrmProgressBar* bar = plat::progressWindow(this)) {
        bar->barProgress->setRange(1, max);
        bar->Show();
    }
}

void TfrmGURPSCharacter::stepProgress()
{
    if (TfrmProgressBar* bar = plat::progressWindow(this)) bar->Step();
}

void TfrmGURPSCharacter::closeProgress()
{
    if (TfrmProgressBar* bar = plat::progressWindow(this)) bar->Close();
}

// Weight recalculation stays off while the file's values are put into the controls, and the load
// command stays disabled until FormClose enables it again. The three progress steps match
// showProgress(3). The class list is filled before the file is applied.
void TfrmGURPSCharacter::PreMDI()
{
    WeightRecalcEnabled = false;
    if (TfrmProgressBar* bar = plat::progressWindow(this))
        bar->setWindowTitle(QStringLiteral("PLEASE WAIT: INITIALIZING CHARACTER..."));
    showProgress(3);
    if (Frame) Frame->setCommandEnabled(QStringLiteral("cmdLoadCharacter"), false);
    FillClassList();
    stepProgress();
    setWindowTitle(QStringLiteral("GURPS CHARACTER - ") + CharacterName);
    Loaded = LoadCharacter();
    // If loading fails, the progress bar is closed and the form closes at once.
    if (!Loaded) {
        // Nothing half-read stays open.
        closeProgress();
        Close();
        return;
    }
    stepProgress();
    // The name is fixed once loaded: SaveCharacter builds the target path from this field's text.
    edtGURPSCharacterName->setReadOnly(true);
    // Changed is reset after everything is filled, so OK on an untouched sheet closes without
    // asking.
    Changed = false;
    // All lazily filled pages are marked unfilled.
    PageFilled.fill(false);
    ChangePageColor();
    // Clears the "Value n" placeholder texts of the encumbrance, move and dodge labels.
    for (auto* labels : {&lblGURPSCharacterEncumbranceValue, &lblGURPSCharacterMoveValue, &lblGURPSCharacterDodgeValue})
        for (QLabel* l : *labels) l->clear();
    stepProgress();
    closeProgress();
    WeightRecalcEnabled = true;
    // Play values are applied last, after recalculation is on again, so they overwrite the file's
    // HP and fatigue.
    UpdateCharacterForm();
}

void TfrmGURPSCharacter::UpdateCharacterForm()
{
    // Without a PlayValues source the values from the file stay. With several entries for the
    // name, the last one wins.
    if (!PlayValues) return;
    for (const sheets::PlayValues& v : PlayValues(CharacterName)) {
        edtGURPSCharacterTotalHP->setText(QString::number(v.totalLife));
        edtGURPSCharacterCurrentHP->setText(QString::number(v.currentLife));
        // An empty fatigue is none: play holds it as 0 and shows it so.
        if (!(v.stun == 0 && edtGURPSCharacterCurrentFatigue->text().isEmpty()))
            edtGURPSCharacterCurrentFatigue->setText(QString::number(v.stun));
    }
}

// Every page and every group box of the form is painted silver.
void TfrmGURPSCharacter::ChangePageColor()
{
    for (TTabSheet* p : pages) p->setColor(plat::clSilver);
    for (QGroupBox* g : findChildren<QGroupBox*>()) sheets::setGroupBoxColor(g, plat::clSilver);
}

bool TfrmGURPSCharacter::NameValidity(const QString& name)
{
    return lib::NameValidity(name);
}

// The name must be a single path component before it is used to build a file path. A read failure
// shows the reader's error text, and nothing is applied.
bool TfrmGURPSCharacter::LoadCharacter()
{
    if (!plat::isSafeComponent(CharacterName)) {
        plat::ShowMessage(sheets::kError, QStringLiteral("The character \"") + CharacterName
                                      + QStringLiteral("\" cannot be opened: its name is not a file name."));
        return false;
    }
    const QString path = filePath(AppFolder, RuleSystem, CharacterName);
    GURPSCharacter c;
    QString error;
    if (!read(path, c, &error)) {
        plat::ShowMessage(sheets::kError, QStringLiteral("The character could not be read: ") + error);
        return false;
    }
    // The file's lines and sections are applied first, then the picture is loaded from the
    // character's picture path.
    apply(c);
    // A picture that cannot be read leaves the placeholder, is told, and is
    // left as it is until the user chooses another.
    m_picture.load(picturePath(AppFolder, RuleSystem, CharacterName), placeholderPicture());
    return true;
}

bool TfrmGURPSCharacter::SaveCharacter()
{
    const QString name = edtGURPSCharacterName->text();
    // The target comes from the name field and the opened path from CharacterName, so a different
    // name in the field leads to a different target.
    const QString target = filePath(AppFolder, RuleSystem, name);
    const QString opened = filePath(AppFolder, RuleSystem, CharacterName);
    // A save never replaces another character's file.
    if (lib::refuseOtherRecord(target, opened, QStringLiteral("character"), name)) return false;
    // The record and the picture are written with both paths known; the picture path follows the
    // name being saved.
    return sheets::writeRecordAndPicture(opened, target, format(collect()), picturePath(AppFolder, RuleSystem, name),
                                         m_picture.toSave());
}

// Unchanged, or changed and the user declines to save: the form closes without writing. Otherwise
// the collected values go through firstFailure and then sectionFailure, the second only when the
// first passes; a failure shows its page and message and leaves the form open, as does a failed
// save.
void TfrmGURPSCharacter::btnGURPSCharacterOKClick()
{
    if (!Changed) {
        Close();
        return;
    }
    if (!plat::AskYesNo(QStringLiteral("WARNING"), QStringLiteral("The character has changed. Would you like to save it?"))) {
        Close();
        return;
    }
    const GURPSCharacter c = collect();
    auto failure = gurpscharacterchecks::firstFailure(c, AppFolder, RuleSystem, CharacterName);
    if (!failure) failure = gurpscharacterchecks::sectionFailure(c);
    if (failure) {
        tabGURPSTabSheet->setCurrentWidget(pages[failure->page]);
        plat::ShowMessage(sheets::kError, failure->message);
        return;
    }
    if (!SaveCharacter()) return;
    Close();
}

void TfrmGURPSCharacter::btnGURPSCharacterCancelClick()
{
    Close();
}

// The progress bar is closed here as well, in case it is still open, and the load command is
// enabled again.
void TfrmGURPSCharacter::FormClose()
{
    closeProgress();
    if (Frame) Frame->setCommandEnabled(QStringLiteral("cmdLoadCharacter"), true);
}

// --- The controls as the file's lines ---------------------------------------

namespace {
// The order has to match the section indices 0 to SectionCount − 1: physical, combat, culture,
// possessions, history; PossessionsText must be the fourth.
QList<plat::TMemo*> sectionMemos(const TfrmGURPSCharacter* f)
{
    return {f->memGURPSCharacterPhysicalDescription, f->memGURPSCharacterCombatDescription,
            f->memGURPSCharacterCultureDescription, f->memGURPSCharacterPossessionsDescription,
            f->memGURPSCharacterHistoryDescription};
}
} // namespace

// The file's values are the registered lines from m_binding plus each section memo's lines.
GURPSCharacter TfrmGURPSCharacter::collect() const
{
    GURPSCharacter c;
    c.lines = m_binding.lines();
    const QList<plat::TMemo*> memos = sectionMemos(this);
    for (int s = 0; s < SectionCount; ++s) c.sections[s] = memos.at(s)->Lines();
    return c;
}

// The possessions section goes into its memo line by line as it is; the other sections go through
// lib::setDescription.
void TfrmGURPSCharacter::apply(const GURPSCharacter& c)
{
    m_binding.setLines(c.lines);
    const QList<plat::TMemo*> memos = sectionMemos(this);
    for (int s = 0; s < SectionCount; ++s) {
        if (s == PossessionsText) memos.at(s)->setLines(c.sections[s]);
        else lib::setDescription(memos.at(s), c.sections[s]);
    }
}

void TfrmGURPSCharacter::applyChanges(const GURPSCharacter& before, const GURPSCharacter& after)
{
    for (int n = 1; n <= FixedLines; ++n)
        if (before.line(n) != after.line(n)) sheets::LineBinding::setLine(lineControl(n), after.line(n));
}

// Thin wrappers over the sheets coin-name helpers, so the form's buttons keep their names the same
// way as other sheets.
QString TfrmGURPSCharacter::coinName(const QPushButton* button)
{
    return sheets::coinName(button);
}

void TfrmGURPSCharacter::setCoinName(QPushButton* button, const QString& name)
{
    sheets::setCoinName(button, name);
}

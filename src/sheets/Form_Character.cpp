// The character sheet: its pages, the controls of every file line, opening,
// saving and the recalculations.
#include "sheets/Form_Character.h"
#include "sheets/SheetMessages.h"

#include "library/EquipmentEditor.h"
#include "library/SectionTable.h"
#include "sheets/CharacterChecks.h"
#include "sheets/CoinButtons.h"
#include "sheets/SheetFiles.h"
#include "platform/Errors.h"
#include "platform/FileSystem.h"
#include "platform/Form_ProgressBar.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Picture.h"
#include "platform/Prompts.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QProgressBar>
#include <QTabBar>
#include <QTabWidget>

namespace cf = characterfile;

namespace {
const char* const kCoinCaptions[cf::CoinKinds] = {"Platinum coins", "Gold coins", "Electrum coins", "Silver coins",
                                                  "Copper coins"};
const int kCoinX[cf::CoinKinds] = {8, 110, 212, 314, 416};
} // namespace

// --- Building the window ----------------------------------------------------

TfrmCharacter::TfrmCharacter(QWidget* parent)
    : lib::TRecordEditor(QStringLiteral("frmCharacter"), QStringLiteral("cmdLoadCharacter"),
                         QStringLiteral("character"), parent)
{
    setWindowTitle(QStringLiteral("CHARACTER"));
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(11);
    setFont(f);
    setFixedClientSize(944, 690);

    tabTabSheet = new QTabWidget(this);
    tabTabSheet->setObjectName(QStringLiteral("tabTabSheet"));
    // The page control covers the window except a 36-pixel strip at the bottom, where OK and
    // Cancel sit at y 660.
    tabTabSheet->setGeometry(2, 2, 940, 652);
    // Each page is a TTabSheet so that ChangePageColor can find and colour it; the caption is the
    // tab's text.
    auto page = [this](const char* name, const char* caption) {
        auto* p = new sheets::TTabSheet(QLatin1String(name));
        tabTabSheet->addTab(p, QLatin1String(caption));
        return p;
    };
    pagCharacterPage1 = page("pagCharacterPage1", "1. General");
    pagCharacterPage2 = page("pagCharacterPage2", "2. Combat");
    pagCharacterPage3 = page("pagCharacterPage3", "3. Skills");
    pagCharacterPage41 = page("pagCharacterPage41", "4.1 Equipment");
    pagCharacterPage42 = page("pagCharacterPage42", "4.2 Equipment");
    pagCharacterPage43 = page("pagCharacterPage43", "4.3 Equipment");
    pagCharacterPage51 = page("pagCharacterPage51", "5.1 Magic and Other Powers");
    pagCharacterPage52 = page("pagCharacterPage52", "5.2 Magic and Other Powers");
    pagCharacterPage53 = page("pagCharacterPage53", "5.3 Magic and Other Powers");
    pagCharacterPage6 = page("pagCharacterPage6", "6. History");

    // buildPage5 fills all three magic pages. buildPage6 also collects the five memos into
    // m_memos, so it must run after every page that creates one.
    buildPage1();
    buildPage2();
    buildPage3();
    buildPage41();
    buildPage42();
    buildPage43();
    buildPage5();
    buildPage6();
    buildMenus();
    bindRowEvents();

    btnCharacterOK = new QPushButton(QStringLiteral("OK"), this);
    btnCharacterOK->setObjectName(QStringLiteral("btnCharacterOK"));
    // OK and Cancel are right-aligned below the pages, 80 pixels apart.
    btnCharacterOK->setGeometry(782, 660, 75, 25);
    btnCharacterCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCharacterCancel->setObjectName(QStringLiteral("btnCharacterCancel"));
    btnCharacterCancel->setGeometry(862, 660, 75, 25);
    plat::onClick(btnCharacterOK, [this] { btnCharacterOKClick(); });
    plat::onClick(btnCharacterCancel, [this] { btnCharacterCancelClick(); });

    // Every page's tab shows whole: the tab captions take a smaller font
    // where the window's font would need scroll buttons.
    QFont tabFont = font();
    // Tries 11 down to 8 pixels and keeps the first size at which the tab bar's preferred width
    // fits within the page control less 4 pixels; if none fits, the tabs stay at 8 pixels.
    for (int px = 11; px >= 8; --px) {
        tabFont.setPixelSize(px);
        tabTabSheet->tabBar()->setFont(tabFont);
        if (tabTabSheet->tabBar()->sizeHint().width() <= tabTabSheet->width() - 4) break;
    }

    // A tab switch calls pageShown through plat::guarded, with the new index captured by value.
    connect(tabTabSheet, &QTabWidget::currentChanged, this, [this](int i) { plat::guarded([=, this] { pageShown(i); }); });
}

void TfrmCharacter::registerLine(int line, QWidget* w)
{
    // The control is named after the file line it stores, and m_binding maps that line number to
    // the control for loading and saving.
    w->setObjectName(cf::controlName(line));
    m_binding.bind(line, w);
}

QWidget* TfrmCharacter::lineControl(int n) const
{
    return m_binding.control(n);
}

QWidget* TfrmCharacter::namedControl(const QString& name) const
{
    // The first lookup indexes every named child present at that moment, keeping the first widget
    // found for a repeated name. Later misses fall back to findChild and cache the result, so
    // controls created after the first call are still found.
    if (m_named.isEmpty())
        for (QWidget* w : findChildren<QWidget*>())
            if (!w->objectName().isEmpty() && !m_named.contains(w->objectName())) m_named.insert(w->objectName(), w);
    if (QWidget* w = m_named.value(name)) return w;
    QWidget* w = findChild<QWidget*>(name);
    if (w) m_named.insert(name, w);
    return w;
}

void TfrmCharacter::label(QWidget* parent, const QString& text, int x, int y, int width, QWidget* buddy,
                          Qt::Alignment align)
{
    auto* l = new QLabel(text, parent);
    if (buddy) {
        // A buddy's label takes the buddy's name with its first three characters replaced by
        // "lbl". A label without a buddy stays unnamed.
        l->setObjectName(QStringLiteral("lbl") + buddy->objectName().mid(3));
        l->setBuddy(buddy);
    }
    // Labels are one field high (21 pixels), so they line up with the edits at the same y.
    l->setGeometry(x, y, width, 21);
    l->setAlignment(align);
}

plat::TEdit* TfrmCharacter::edit(QWidget* parent, int line, const QString& text, int x, int y, int labelWidth,
                                 int width)
{
    auto* e = new plat::TEdit(parent);
    registerLine(line, e);
    // The edit starts labelWidth to the right of x, and the label fills that space less a 4-pixel
    // gap. Example: x 268 with labelWidth 78 puts the edit at 346 and a 74-pixel label at 268.
    e->setGeometry(x + labelWidth, y, width, 21);
    // Each edit marks the sheet changed when edited; a caller may replace this handler, as
    // buildPage2 does for the armor fields.
    e->OnChange = [this] { CharacterChange(); };
    // An empty caption makes no label; the experience fields are placed this way and given their
    // own captions.
    if (!text.isEmpty()) label(parent, text, x, y, labelWidth - 4, e, Qt::AlignRight | Qt::AlignVCenter);
    return e;
}

plat::TComboBox* TfrmCharacter::combo(QWidget* parent, int line, const QString& text, const QStringList& items, int x,
                                      int y, int labelWidth, int width)
{
    auto* c = new plat::TComboBox(true, parent);
    registerLine(line, c);
    c->setGeometry(x + labelWidth, y, width, 21);
    c->addItems(items);
    // The text is cleared after the items are added, so a new box shows no entry as chosen until
    // its file line is loaded.
    c->setText(QString());
    c->OnChange = [this] { CharacterChange(); };
    if (!text.isEmpty()) label(parent, text, x, y, labelWidth - 4, c, Qt::AlignRight | Qt::AlignVCenter);
    return c;
}

QGroupBox* TfrmCharacter::group(QWidget* parent, const QString& name, const QString& caption, const QRect& r)
{
    auto* g = new QGroupBox(caption, parent);
    g->setObjectName(name);
    g->setGeometry(r);
    // Every group is kept in GroupBoxes so that ChangePageColor can colour it.
    GroupBoxes << g;
    return g;
}

plat::TMemo* TfrmCharacter::memo(QWidget* parent, const QString& name, const QString& caption, const QRect& r)
{
    auto* m = new plat::TMemo(parent);
    m->setObjectName(name);
    m->setGeometry(r);
    m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m->OnChange = [this] { CharacterChange(); };
    // The memo's caption sits one row (21 pixels) above the memo's top edge and is 300 pixels
    // wide.
    label(parent, caption, r.x(), r.y() - 21, 300, m);
    return m;
}

void TfrmCharacter::buildRows(QWidget* parent, int rows, int perColumn, int y, const std::function<int(int)>& rowLine,
                              const QVector<RowPart>& parts)
{
    // Rows are numbered from 1 and fill the columns top to bottom, perColumn rows each, 32 pixels
    // apart. Example: with perColumn 5, row 7 falls in column 1 at y + 32.
    for (int r = 1; r <= rows; ++r) {
        const int col = (r - 1) / perColumn;
        const int top = y + ((r - 1) % perColumn) * 32;
        for (const RowPart& part : parts) {
            // x holds one entry per column; a column without an entry gets x 0 from
            // QVector::value.
            const int x = part.x.value(col);
            // A part gives either one width for every column or one width per column. Example: the
            // wealth quantity widths {62, 61} give 62 in column 0 and 61 in column 1.
            const int w = part.width.size() > col ? part.width.at(col) : part.width.first();
            // Each part is bound to the row's first line plus the part's offset, so carriedInputs
            // can find it again with the same offsets.
            const int line = rowLine(r) + part.offset;
            QWidget* w0 = nullptr;
            // Kind 'c' makes a check box, 'b' a pick list showing up to 20 items, and any other
            // kind a plain edit.
            if (part.kind == 'c') {
                auto* c = new plat::TCheckBox(QString(), parent);
                c->setGeometry(x, top + 2, w + 4, 19);
                w0 = c;
            } else if (part.kind == 'b') {
                auto* c = new plat::TComboBox(true, parent);
                c->setGeometry(x, top, w, 21);
                c->setMaxVisibleItems(20);
                w0 = c;
            } else {
                auto* e = new plat::TEdit(parent);
                e->setGeometry(x, top, w, 21);
                w0 = e;
            }
            // Row controls are named and bound like fixed lines, but they get no change handler
            // here.
            registerLine(line, w0);
        }
    }
}

void TfrmCharacter::buildPage1()
{
    QWidget* p = pagCharacterPage1;
    imgCharacter = new plat::TPictureBox(p);
    imgCharacter->setObjectName(QStringLiteral("imgCharacter"));
    imgCharacter->setGeometry(8, 8, 250, 250);
    imgCharacter->setToolTip(QStringLiteral("Double-click to choose a picture"));
    plat::onDoubleClick(imgCharacter, [this] { imgCharacterDblClick(); });
    // The picture helper wraps the box; LoadCharacter loads through it and SaveCharacter takes the
    // picture to write from it.
    m_picture = sheets::SheetPicture(imgCharacter);

    // The first field column of page 1 sits right of the 250-pixel picture, with rows 25 pixels
    // apart from y 8.
    const int x1 = 268, lw1 = 78, w1 = 196;
    edtCharacterName = edit(p, cf::Name, QStringLiteral("Name:"), x1, 8, lw1, w1);
    edit(p, cf::Race, QStringLiteral("Race:"), x1, 33, lw1, w1);
    edit(p, cf::Class, QStringLiteral("Class:"), x1, 58, lw1, w1);
    edtCharacterLevel = edit(p, cf::Level, QStringLiteral("Level:"), x1, 83, lw1, 60);
    combo(p, cf::Gender, QStringLiteral("Gender:"), charcheck::genders(), x1, 108, lw1, 120);
    edit(p, cf::Age, QStringLiteral("Age:"), x1, 133, lw1, 60);
    combo(p, cf::Alignment, QStringLiteral("Alignment:"), charcheck::alignments(), x1, 158, lw1, 140);
    combo(p, cf::Size, QStringLiteral("Size:"), charcheck::sizes(), x1, 183, lw1, 140);
    edit(p, cf::Dimensions, QStringLiteral("Dimensions:"), x1, 208, lw1, w1);
    edit(p, cf::Weight, QStringLiteral("Weight:"), x1, 233, lw1, 60);

    const int x2 = 574, lw2 = 92;
    edit(p, cf::TotalLife, QStringLiteral("Total life:"), x2, 8, lw2, 60);
    edit(p, cf::CurrentLife, QStringLiteral("Current life:"), x2, 33, lw2, 60);
    edit(p, cf::StunDamage, QStringLiteral("Stun damage:"), x2, 58, lw2, 60);
    edit(p, cf::Fame, QStringLiteral("Fame:"), x2, 83, lw2, 60);
    // The two experience edits have no side labels: one caption above them both, and a "/" between
    // total and next-level points.
    auto* exp = edit(p, cf::Experience, QString(), x2, 133, 0, 120);
    label(p, QStringLiteral("Experience points (total / next level):"), x2, 110, 300, exp);
    label(p, QStringLiteral("/"), x2 + 124, 133, 10);
    edit(p, cf::NextLevelExperience, QString(), x2 + 136, 133, 0, 120);

    // Abilities: value and bonus or penalty.
    QGroupBox* ab = group(p, QStringLiteral("grpCharacterAbilities"), QStringLiteral("Abilities"), {8, 268, 250, 220});
    label(ab, QStringLiteral("Value"), 110, 16, 60, nullptr, Qt::AlignCenter);
    label(ab, QStringLiteral("+ / -"), 176, 16, 60, nullptr, Qt::AlignCenter);
    const char* const abilities[] = {"Strength:", "Dexterity:", "Constitution:", "Intelligence:",
                                     "Wisdom:",   "Charisma:",  "Aim:"};
    // Each ability takes two file lines from cf::Strength, its value and then its bonus or
    // penalty. Example: Dexterity (a = 1) has its value on Strength+2 and its modifier on
    // Strength+3, at y 63.
    for (int a = 0; a < 7; ++a) {
        const int y = 38 + a * 25;
        edit(ab, cf::Strength + 2 * a, QLatin1String(abilities[a]), 8, y, 102, 60);
        edit(ab, cf::Strength + 2 * a + 1, QString(), 176, y, 0, 60);
    }

    QGroupBox* mv = group(p, QStringLiteral("grpCharacterMovement"), QStringLiteral("Movement rate"), {268, 268, 330, 220});
    edit(mv, cf::MovementGround, QStringLiteral("Ground:"), 8, 24, 66, 56);
    edit(mv, cf::MovementWater, QStringLiteral("Water:"), 8, 54, 66, 56);
    // The class boxes list sectiontable::classLetters and share the rows of the water and air
    // rates.
    cmbCharacterMovementWaterClass = combo(mv, cf::MovementWaterClass, QStringLiteral("Maneuverability class:"),
                                           sectiontable::classLetters(), 134, 54, 136, 48);
    edit(mv, cf::MovementAir, QStringLiteral("Air:"), 8, 84, 66, 56);
    cmbCharacterMovementAirClass = combo(mv, cf::MovementAirClass, QStringLiteral("Maneuverability class:"),
                                         sectiontable::classLetters(), 134, 84, 136, 48);
    edit(mv, cf::MovementClimb, QStringLiteral("Climb:"), 8, 114, 66, 56);
    edit(mv, cf::MovementBurrow, QStringLiteral("Burrow:"), 8, 144, 66, 56);
    edit(mv, cf::MovementPhasing, QStringLiteral("Phasing:"), 8, 174, 66, 56);
    cmbCharacterMovementWaterClass->setToolTip(QStringLiteral("Double-click to open the water maneuverability class table"));
    cmbCharacterMovementAirClass->setToolTip(QStringLiteral("Double-click to open the air maneuverability class table"));
    // A double-click on a class box runs its handler for the maneuverability class table.
    plat::onDoubleClick(cmbCharacterMovementWaterClass, [this] { cmbCharacterMovementWaterClassDblClick(); });
    plat::onDoubleClick(cmbCharacterMovementAirClass, [this] { cmbCharacterMovementAirClassDblClick(); });

    QGroupBox* se = group(p, QStringLiteral("grpCharacterSenses"), QStringLiteral("Senses"), {608, 268, 320, 220});
    const char* const senses[] = {"Vision:", "Hearing:", "Smell:", "6th sense:", "Precognition:"};
    // The five senses take consecutive lines from cf::Vision, in rows 30 pixels apart.
    for (int s = 0; s < 5; ++s) edit(se, cf::Vision + s, QLatin1String(senses[s]), 8, 24 + s * 30, 100, 60);

    memCharacterPhysicalDescription = memo(p, QStringLiteral("memCharacterPhysicalDescription"),
                                           QStringLiteral("Physical description:"), {8, 514, 920, 104});
}

void TfrmCharacter::buildPage2()
{
    QWidget* p = pagCharacterPage2;
    const int lw = 104, w = 60;
    edtCharacterBaseArmorClass = edit(p, cf::BaseArmorClass, QStringLiteral("Base armor:"), 4, 8, lw, w);
    edtCharacterArmorClassModifier = edit(p, cf::ArmorClassModifier, QStringLiteral("Armor mod.:"), 4, 33, lw, w);
    edtCharacterModifiedArmorClass = edit(p, cf::ModifiedArmorClass, QStringLiteral("Final armor:"), 4, 58, lw, w);
    // Final armor is read-only; RecalculateArmorClass writes it from carriedInputs.
    edtCharacterModifiedArmorClass->setReadOnly(true);
    edit(p, cf::Initiative, QStringLiteral("Initiative:"), 4, 83, lw, w);
    edit(p, cf::InitiativeModifier, QStringLiteral("Initiative mod.:"), 4, 108, lw, w);
    edit(p, cf::Attacks, QString::fromUtf8("N° attacks:"), 4, 133, lw, w);
    const int x2 = 190, lw2 = 120;
    // These five fields start at "0" on the built sheet; a loaded file's lines replace that.
    edit(p, cf::MeleeModifier, QStringLiteral("Melee attack mod.:"), x2, 8, lw2, w)->setText(QStringLiteral("0"));
    edit(p, cf::RangedModifier, QStringLiteral("Ranged attack mod.:"), x2, 33, lw2, w)->setText(QStringLiteral("0"));
    edit(p, cf::TotalShieldPoints, QStringLiteral("Tot. shield pts.:"), x2, 58, lw2, w)->setText(QStringLiteral("0"));
    edit(p, cf::CurrentShieldPoints, QStringLiteral("Curr. shield pts.:"), x2, 83, lw2, w)->setText(QStringLiteral("0"));
    edit(p, cf::ShieldRegeneration, QStringLiteral("Shield regen.:"), x2, 108, lw2, w)->setText(QStringLiteral("0"));
    // These replace the CharacterChange handler set by edit(). A change to base or modifier
    // recalculates the final armor, and marks the sheet changed only while ArmorClassRecalcEnabled
    // is set.
    edtCharacterBaseArmorClass->OnChange = [this] { edtCharacterBaseArmorClassChange(); };
    edtCharacterArmorClassModifier->OnChange = [this] { edtCharacterArmorClassModifierChange(); };

    QGroupBox* sv = group(p, QStringLiteral("grpCharacterSaves"), QStringLiteral("Saves"), {400, 4, 528, 154});
    const char* const saves[] = {"Reflex:", "Will:", "Fortitude:", "Danger:", "Alteration:", "Disease:", "Mental:", "Magic:"};
    // Eight saves in two columns of four, 250 pixels apart. Example: s = 5 (Alteration) lands in
    // column 1 at x 258, y 54.
    for (int s = 0; s < 8; ++s)
        edit(sv, cf::SaveReflex + s, QLatin1String(saves[s]), 8 + (s / 4) * 250, 22 + (s % 4) * 32, 90, 60);

    QGroupBox* wp = group(p, QStringLiteral("grpCharacterWeaponProficiencies"), QStringLiteral("Weapon proficiencies"),
                          {4, 166, 924, 186});
    // The proficiency boxes run five per column, in columns at x 8, 238 and 470, each 210 pixels
    // wide.
    buildRows(wp, cf::ProficiencyRows, 5, 24, [](int r) { return cf::proficiencyLine(r); },
              {{'b', 0, {8, 238, 470}, {210}}});

    edit(p, cf::SpecialAttacks, QStringLiteral("Special attacks:"), 4, 362, 110, 814);
    edit(p, cf::SpecialDefenses, QStringLiteral("Special defenses:"), 4, 388, 110, 814);
    memCharacterCombatDescription = memo(p, QStringLiteral("memCharacterCombatDescription"), QStringLiteral("Combat notes:"),
                                         {8, 434, 920, 184});
}

void TfrmCharacter::buildPage3()
{
    QWidget* p = pagCharacterPage3;
    // The headers repeat over both skill columns, 476 pixels apart.
    for (int col = 0; col < 2; ++col) {
        const int dx = col * 476;
        label(p, QStringLiteral("Skill:"), 3 + dx, 0, 100);
        label(p, QStringLiteral("Points:"), 214 + dx, 0, 44);
        label(p, QStringLiteral("Notes:"), 264 + dx, 0, 100);
    }
    // Each skill row has a name box, a points edit on the next line and a notes edit on the line
    // after that, with ten rows per column in two columns.
    buildRows(p, cf::SkillRows, 10, 18, [](int r) { return cf::skillRowLine(r); },
              {{'b', 0, {3, 479}, {200}}, {'e', 1, {218, 694}, {31}}, {'e', 2, {264, 740}, {191}}});
    edit(p, cf::Languages, QStringLiteral("Languages spoken:"), 3, 344, 112, 816);
    memCharacterCultureDescription = memo(p, QStringLiteral("memCharacterCultureDescription"),
                                          QStringLiteral("Culture (skills and knwoledges):"), {3, 392, 928, 226});
}

namespace {
// The carried families with an in-use box share one grid.
QVector<int> carriedX(int part)
{
    // Rows are the four parts of a carried row (in-use box, name, quantity, notes); columns are
    // the two row columns, 472 pixels apart. part must be 0 to 3.
    static const int xs[4][2] = {{12, 484}, {54, 526}, {242, 714}, {280, 752}};
    return {xs[part][0], xs[part][1]};
}
} // namespace

void TfrmCharacter::buildPage41()
{
    QWidget* p = pagCharacterPage41;
    edit(p, cf::MaxCarriableWeight, QStringLiteral("Max. carriable weight:"), 4, 6, 136, 70);
    edtCharacterCarriedWeight = edit(p, cf::CarriedWeight, QStringLiteral("Carried weight:"), 220, 6, 100, 70);
    // Carried weight is read-only; RecalculateWeight fills it.
    edtCharacterCarriedWeight->setReadOnly(true);
    edit(p, cf::MovementModifier, QStringLiteral("Movement mod.:"), 400, 6, 100, 60);
    edit(p, cf::TotalEnergy, QStringLiteral("Total energy:"), 4, 32, 136, 70);
    edit(p, cf::CurrentEnergy, QStringLiteral("Current energy:"), 220, 32, 100, 70);
    edit(p, cf::EnergyRegeneration, QStringLiteral("Energy regeneration:"), 400, 32, 132, 60);

    auto carriedFamily = [&](const char* name, const char* caption, int y, int rows, int perColumn, int (*rowLine)(int)) {
        // The height 42 + (perColumn − 1) × 32 + 30 fits the header and perColumn rows. Seven rows
        // give 264, so the armors group at y 60 ends at 324, above the weapons group at 338.
        QGroupBox* g = group(p, QLatin1String(name), QLatin1String(caption), {2, y, 928, 42 + (perColumn - 1) * 32 + 30});
        for (int col = 0; col < 2; ++col) {
            const int dx = col * 472;
            label(g, QStringLiteral("In use:"), 4 + dx, 20, 44);
            label(g, QStringLiteral("Equipment:"), 54 + dx, 20, 100);
            label(g, QStringLiteral("Qty:"), 242 + dx, 20, 36);
            label(g, QStringLiteral("Notes:"), 280 + dx, 20, 100);
        }
        // The offsets come from cf, and carriedInputs reads these same offsets back.
        buildRows(g, rows, perColumn, 42, rowLine,
                  {{'c', cf::InUseOffset, carriedX(0), {13}},
                   {'b', cf::NameOffset, carriedX(1), {181}},
                   {'e', cf::QuantityOffset, carriedX(2), {31}},
                   {'e', cf::NotesOffset, carriedX(3), {169}}});
        return g;
    };
    carriedFamily("grpCharacterEquipmentArmors", "Armors, shields and protections (affects carried weight)", 60,
                  cf::ArmorRows, 7, [](int r) { return cf::armorRowLine(r); });
    carriedFamily("grpCharacterEquipmentWeapons", "Weapons (affects carried weight)", 338, cf::WeaponRows, 7,
                  [](int r) { return cf::weaponRowLine(r); });
}

void TfrmCharacter::buildCoins(QWidget* parent, bool carried)
{
    for (int k = 1; k <= cf::CoinKinds; ++k) {
        // Each coin kind owns two lines: the button on line, and the amount in the spin edit on
        // line + 1.
        const int line = carried ? cf::carriedCoinLine(k) : cf::uncarriedCoinLine(k);
        auto* b = new QPushButton(parent);
        sheets::setCoinName(b, QLatin1String(kCoinCaptions[k - 1]));
        registerLine(line, b);
        b->setGeometry(kCoinX[k - 1], 21, 85, 22);
        auto* s = new plat::TSpinEdit(parent);
        registerLine(line + 1, s);
        s->setGeometry(kCoinX[k - 1], 44, 85, 22);
        fitCaption(b);
        // A click on a coin button goes to ChangeWealthButtons. Carried amounts recalculate the
        // weight, while uncarried amounts only mark the sheet changed.
        plat::onClick(b, [this, b] { ChangeWealthButtons(b); });
        if (carried) s->OnChange = [this, s] { CarriedCoinsChanged(s); };
        else s->OnChange = [this, s] { UncarriedCoinsChanged(s); };
    }
}

void TfrmCharacter::fitCaption(QPushButton* b)
{
    // A coin name as long as "Electrum coins" takes a smaller font rather than being cut.
    QFont f = font();
    // Tries 11 down to 8 pixels, keeping the first size at which the coin name fits the button
    // less 10 pixels; otherwise 8 pixels.
    for (int px = 11; px >= 8; --px) {
        f.setPixelSize(px);
        if (QFontMetrics(f).horizontalAdvance(sheets::coinName(b)) <= b->width() - 10) break;
    }
    b->setFont(f);
}

void TfrmCharacter::buildPage42()
{
    QWidget* p = pagCharacterPage42;
    QGroupBox* w = group(p, QStringLiteral("grpCharacterEquipmentWealth"),
                         QStringLiteral("Wealth and money (affects carried weight)"), {2, 4, 928, 196});
    // Carried coins go here; the uncarried coins are on page 4.3.
    buildCoins(w, true);
    // This field is the weight of one coin; carriedInputs passes it on as coinWeight.
    edtCharacterEquipmentWealthWeight = edit(w, cf::CoinWeight, QString(), 632, 44, 0, 46);
    label(w, QStringLiteral("Weight of single unit:"), 520, 21, 158, edtCharacterEquipmentWealthWeight,
          Qt::AlignRight | Qt::AlignVCenter);
    for (int col = 0; col < 2; ++col) {
        const int dx = col * 472;
        label(w, QStringLiteral("Equipment:"), 8 + dx, 76, 100);
        label(w, QStringLiteral("Qty:"), 212 + dx, 76, 60);
        label(w, QStringLiteral("Notes:"), 280 + dx, 76, 100);
    }
    // Wealth rows have no in-use box: name, quantity and notes sit at offsets 0, 1 and 2, three
    // rows per column.
    buildRows(w, cf::WealthRows, 3, 98, [](int r) { return cf::wealthRowLine(r); },
              {{'b', 0, {8, 480}, {198}}, {'e', 1, {212, 684}, {62, 61}}, {'e', 2, {280, 752}, {169}}});

    QGroupBox* o = group(p, QStringLiteral("grpCharacterEquipmentOther"),
                         QStringLiteral("Other equipment (affects carried weight)"), {2, 206, 928, 42 + 10 * 32 + 30});
    for (int col = 0; col < 2; ++col) {
        const int dx = col * 472;
        label(o, QStringLiteral("In use:"), 4 + dx, 20, 44);
        label(o, QStringLiteral("Equipment:"), 54 + dx, 20, 100);
        label(o, QStringLiteral("Qty:"), 242 + dx, 20, 36);
        label(o, QStringLiteral("Notes:"), 280 + dx, 20, 100);
    }
    // Other equipment shares the carriedX grid and offsets with armors and weapons, so
    // carriedInputs reads all three families the same way.
    buildRows(o, cf::OtherRows, 11, 42, [](int r) { return cf::otherRowLine(r); },
              {{'c', cf::InUseOffset, carriedX(0), {13}},
               {'b', cf::NameOffset, carriedX(1), {181}},
               {'e', cf::QuantityOffset, carriedX(2), {31}},
               {'e', cf::NotesOffset, carriedX(3), {169}}});
}

void TfrmCharacter::buildPage43()
{
    QWidget* p = pagCharacterPage43;
    QGroupBox* g = group(p, QStringLiteral("grpCharacterEquipmentOtherPossessions"),
                         QStringLiteral("Other possessions not carried (does not affect carried weight)"),
                         {2, 4, 928, 98 + 9 * 32 + 30});
    // These spin edits go to UncarriedCoinsChanged, which never recalculates the weight.
    buildCoins(g, false);
    for (int col = 0; col < 2; ++col) {
        const int dx = col * 472;
        label(g, QStringLiteral("Equipment:"), 8 + dx, 76, 100);
        label(g, QStringLiteral("Qty:"), 218 + dx, 76, 54);
        label(g, QStringLiteral("Notes:"), 280 + dx, 76, 100);
    }
    // carriedInputs reads no possession row, so these rows never change the carried weight.
    buildRows(g, cf::PossessionRows, 10, 98, [](int r) { return cf::possessionRowLine(r); },
              {{'b', 0, {8, 480}, {202}}, {'e', 1, {218, 690}, {54}}, {'e', 2, {280, 752}, {169}}});
    memCharacterPossessionsDescription = memo(p, QStringLiteral("memCharacterPossessionsDescription"),
                                              QStringLiteral("Possessions:"), {2, 444, 928, 174});
}

void TfrmCharacter::buildPage5()
{
    QWidget* p = pagCharacterPage51;
    // The class list starts empty; PreMDI refills it on every open with the folder names under
    // Spells in the data folder.
    cmbCharacterClass = combo(p, cf::SpellClass, QStringLiteral("Class type:"), {}, 4, 4, 80, 180);
    btnCharacterRefreshSpellList = new QPushButton(QStringLiteral("Refresh"), p);
    btnCharacterRefreshSpellList->setObjectName(QStringLiteral("btnCharacterRefreshSpellList"));
    btnCharacterRefreshSpellList->setGeometry(270, 3, 75, 23);
    plat::onClick(btnCharacterRefreshSpellList, [this] { btnCharacterRefreshSpellListClick(); });
    edit(p, cf::School, QStringLiteral("School:"), 360, 4, 60, 200);
    edit(p, cf::QiPoints, QStringLiteral("Qi points:"), 4, 29, 80, 50);
    edit(p, cf::PsyonicPoints, QStringLiteral("Psyonic points:"), 140, 29, 100, 50);
    edit(p, cf::MagicResistance, QStringLiteral("Magic resistance:"), 300, 29, 120, 50);
    edit(p, cf::PsyonicResistance, QStringLiteral("Psyonic resistance:"), 480, 29, 124, 50);

    const char* const captions[] = {"1st level", "2nd level", "3rd level", "4th level", "5th level",
                                    "6th level", "7th level", "8th level", "9th level", "10th level"};
    // Each level group holds SpellRowsPerLevel rows, eight per column in two columns. A row is a
    // short edit at offset 0 and a spell box at offset 1 of cf::spellRowLine(level, r). The height
    // is 24 + 7 × 32 + 30 = 278.
    auto levelGroup = [&](QWidget* page, int level, int x, int y) {
        QGroupBox* g = group(page, QStringLiteral("grpCharacter%1Level").arg(level), QLatin1String(captions[level - 1]),
                             {x, y, 462, 24 + 7 * 32 + 30});
        buildRows(g, cf::SpellRowsPerLevel, 8, 24, [level](int r) { return cf::spellRowLine(level, r); },
                  {{'e', 0, {8, 241}, {22}}, {'b', 1, {36, 269}, {184}}});
    };
    // Levels 1 to 4 go on page 5.1, 5 to 8 on page 5.2, and 9 and 10 on page 5.3.
    levelGroup(p, 1, 2, 54);
    levelGroup(p, 2, 468, 54);
    levelGroup(p, 3, 2, 336);
    levelGroup(p, 4, 468, 336);
    levelGroup(pagCharacterPage52, 5, 2, 4);
    levelGroup(pagCharacterPage52, 6, 468, 4);
    levelGroup(pagCharacterPage52, 7, 2, 286);
    levelGroup(pagCharacterPage52, 8, 468, 286);
    levelGroup(pagCharacterPage53, 9, 2, 4);
    levelGroup(pagCharacterPage53, 10, 468, 4);
    QGroupBox* im = group(pagCharacterPage53, QStringLiteral("grpCharacterImmortalLevel"), QStringLiteral("Immortal level"),
                          {2, 286, 928, 24 + 7 * 32 + 30});
    // The immortal rows use four columns of eight rows each.
    buildRows(im, cf::ImmortalRows, 8, 24, [](int r) { return cf::immortalRowLine(r); },
              {{'e', 0, {8, 241, 475, 708}, {22}}, {'b', 1, {36, 269, 503, 736}, {184}}});
}

void TfrmCharacter::buildPage6()
{
    memCharacterHistoryDescription = memo(pagCharacterPage6, QStringLiteral("memCharacterHistoryDescription"),
                                          QStringLiteral("History:"), {4, 24, 924, 594});
    // The order matters: m_memos[s] is description section s in LoadCharacter, currentRecord and
    // Validate, and Validate's names list follows this same order.
    m_memos = {memCharacterPhysicalDescription, memCharacterCombatDescription, memCharacterCultureDescription,
               memCharacterPossessionsDescription, memCharacterHistoryDescription};
}

// --- Opening ----------------------------------------------------------------

void TfrmCharacter::showProgress(int steps)
{
    // Each progress helper does nothing when the frame has no progress window.
    if (TfrmProgressBar* bar = plat::progressWindow(this)) {
        bar->setWindowTitle(QStringLiteral("PLEASE WAIT WHILE DATA LOADS..."));
        // The range runs from 1 to steps; each stepProgress advances it by one.
        bar->barProgress->setRange(1, steps);
        bar->Show();
    }
}

void TfrmCharacter::stepProgress()
{
    if (TfrmProgressBar* bar = plat::progressWindow(this)) bar->Step();
}

void TfrmCharacter::closeProgress()
{
    if (TfrmProgressBar* bar = plat::progressWindow(this)) bar->Close();
}

bool TfrmCharacter::PreMDI()
{
    // Both recalculations are off while the file fills the controls, and come back on only after a
    // successful open.
    WeightRecalcEnabled = false;
    ArmorClassRecalcEnabled = false;
    TfrmProgressBar* bar = plat::progressWindow(this);
    if (bar) {
        bar->setWindowTitle(QStringLiteral("PLEASE WAIT: INITIALIZING CHARACTER..."));
        // There are three steps: the spell classes listed, the file read, and a final step after
        // the pages are coloured.
        bar->barProgress->setRange(1, 3);
        bar->Show();
    }
    cf::LoadResult loaded;
    auto load = [&] {
        cmbCharacterClass->clearItems();
        const QStringList classes = plat::listFolders(plat::path(dataFolder(), QStringLiteral("Spells")));
        cmbCharacterClass->addItems(classes);
        if (bar) bar->Step();
        // An empty path means the name cannot form a file name, so the load stops with that error.
        m_openedPath = cf::filePath(AppFolder, RuleSystem, CharacterName);
        if (m_openedPath.isEmpty()) {
            loaded.error = QStringLiteral("\"%1\" cannot be the name of a character file.").arg(CharacterName);
            return;
        }
        // The whole file is read and checked before anything is shown.
        loaded = cf::load(m_openedPath);
        // Controls are filled only when the whole file has read and checked without error.
        if (loaded.ok) LoadCharacter(loaded.file);
        if (bar) bar->Step();
    };
    preMDI(QStringLiteral("CHARACTER - ") + CharacterName, load, edtCharacterName);
    // On failure, the progress window closes before the message is shown, and the sheet closes
    // itself.
    if (!loaded.ok) {
        if (bar) bar->Close();
        plat::ShowMessage(sheets::kError, QStringLiteral("The character could not be opened: ") + loaded.error);
        Close();
        return false;
    }
    // Every lazily filled page fills its lists again the first time it is shown after this open.
    PageFilled.fill(false);
    ChangePageColor();
    if (bar) {
        bar->Step();
        bar->Close();
    }
    WeightRecalcEnabled = true;
    ArmorClassRecalcEnabled = true;
    // Runs after the recalculation flags are back on; the play values replace the loaded level,
    // experience, life, stun, initiative modifier and shield fields.
    UpdateCharacterForm();
    return true;
}

void TfrmCharacter::LoadCharacter(const cf::CharacterFile& file)
{
    // setLines puts each file line into the control bound to that line.
    m_binding.setLines(file.lines);
    // A coin name as long as "Electrum coins" takes a smaller font.
    for (int k = 1; k <= cf::CoinKinds; ++k)
        for (int line : {cf::carriedCoinLine(k), cf::uncarriedCoinLine(k)})
            fitCaption(static_cast<QPushButton*>(lineControl(line)));
    // Section s goes into m_memos[s], so SectionCount must match the five memos collected in
    // buildPage6.
    for (int s = 0; s < cf::SectionCount; ++s) lib::setDescription(m_memos[s], file.sections[s]);
    // A character without a picture shows the placeholder picture.
    m_picture.load(cf::picturePath(AppFolder, RuleSystem, CharacterName), sheets::placeholderPicture());
}

cf::CharacterFile TfrmCharacter::currentRecord() const
{
    cf::CharacterFile f;
    // m_binding.lines() reads every bound control back into file lines, the reverse of setLines in
    // LoadCharacter.
    f.lines = m_binding.lines();
    // Descriptions are stored as the lines the user wrote, however the box wraps them.
    for (int s = 0; s < cf::SectionCount; ++s) f.sections[s] = m_memos[s]->Lines();
    return f;
}

void TfrmCharacter::UpdateCharacterForm()
{
    // PlayValues is optional; without it, the fields keep the file's values.
    if (!PlayValues) return;
    auto put = [this](int line, int value) {
        // The cast needs each of these lines to be bound to an edit, as pages 1 and 2 build them.
        static_cast<plat::TEdit*>(lineControl(line))->setText(QString::number(value));
    };
    // Each entry writes the same nine fields, so when there are several entries, the last one's
    // values stay.
    for (const sheets::PlayValues& v : PlayValues(CharacterName)) {
        put(cf::Level, v.level);
        put(cf::Experience, v.experience);
        put(cf::NextLevelExperience, v.nextLevelExperience);
        put(cf::TotalLife, v.totalLife);
        put(cf::CurrentLife, v.currentLife);
        put(cf::StunDamage, v.stun);
        put(cf::InitiativeModifier, v.initiativeModifier);
        put(cf::TotalShieldPoints, v.totalShield);
        put(cf::CurrentShieldPoints, v.currentShield);
    }
}

void TfrmCharacter::ChangePageColor()
{
    // Only pages that are TTabSheets take the colour; every group in GroupBoxes is coloured the
    // same.
    for (int i = 0; i < tabTabSheet->count(); ++i)
        if (auto* page = dynamic_cast<sheets::TTabSheet*>(tabTabSheet->widget(i))) page->setColor(plat::clSilver);
    for (QGroupBox* g : GroupBoxes) sheets::setGroupBoxColor(g, plat::clSilver);
}

void TfrmCharacter::FormClose()
{
    // The menu entry comes back when the last character sheet closes.
    if (Frame)
        for (plat::TMdiChild* c : Frame->childForms())
            if (c != this && dynamic_cast<TfrmCharacter*>(c)) return;
    lib::TRecordEditor::FormClose();
}

bool TfrmCharacter::NameValidity(const QString& name)
{
    return charcheck::NameValidity(name);
}

// --- Saving -----------------------------------------------------------------

void TfrmCharacter::Validate(lib::RecordChecks& checks)
{
    const cf::CharacterFile record = currentRecord();
    // Only the first failing field is reported, against its line's control, and the description
    // check then does not run.
    if (const auto failure = charcheck::firstFailure(record, charcheck::fileExistence(AppFolder, RuleSystem), CharacterName)) {
        checks.check(true, failure->message, lineControl(failure->line));
        return;
    }
    // Only the first clashing section is reported; its index selects both the description's name
    // and the memo to point at.
    const cf::MarkerClash clash = cf::markerInSections(record);
    if (clash.section >= 0) {
        static const char* const names[] = {"physical description", "combat notes", "culture", "possessions", "history"};
        checks.check(true,
                     QStringLiteral("The %1 hold the line \"%2\", which the character file uses to mark a section. "
                                    "Please change that line.")
                         .arg(QLatin1String(names[clash.section]), clash.marker),
                     m_memos[clash.section]);
    }
}

bool TfrmCharacter::SaveCharacter()
{
    const cf::CharacterFile record = currentRecord();
    // The file is saved under the name field's current text, which may differ from the name the
    // sheet was opened with.
    const QString name = record.line(cf::Name);
    const QString target = cf::filePath(AppFolder, RuleSystem, name);
    const QString picture = cf::picturePath(AppFolder, RuleSystem, name);
    // Both the file path and the picture path must form; an empty one means the name breaks the
    // name rule.
    if (target.isEmpty() || picture.isEmpty()) {
        plat::ShowMessage(sheets::kError, lib::nameRuleMessage(QStringLiteral("Character name")));
        return false;
    }
    // A save never replaces another character's file.
    if (lib::refuseOtherRecord(target, m_openedPath, QStringLiteral("character"), name)) return false;

    // The file lines and the picture are written together; m_openedPath tells the writer which
    // file this sheet opened.
    return sheets::writeRecordAndPicture(m_openedPath, target, record.toLines(), picture, m_picture.toSave());
}

// --- Recalculations ---------------------------------------------------------

carried::Inputs TfrmCharacter::carriedInputs() const
{
    carried::Inputs in;
    // With an in-use box, the name sits at NameOffset; otherwise it is the row's first line. The
    // quantity is always the line after the name, and inUse stays false for rows without a box.
    auto rows = [this](int count, int (*rowLine)(int), bool hasInUse) {
        QVector<carried::Row> out;
        for (int r = 1; r <= count; ++r) {
            const int first = rowLine(r);
            carried::Row row;
            const int nameLine = hasInUse ? first + cf::NameOffset : first;
            row.name = static_cast<plat::TComboBox*>(lineControl(nameLine))->Text();
            row.quantity = static_cast<plat::TEdit*>(lineControl(nameLine + 1))->text();
            row.inUse = hasInUse && static_cast<plat::TCheckBox*>(lineControl(first))->isChecked();
            out << row;
        }
        return out;
    };
    in.armor = rows(cf::ArmorRows, [](int r) { return cf::armorRowLine(r); }, true);
    in.weapons = rows(cf::WeaponRows, [](int r) { return cf::weaponRowLine(r); }, true);
    in.wealth = rows(cf::WealthRows, [](int r) { return cf::wealthRowLine(r); }, false);
    in.other = rows(cf::OtherRows, [](int r) { return cf::otherRowLine(r); }, true);
    in.coinWeight = edtCharacterEquipmentWealthWeight->text();
    for (int k = 1; k <= cf::CoinKinds; ++k)
        in.coins[k - 1] = static_cast<plat::TSpinEdit*>(lineControl(cf::carriedCoinLine(k) + 1))->Value();
    in.baseArmorClass = edtCharacterBaseArmorClass->text();
    in.armorClassModifier = edtCharacterArmorClassModifier->text();
    return in;
}

void TfrmCharacter::RecalculateWeight()
{
    // The total comes from carried::carriedWeight using the rule system's file lookup; it is shown
    // through FloatToStr and the sheet is marked changed.
    const double total = carried::carriedWeight(carriedInputs(), carried::fileLookup(AppFolder, RuleSystem));
    edtCharacterCarriedWeight->setText(plat::FloatToStr(total));
    markChanged();
}

void TfrmCharacter::RecalculateArmorClass()
{
    const auto ac = carried::finalArmorClass(carriedInputs(), carried::fileLookup(AppFolder, RuleSystem));
    // A base or modifier that is not a whole number leaves the last result.
    if (ac) edtCharacterModifiedArmorClass->setText(QString::number(*ac));
    markChanged();
}

void TfrmCharacter::CarriedEquipmentChange()
{
    // Each recalculation runs only when its flag is set, so neither runs while PreMDI is loading
    // the file.
    if (WeightRecalcEnabled) {
        RecalculateWeight();
        markChanged();
    }
    if (ArmorClassRecalcEnabled) {
        RecalculateArmorClass();
        markChanged();
    }
}

void TfrmCharacter::CarriedCoinsChanged(plat::TSpinEdit* sender)
{
    // A negative amount is raised to 0 before the weight is recalculated.
    if (sender->Value() < 0) sender->setValue(0);
    if (WeightRecalcEnabled) RecalculateWeight();
    markChanged();
}

void TfrmCharacter::UncarriedCoinsChanged(plat::TSpinEdit* sender)
{
    // Uncarried amounts are clamped the same way, but only mark the sheet changed; the carried
    // weight is untouched.
    if (sender->Value() < 0) sender->setValue(0);
    markChanged();
}

void TfrmCharacter::edtCharacterBaseArmorClassChange()
{
    // While loading, this returns before anything is recalculated or marked changed.
    if (!ArmorClassRecalcEnabled) return;
    RecalculateArmorClass();
    markChanged();
}

void TfrmCharacter::edtCharacterArmorClassModifierChange()
{
    if (!ArmorClassRecalcEnabled) return;
    RecalculateArmorClass();
    markChanged();
}

// The group window's member panels: building a panel, filling it from its
// member's record, the number edits that write the record at once, the key
// filters and the record sheet opened from a member's picture.
#include "play/Form_Group.h"
#include "game/CurrentGame.h"
#include "game/MemberFill.h"
#include "platform/WindowHelpers.h"
#include "platform/FileSystem.h"
#include "platform/Numbers.h"
#include "platform/Picture.h"
#include "platform/Prompts.h"
#include "play/DialogControls.h"
#include "play/GroupGlyphs.h"
#include "play/GroupRules.h"
#include "play/GroupWidgets.h"
#include "play/GroupWindowHost.h"
#include "play/LocationMapView.h"

#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QScrollArea>
#include <QStyle>
#include <QToolButton>

#include <algorithm>
#include <cmath>

using groupglyphs::Glyph;
using groupglyphs::glyphButton;

namespace {

// Component-name prefixes the handlers cut from their sender's name.
const QString kImage = QStringLiteral("imgMember");
// buildMemberPanel names each member control by one of these prefixes followed by the member's
// index, so "edtMemberTotalLife3" belongs to member 3; memberOf hands the same prefix to
// indexAfterPrefix to get that index back.
const QString kTotalLife = QStringLiteral("edtMemberTotalLife");
const QString kCurrentLife = QStringLiteral("edtMemberCurrentLife");
const QString kStun = QStringLiteral("edtMemberStunDamage");
const QString kInitiativeModifier = QStringLiteral("edtMemberInitiativeModifier");
const QString kForcedRate = QStringLiteral("edtMemberForcedMovementRate");

// A label of a panel, fitted to the room its column leaves.
QLabel* panelLabel(QWidget* panel, const QString& name, const QString& text, int x, int y, int room)
{
    // The label is parented to the panel, so it is deleted along with the panel.
    auto* l = new QLabel(text, panel);
    l->setObjectName(name);
    l->move(x, y);
    groupwidgets::fitLabel(l, room);
    return l;
}

// Every panel edit is 21 pixels tall; only its place, width and read-only state vary.
plat::TEdit* panelEdit(QWidget* panel, const QString& name, int x, int y, int w, bool readOnly)
{
    return dialogcontrols::edit(panel, name, QRect(x, y, w, 21), readOnly);
}

// The text reaches the label only through its fullText property, which is set before fitLabel runs
// again with the given room; setText is never called here.
void setLabelText(QLabel* l, const QString& text, int room)
{
    l->setProperty("fullText", text);
    groupwidgets::fitLabel(l, room);
}

} // namespace

// Turns a control back into its member index, or -1 when the control is null, no group is loaded,
// the name yields no index for this prefix, or the index is beyond the panels or the members of
// the group at GroupIndex. For example, "edtMemberStunDamage2" with kStun gives 2 only when there
// are at least three panels and three members.
int TfrmGroup::memberOf(const QWidget* control, const QString& prefix) const
{
    if (!control || !hasGroup()) return -1;
    const int i = grouprules::indexAfterPrefix(control->objectName(), prefix);
    // Both counts are checked because a panel and its member record can be out of step while
    // panels are being built or rebuilt.
    if (i < 0 || i >= MemberPanels.size() || i >= Host->game().LoadedGroups.at(GroupIndex).Members.size())
        return -1;
    return i;
}

// Builds and fills the panel of member i. Every movement-rate recalculation is held back until the
// fill is complete, and then one group recalculation is run.
void TfrmGroup::CreateMemberComponents(int i)
{
    // The vector only grows. With two panels and i = 4 it grows to five entries, and entries 2 and
    // 3 stay default MemberPanel values until they are built themselves.
    if (MemberPanels.size() < i + 1) MemberPanels.resize(i + 1);
    buildMemberPanel(i);
    // While m_fillDepth is above zero, RecalculateGroupMovementRate only sets m_rateWanted. The
    // edit changes raised by the fill therefore cost no recalculations.
    ++m_fillDepth;
    FillMemberPanel(i);
    --m_fillDepth;
    // Any request left over from the fill is dropped, because the call below recalculates once
    // anyway.
    m_rateWanted = false;
    MemberMovementRateChange();
}

// Makes every widget of panel i at a fixed pixel place inside the scroll area's content and wires
// each one to its handler. No handler captures i; each one finds its member again from the
// sender's object name when it is called.
void TfrmGroup::buildMemberPanel(int i)
{
    // The comparison is case-sensitive, so only the exact text "GURPS" switches to the GURPS
    // labels and hides the controls that GURPS does not use.
    const bool gurps = RuleSystem == QLatin1String("GURPS");
    const QString n = QString::number(i);
    MemberPanel& p = MemberPanels[i];
    QWidget* content = scrGroup->widget();
    // The content is sized to hold panels 0 to i exactly; for i = 2 it becomes three PanelHeights
    // tall.
    content->resize(panelWidth(), PanelHeight * (i + 1));

    auto* panel = new QFrame(content);
    panel->setObjectName(QStringLiteral("pnlMember") + n);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    // Panels are stacked with no gap: panel i's top edge is at PanelHeight × i.
    panel->setGeometry(0, PanelHeight * i, panelWidth(), PanelHeight);
    p.pnlMember = panel;

    // The picture's name carries kImage plus the index, which is what the double-click handler
    // looks up.
    p.imgMember = dialogcontrols::label(panel, kImage + n, QString(), QRect(9, 6, 40, 40));
    p.imgMember->setScaledContents(true);
    p.imgMember->setFrameStyle(QFrame::Box | QFrame::Plain);
    {
        QLabel* img = p.imgMember;
        // The member's kind is checked at click time. A character opens through LoadCharacter and
        // any other member through LoadCreature.
        plat::onDoubleClick(img, [this, img] {
            const int m = memberOf(img, kImage);
            if (m < 0) return;
            if (group().Members.at(m).isCharacter()) LoadCharacter(img);
            else LoadCreature(img);
        });
    }

    p.lblMember = panelLabel(panel, QStringLiteral("lblMember") + n, QString(), 56, 3, 168);
    QFont bold = p.lblMember->font();
    bold.setBold(true);
    p.lblMember->setFont(bold);
    p.lblMemberInfo01 = panelLabel(panel, QStringLiteral("lblMemberInfo01_") + n, QString(), 56, 22, 168);
    // The second line keeps below the first where the font is taller than
    // the 13 pixels between them.
    const int secondLine = std::max(35, 22 + int(std::ceil(QFontMetricsF(panel->font()).height())));
    p.lblMemberInfo02 = panelLabel(panel, QStringLiteral("lblMemberInfo02_") + n, QString(), 56, secondLine, 168);

    // The label and its room match the two life edits and the slash between them, from x = 228 to
    // 326.
    p.lblMemberLife = panelLabel(panel, QStringLiteral("lblMemberLife") + n,
                                 gurps ? QStringLiteral("Tot./curr. HP:") : QStringLiteral("Tot./curr. life:"), 228, 10, 105);
    p.edtMemberTotalLife = panelEdit(panel, kTotalLife + n, 228, 25, 43, false);
    p.lblMemberSlash01 = panelLabel(panel, QStringLiteral("lblMemberSlash01_") + n, QStringLiteral("/"), 275, 28, 8);
    p.edtMemberCurrentLife = panelEdit(panel, kCurrentLife + n, 283, 25, 43, false);
    p.lblMemberStunDamage = panelLabel(panel, QStringLiteral("lblMemberStunDamage") + n,
                                       gurps ? QStringLiteral("Curr. fatigue:") : QStringLiteral("Stun damage:"), 339, 10, 76);
    p.edtMemberStunDamage = panelEdit(panel, kStun + n, 339, 25, 43, false);
    p.lblMemberCurrentArmorClass =
        panelLabel(panel, QStringLiteral("lblMemberCurrentArmorClass") + n, QStringLiteral("Armor class:"), 418, 10, 86);
    // Armor class is shown only and cannot be typed into; the same holds for the three shield
    // edits below.
    p.edtMemberCurrentArmorClass = panelEdit(panel, QStringLiteral("edtMemberCurrentArmorClass") + n, 418, 25, 33, true);
    p.lblMemberInitiativeModifier = panelLabel(panel, QStringLiteral("lblMemberInitiativeModifier") + n,
                                               QStringLiteral("Initiative mod.:"), 418, 58, 86);
    p.edtMemberInitiativeModifier = panelEdit(panel, kInitiativeModifier + n, 418, 73, 33, false);
    p.lblMemberCurrentShieldPoints = panelLabel(panel, QStringLiteral("lblMemberCurrentShieldPoints") + n,
                                                QStringLiteral("Tot./curr. shield pts.:"), 228, 58, 105);
    p.edtMemberTotalShieldPoints =
        panelEdit(panel, QStringLiteral("edtMemberTotalShieldPoints") + n, 228, 73, 33, true);
    p.lblMemberSlash02 = panelLabel(panel, QStringLiteral("lblMemberSlash02") + n, QStringLiteral("/"), 265, 76, 8);
    p.edtMemberCurrentShieldPoints =
        panelEdit(panel, QStringLiteral("edtMemberCurrentShieldPoints") + n, 273, 73, 33, true);
    p.lblMemberTotalShieldPoints =
        panelLabel(panel, QStringLiteral("lblMemberTotalShieldPoints") + n, QStringLiteral("Shield regen.:"), 339, 58, 76);
    p.edtMemberShieldRegeneration =
        panelEdit(panel, QStringLiteral("edtMemberShieldRegeneration") + n, 339, 73, 33, true);
    // These ten widgets are still made and still filled by FillMemberPanel. Under GURPS they are
    // only hidden.
    if (gurps) {
        for (QWidget* w : std::initializer_list<QWidget*>{
                 p.lblMemberCurrentArmorClass, p.edtMemberCurrentArmorClass, p.lblMemberInitiativeModifier,
                 p.edtMemberInitiativeModifier, p.lblMemberCurrentShieldPoints, p.edtMemberTotalShieldPoints,
                 p.lblMemberSlash02, p.edtMemberCurrentShieldPoints, p.lblMemberTotalShieldPoints,
                 p.edtMemberShieldRegeneration})
            w->hide();
    }

    plat::TEdit* total = p.edtMemberTotalLife;
    plat::TEdit* current = p.edtMemberCurrentLife;
    plat::TEdit* stun = p.edtMemberStunDamage;
    plat::TEdit* initiative = p.edtMemberInitiativeModifier;
    // Total life, stun and forced rate use CheckKey01; current life and initiative use CheckKey02.
    // The two filters differ only in the flag they pass to keyAllowed.
    groupwidgets::installKeyFilter(total, &TfrmGroup::CheckKey01);
    // Each lambda passes its own edit, from which the change handler gets the member index through
    // memberOf.
    total->OnChange = [this, total] { MemberTotalLifeChange(total); };
    groupwidgets::installKeyFilter(current, &TfrmGroup::CheckKey02);
    current->OnChange = [this, current] { MemberCurrentLifeChange(current); };
    // The fatigue of a GURPS member is filtered and repaired like the stun
    // damage, so that it always holds a number.
    groupwidgets::installKeyFilter(stun, &TfrmGroup::CheckKey01);
    stun->OnChange = [this, stun] { MemberStunDamageChange(stun); };
    groupwidgets::installKeyFilter(initiative, &TfrmGroup::CheckKey02);
    initiative->OnChange = [this, initiative] { MemberInitiativeModifierChange(initiative); };

    // The buttons: a 3 x 3 block on the right, swap, experience and media on the left.
    p.spdMemberMove = glyphButton(panel, QStringLiteral("spdMemberMove") + n,
                                  QStringLiteral("Move member to another group."), Glyph::MoveMemberCharacter,
                                  QRect(507, 67, 28, 28), false);
    p.spdMemberRemove = glyphButton(panel, QStringLiteral("spdMemberRemove") + n,
                                    QStringLiteral("Remove member from this group."), Glyph::RemoveMemberCharacter,
                                    QRect(561, 67, 28, 28), true);
    p.spdMemberSwapUp = glyphButton(panel, QStringLiteral("spdMemberSwapUp") + n, QStringLiteral("Move member up."),
                                    Glyph::SwapUp, QRect(190, 53, 28, 21), false);
    p.spdMemberSwapDown = glyphButton(panel, QStringLiteral("spdMemberSwapDown") + n,
                                      QStringLiteral("Move member down."), Glyph::SwapDown, QRect(190, 74, 28, 21), false);
    p.spdMemberExperience = glyphButton(panel, QStringLiteral("spdMemberExperience") + n,
                                        QStringLiteral("Experience."), Glyph::Experience, QRect(152, 67, 28, 28), true);
    p.spdMemberAttack = glyphButton(panel, QStringLiteral("spdMemberAttack") + n, QStringLiteral("Attack!"),
                                    Glyph::Attack, QRect(507, 13, 28, 28), true);
    p.spdMemberMorale = glyphButton(panel, QStringLiteral("spdMemberMorale") + n, QStringLiteral("Check morale."),
                                    Glyph::Morale, QRect(561, 13, 28, 28), true);
    // In the 3 × 3 block the corners hold attack, morale, move and remove, the edge middles hold
    // the four step buttons, and the centre holds the centre button.
    p.spdMemberMoveUp = glyphButton(panel, QStringLiteral("spdMemberMoveUp") + n, QStringLiteral("Move member to north"),
                                    Glyph::StepNorth, QRect(534, 13, 28, 28), false);
    p.spdMemberMoveRight = glyphButton(panel, QStringLiteral("spdMemberMoveRight") + n,
                                       QStringLiteral("Move member to east"), Glyph::StepEast, QRect(561, 40, 28, 28), false);
    p.spdMemberMoveDown = glyphButton(panel, QStringLiteral("spdMemberMoveDown") + n,
                                      QStringLiteral("Move member to south"), Glyph::StepSouth, QRect(534, 67, 28, 28), false);
    p.spdMemberMoveLeft = glyphButton(panel, QStringLiteral("spdMemberMoveLeft") + n,
                                      QStringLiteral("Move member to west"), Glyph::StepWest, QRect(507, 40, 28, 28), false);
    p.spdMemberCenter = glyphButton(panel, QStringLiteral("spdMemberCenter") + n, QStringLiteral("Center on member"),
                                    Glyph::Center, QRect(534, 40, 28, 28), false);
    p.spdMemberOnGround = glyphButton(panel, QStringLiteral("spdMemberOnGround") + n,
                                      QStringLiteral("Member is travelling on the ground."), Glyph::OnGround,
                                      QRect(9, 67, 28, 28), true);
    p.spdMemberOnWater = glyphButton(panel, QStringLiteral("spdMemberOnWater") + n,
                                     QStringLiteral("Member is travelling on the water."), Glyph::OnWater,
                                     QRect(44, 67, 28, 28), true);
    p.spdMemberOnAir = glyphButton(panel, QStringLiteral("spdMemberOnAir") + n,
                                   QStringLiteral("Member is travelling in the air."), Glyph::OnAir, QRect(79, 67, 28, 28),
                                   true);
    p.spdMemberOnUnderground = glyphButton(panel, QStringLiteral("spdMemberOnUnderground") + n,
                                           QStringLiteral("Member is travelling under the ground."),
                                           Glyph::OnUnderground, QRect(114, 67, 28, 28), true);
    // Because the group is exclusive, checking one medium button releases the others.
    // FillMemberPanel relies on this.
    p.media = new QButtonGroup(panel);
    p.media->setExclusive(true);
    for (QToolButton* b : {p.spdMemberOnGround, p.spdMemberOnWater, p.spdMemberOnAir, p.spdMemberOnUnderground}) {
        b->setCheckable(true);
        p.media->addButton(b);
        // MemberMovementTypeClick works out both the member and the medium from the button's name
        // prefix.
        plat::onClick(b, [this, b] { MemberMovementTypeClick(b); });
    }
    connectCombatControls(i);
    // Under GURPS the experience, attack and morale buttons are hidden but still made.
    if (gurps) {
        p.spdMemberExperience->hide();
        p.spdMemberAttack->hide();
        p.spdMemberMorale->hide();
    }
    {
        // p is a reference into MemberPanels, which CreateMemberComponents can grow and so move,
        // so the lambdas capture the widget pointers themselves.
        QToolButton* move = p.spdMemberMove;
        QToolButton* remove = p.spdMemberRemove;
        QToolButton* up = p.spdMemberSwapUp;
        QToolButton* down = p.spdMemberSwapDown;
        plat::onClick(move, [this, move] { MemberMoveClick(move); });
        plat::onClick(remove, [this, remove] { MemberRemoveClick(remove); });
        plat::onClick(up, [this, up] { MemberSwapUpClick(up); });
        plat::onClick(down, [this, down] { MemberSwapDownClick(down); });
    }
    for (QToolButton* b : {p.spdMemberMoveUp, p.spdMemberMoveRight, p.spdMemberMoveDown, p.spdMemberMoveLeft})
        plat::onClick(b, [this, b] { MemberMovementClick(b); });
    {
        QToolButton* centre = p.spdMemberCenter;
        plat::onClick(centre, [this, centre] { MemberCenterClick(centre); });
    }

    // The lower row: transport, rates and the weapon in hand.
    p.lblMemberTransport = panelLabel(panel, QStringLiteral("lblMemberTransport") + n, QStringLiteral("Transport:"), 9, 105, 200);
    // The first entry is empty, so a member can be set to no transport. MemberTransportChange
    // treats any text that is not an entry of this list as no transport.
    p.cmbMemberTransport = new plat::TComboBox(true, panel);
    p.cmbMemberTransport->setObjectName(QStringLiteral("cmbMemberTransport") + n);
    p.cmbMemberTransport->setGeometry(9, 120, 208, 21);
    p.cmbMemberTransport->addItem(QString());
    for (const QString& name : m_transportNames) p.cmbMemberTransport->addItem(name);
    p.lblMemberMovementRate =
        panelLabel(panel, QStringLiteral("lblMemberMovementRate") + n, QStringLiteral("Movement rate:"), 228, 105, 105);
    // The movement rate is shown only; the medium and transport handlers write it.
    p.edtMemberMovementRate = panelEdit(panel, QStringLiteral("edtMemberMovementRate") + n, 228, 120, 33, true);
    p.lblMemberForcedMovementRate =
        panelLabel(panel, QStringLiteral("lblMemberForcedMovementRate") + n, QStringLiteral("Forced rate:"), 339, 105, 76);
    // The forced rate can be typed. An empty text means no forced rate, which the record stores as
    // -1.
    p.edtMemberForcedMovementRate = panelEdit(panel, kForcedRate + n, 339, 120, 33, false);
    p.lblMemberWeaponInUse =
        panelLabel(panel, QStringLiteral("lblMemberWeaponInUse") + n, QStringLiteral("Using weapon:"), 418, 105, 168);
    p.cmbMemberWeaponInUse = new plat::TComboBox(true, panel);
    p.cmbMemberWeaponInUse->setObjectName(QStringLiteral("cmbMemberWeaponInUse") + n);
    p.cmbMemberWeaponInUse->Sorted = true;
    p.cmbMemberWeaponInUse->setGeometry(418, 120, 170, 21);

    plat::TComboBox* transport = p.cmbMemberTransport;
    plat::TComboBox* weapon = p.cmbMemberWeaponInUse;
    plat::TEdit* forced = p.edtMemberForcedMovementRate;
    transport->OnChange = [this, transport] { MemberTransportChange(transport); };
    // A double click opens the equipment editor, but only when the typed name has an equipment
    // file.
    plat::onDoubleClick(transport, [this, transport] { LoadMemberTransport(transport); });
    weapon->OnChange = [this, weapon] { MemberWeaponInUseChange(weapon); };
    plat::onDoubleClick(weapon, [this, weapon] { LoadMemberWeaponInUse(weapon); });
    groupwidgets::installKeyFilter(forced, &TfrmGroup::CheckKey01);
    forced->OnChange = [this, forced] { MemberForcedMovementRateChange(forced); };

    // Tab order: the edits and boxes in the order they were made.
    QWidget* order[] = {p.edtMemberTotalLife, p.edtMemberCurrentLife, p.edtMemberStunDamage,
                        p.edtMemberCurrentArmorClass, p.edtMemberInitiativeModifier, p.edtMemberTotalShieldPoints,
                        p.edtMemberCurrentShieldPoints, p.edtMemberShieldRegeneration, p.cmbMemberTransport,
                        p.edtMemberMovementRate, p.edtMemberForcedMovementRate, p.cmbMemberWeaponInUse};
    // Each call links one widget to the next, so the twelve widgets need eleven calls.
    for (size_t k = 1; k < std::size(order); ++k) QWidget::setTabOrder(order[k - 1], order[k]);

    // Children added to an already visible parent stay hidden until shown, so the panel is shown
    // once all of it is built.
    panel->show();
}

// Writes member i's record into panel i. An index that is out of range for either the panels or
// the members is ignored without a word.
void TfrmGroup::FillMemberPanel(int i)
{
    if (i < 0 || i >= MemberPanels.size() || i >= group().Members.size()) return;
    ++m_fillDepth;
    // Recalculations asked for during the fill are only noted and run later. There is no return
    // between this line and the decrement at the end, so the depth always comes back down.
    const bool gurps = RuleSystem == QLatin1String("GURPS");
    MemberPanel& p = MemberPanels[i];
    // A copy: the edits' handlers write into the record while it is shown.
    const GroupMember m = group().Members.at(i);
    const bool character = m.isCharacter();

    // The picture: a missing or unreadable file leaves it empty.
    plat::TPicture picture;
    // The picture is loaded only when there is a path, the file exists and it loads; otherwise any
    // old picture is cleared.
    const QString pictureFile = grouprules::memberPicturePath(AppFolder, RuleSystem, m);
    if (!pictureFile.isEmpty() && plat::fileExists(pictureFile) && picture.loadFromFile(pictureFile))
        p.imgMember->setPixmap(picture.pixmap());
    else
        p.imgMember->clear();

    // The name is shown in capitals.
    setLabelText(p.lblMember, m.Name.toUpper(), 168);
    // summaryLines gives the two info lines at once, and they are set as a pair.
    const auto [first, second] = grouprules::summaryLines(m, gurps);
    setLabelText(p.lblMemberInfo01, first, 168);
    setLabelText(p.lblMemberInfo02, second, 168);

    p.edtMemberTotalLife->setText(QString::number(m.TotalLife));
    p.edtMemberCurrentLife->setText(QString::number(m.CurrentLife));
    p.edtMemberStunDamage->setText(QString::number(m.Stun));
    p.edtMemberCurrentArmorClass->setText(QString::number(m.ArmorClass));
    p.edtMemberInitiativeModifier->setText(QString::number(m.InitiativeModifier));
    p.edtMemberTotalShieldPoints->setText(QString::number(m.TotalShield));
    p.edtMemberCurrentShieldPoints->setText(QString::number(m.CurrentShield));
    p.edtMemberShieldRegeneration->setText(QString::number(m.ShieldRegeneration));

    p.spdMemberMove->setIcon(groupglyphs::icon(character ? Glyph::MoveMemberCharacter : Glyph::MoveMemberCreature));
    // Moving a member needs at least two loaded groups, so that there is another group to move to.
    p.spdMemberMove->setEnabled(loadedGroupCount() >= 2);
    p.spdMemberRemove->setIcon(
        groupglyphs::icon(character ? Glyph::RemoveMemberCharacter : Glyph::RemoveMemberCreature));
    // Only characters earn experience, and only non-characters check morale.
    p.spdMemberExperience->setEnabled(character);
    p.spdMemberMorale->setEnabled(!character);

    // The stored medium shows; ground when none is stored.
    p.spdMemberOnGround->setChecked(true);
    // Because the button group is exclusive, the last flag that is set wins. If both OnWater and
    // OnAir are stored, the air button ends up down.
    if (m.OnGround) p.spdMemberOnGround->setChecked(true);
    if (m.OnWater) p.spdMemberOnWater->setChecked(true);
    if (m.OnAir) p.spdMemberOnAir->setChecked(true);
    if (m.OnUnderground) p.spdMemberOnUnderground->setChecked(true);

    // The stored transport is shown even when it is not an entry of the list.
    p.cmbMemberTransport->setText(m.Transport);
    p.edtMemberMovementRate->setText(QString::number(m.MovementRate));
    // The stored -1 shows as an empty edit, which MemberForcedMovementRateChange turns back into
    // -1.
    p.edtMemberForcedMovementRate->setText(m.ForcedMovementRate == -1 ? QString()
                                                                      : QString::number(m.ForcedMovementRate));

    plat::TComboBox* weapon = p.cmbMemberWeaponInUse;
    // Only characters get weapon entries. For any other member the box stays empty and disabled,
    // with no tooltip.
    weapon->clearAll();
    if (character) {
        weapon->addItems(grouprules::weaponItems(m));
        weapon->setText(m.WeaponInUse);
    }
    weapon->setEnabled(character);
    const auto hint = character ? grouprules::weaponHint(AppFolder, RuleSystem, m.WeaponInUse) : std::nullopt;
    weapon->setToolTip(hint.value_or(QString()));
    --m_fillDepth;
}

// Disables up on the first panel and down on the last. With three panels, panel 0 can only go
// down, panel 2 only up and panel 1 both ways; a single panel can do neither.
void TfrmGroup::SetSwapButtons()
{
    const int last = int(MemberPanels.size()) - 1;
    for (int j = 0; j <= last; ++j) {
        MemberPanels[j].spdMemberSwapUp->setEnabled(j != 0);
        MemberPanels[j].spdMemberSwapDown->setEnabled(j != last);
    }
}

void TfrmGroup::SetLocationButtons()
{
    // Only the last of the host's open location maps counts.
    const QList<LocationMapView*> maps = Host->locationMaps();
    // With no location map open the buttons keep their state; the last map decides.
    if (maps.isEmpty()) return;
    const QString location = maps.last()->LocationName();
    const GroupMembers& members = group().Members;
    for (int j = 0; j < MemberPanels.size() && j < members.size(); ++j) {
        // An empty location name turns every member's buttons off; otherwise only members standing
        // in that location get them.
        const bool on = !location.isEmpty() && members.at(j).LocationName == location;
        const MemberPanel& p = MemberPanels.at(j);
        for (QToolButton* b : {p.spdMemberMoveUp, p.spdMemberMoveRight, p.spdMemberMoveDown, p.spdMemberMoveLeft,
                               p.spdMemberCenter})
            b->setEnabled(on);
    }
}

// A member's rate matters only through the group's rate, so any member rate change recalculates
// the group's.
void TfrmGroup::MemberMovementRateChange()
{
    RecalculateGroupMovementRate();
}

// field points at the int member of GroupMember to store into, so one body serves total life,
// current life and initiative. All three callers pass repair as true.
void TfrmGroup::numberEditChange(plat::TEdit* edit, const QString& prefix, int GroupMember::*field, bool repair)
{
    // A sender that maps to no member is ignored.
    const int i = memberOf(edit, prefix);
    if (i < 0) return;
    int value = 0;
    if (repair && !plat::TryStrToInt(edit->Text(), value)) {
        const QString fixed = grouprules::repairNumber(edit->Text());
        if (fixed != edit->Text()) {
            // The repaired text raises the change again, which stores it.
            edit->setText(fixed);
            return;
        }
    }
    // This writes into the live group record, not into the copy FillMemberPanel holds.
    group().Members[i].*field = plat::StrToInt(edit->Text());
}

void TfrmGroup::MemberTotalLifeChange(plat::TEdit* sender)
{
    numberEditChange(sender, kTotalLife, &GroupMember::TotalLife, true);
}

void TfrmGroup::MemberCurrentLifeChange(plat::TEdit* sender)
{
    numberEditChange(sender, kCurrentLife, &GroupMember::CurrentLife, true);
}

void TfrmGroup::MemberInitiativeModifierChange(plat::TEdit* sender)
{
    numberEditChange(sender, kInitiativeModifier, &GroupMember::InitiativeModifier, true);
}

// Stun is stored as typed, with no number repair. Only an empty edit is replaced, with "0", and
// that change then stores 0.
void TfrmGroup::MemberStunDamageChange(plat::TEdit* sender)
{
    const int i = memberOf(sender, kStun);
    if (i < 0) return;
    if (sender->Text().isEmpty()) {
        sender->setText(QStringLiteral("0"));
        return;
    }
    group().Members[i].Stun = plat::StrToInt(sender->Text());
}

// An empty forced rate stores -1, meaning none. The group rate is recalculated right away, unless
// a panel fill is holding it back.
void TfrmGroup::MemberForcedMovementRateChange(plat::TEdit* sender)
{
    const int i = memberOf(sender, kForcedRate);
    if (i < 0) return;
    const QString text = sender->Text();
    group().Members[i].ForcedMovementRate = text.isEmpty() ? -1 : plat::StrToInt(text);
    RecalculateGroupMovementRate();
}

// Blanking the key to a null QChar drops it; the flag false is what sets this filter apart from
// CheckKey02.
void TfrmGroup::CheckKey01(QChar& key)
{
    if (!grouprules::keyAllowed(key, false)) key = QChar();
}

void TfrmGroup::CheckKey02(QChar& key)
{
    if (!grouprules::keyAllowed(key, true)) key = QChar();
}

// Opens the character sheet by the member's name, but only if the member's record file exists;
// otherwise it reports the missing character by name.
void TfrmGroup::LoadCharacter(QWidget* sender)
{
    const int i = memberOf(sender, kImage);
    if (i < 0) return;
    const GroupMember& m = group().Members.at(i);
    const QString file = memberfill::recordPath(AppFolder, RuleSystem, m);
    if (file.isEmpty() || !plat::fileExists(file)) {
        plat::ShowMessage(QStringLiteral("ERROR"), QStringLiteral("Character \"%1\" does not exist.").arg(m.Name));
        return;
    }
    Host->openCharacterSheet(m.Name);
}

// A creature's sheet is found by its Race, not its Name, and the missing-record message names the
// race.
void TfrmGroup::LoadCreature(QWidget* sender)
{
    const int i = memberOf(sender, kImage);
    if (i < 0) return;
    const GroupMember& m = group().Members.at(i);
    const QString file = memberfill::recordPath(AppFolder, RuleSystem, m);
    if (file.isEmpty() || !plat::fileExists(file)) {
        plat::ShowMessage(QStringLiteral("ERROR"), QStringLiteral("Creature \"%1\" does not exist.").arg(m.Race));
        return;
    }
    Host->openCreatureSheet(m.Race);
}

// Copies panel i back into member i's record. The read-only edits and the medium buttons are
// copied as well; when no medium button is down, all four flags become false.
void TfrmGroup::writeBackMember(int i)
{
    if (i < 0 || i >= MemberPanels.size() || i >= group().Members.size()) return;
    const MemberPanel& p = MemberPanels.at(i);
    GroupMember& m = group().Members[i];
    // A text that is no whole number keeps the value the record holds.
    auto number = [](const plat::TEdit* e, int& field) {
        int v = 0;
        if (plat::TryStrToInt(e->Text(), v)) field = v;
    };
    number(p.edtMemberTotalLife, m.TotalLife);
    number(p.edtMemberCurrentLife, m.CurrentLife);
    number(p.edtMemberStunDamage, m.Stun);
    number(p.edtMemberCurrentArmorClass, m.ArmorClass);
    m.OnGround = p.spdMemberOnGround->isChecked();
    m.OnWater = p.spdMemberOnWater->isChecked();
    m.OnAir = p.spdMemberOnAir->isChecked();
    m.OnUnderground = p.spdMemberOnUnderground->isChecked();
    number(p.edtMemberTotalShieldPoints, m.TotalShield);
    number(p.edtMemberCurrentShieldPoints, m.CurrentShield);
    number(p.edtMemberShieldRegeneration, m.ShieldRegeneration);
    number(p.edtMemberInitiativeModifier, m.InitiativeModifier);
    m.Transport = p.cmbMemberTransport->Text();
    number(p.edtMemberMovementRate, m.MovementRate);
    // An empty forced rate goes back to -1, just as FillMemberPanel shows it.
    if (p.edtMemberForcedMovementRate->Text().isEmpty()) m.ForcedMovementRate = -1;
    else number(p.edtMemberForcedMovementRate, m.ForcedMovementRate);
    m.WeaponInUse = p.cmbMemberWeaponInUse->Text();
    const QStringList items = p.cmbMemberWeaponInUse->Items();
    // The weapon rows take the box's entries in the box's own sorted order. Entries past
    // WeaponRows are dropped, and with two entries, rows 0 and 1 take them and every later row is
    // set empty.
    for (int k = 0; k < GroupMember::WeaponRows; ++k) m.Weapons[k] = k < items.size() ? items.at(k) : QString();
}

void TfrmGroup::writeBackMembers()
{
    // Panels without a member record are skipped by writeBackMember's guard.
    for (int i = 0; i < MemberPanels.size(); ++i) writeBackMember(i);
}

// Saves only the transport texts, for as many members as have a panel.
void TfrmGroup::keepTransportTexts()
{
    GroupMembers& members = group().Members;
    for (int i = 0; i < MemberPanels.size() && i < members.size(); ++i)
        members[i].Transport = MemberPanels.at(i).cmbMemberTransport->Text();
}

int TfrmGroup::panelWidth() const
{
    // The width leaves room for both frame sides and a vertical scroll bar, so the panels fit
    // whether or not the bar shows. For example, a 620-pixel area with a 1-pixel frame and a
    // 16-pixel bar gives 602.
    return scrGroup->width() - 2 * scrGroup->frameWidth() - style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

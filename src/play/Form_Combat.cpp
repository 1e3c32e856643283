/*
 * Runs one attack between group members as a dialog. The constructor builds every control at a
 * fixed place and wires its handlers. FormShow resets the fields, reads the attacking side's
 * record and, for a creature, draws its weapon with a d100. Picking a group, then a member, fills
 * the defender's values and enables the edits; edits to the die roll or bonuses recompute the
 * attack and defense values. Calculate checks the inputs, writes the summary and resets the
 * damage, whose OnChange splits it and sets the experience. Apply clears Cancelled and closes, and
 * the getters then give the results.
 */
#include "play/Form_Combat.h"
#include "game/Combat.h"
#include "game/MoraleExperience.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "platform/Random.h"
#include "play/DialogControls.h"
#include "play/GroupRules.h"
#include "play/GroupWidgets.h"

#include <QGroupBox>
#include <QLabel>
#include <QToolButton>

using namespace dialogcontrols;

namespace {

// True only when the text parses as an integer; the parsed value is thrown away.
bool isWhole(const QString& text)
{
    int v = 0;
    return plat::TryStrToInt(text, v);
}

} // namespace

TfrmCombat::TfrmCombat(QWidget* parent) : TDialogForm(QStringLiteral("frmCombat"), parent)
{
    setWindowTitle(QStringLiteral("COMBAT"));
    // Every control below sits at fixed coordinates inside this fixed size, so moving one means
    // checking its neighbours by hand.
    setFixedSize(860, 668);

    // Available targets.
    grpCombatTargets =
        groupBox(this, QStringLiteral("grpCombatTargets"), QStringLiteral("Available targets"), QRect(8, 6, 210, 330));
    lblCombatGroups = label(grpCombatTargets, "lblCombatGroups", QStringLiteral("Select a group:"), QRect(8, 20, 190, 18));
    lstCombatGroups = listBox(grpCombatTargets, QStringLiteral("lstCombatGroups"), QRect(8, 40, 194, 118));
    lblCombatMembers =
        label(grpCombatTargets, "lblCombatMembers", QStringLiteral("Select a group member:"), QRect(8, 164, 190, 18));
    lstCombatMembers = listBox(grpCombatTargets, QStringLiteral("lstCombatMembers"), QRect(8, 184, 194, 138));

    // Dice bag: one row a die.
    grpCombatDice =
        groupBox(this, QStringLiteral("grpCombatDice"), QStringLiteral("Dice bag"), QRect(8, 344, 210, 274));
    // One row per die; the pointer-to-pointer fields let the loop below fill the dialog's own
    // members.
    struct Die {
        int faces;
        const char* hint;
        QToolButton** button;
        plat::TEdit** count;
        plat::TEdit** result;
    };
    const Die dice[] = {{4, "Four-sided dice.", &spd1d4, &edt1d4, &edtRes1d4},
                        {6, "Six-sided dice.", &spd1d6, &edt1d6, &edtRes1d6},
                        {8, "Eight-sided dice.", &spd1d8, &edt1d8, &edtRes1d8},
                        {10, "Ten-sided dice.", &spd1d10, &edt1d10, &edtRes1d10},
                        {12, "Twelve-sided dice.", &spd1d12, &edt1d12, &edtRes1d12},
                        {20, "Twenty-sided dice.", &spd1d20, &edt1d20, &edtRes1d20},
                        {100, "One hundred-sided dice.", &spd1d100, &edt1d100, &edtRes1d100}};
    // Rows start at 20 and step 29, so the seven dice take rows 20 to 194 and the 1dN row lands at
    // y = 223.
    int y = 20;
    for (const Die& d : dice) {
        const QString n = QString::number(d.faces);
        *d.count = edit(grpCombatDice, QStringLiteral("edt1d") + n, QRect(8, y, 34, 23), false, 2);
        *d.button = speed(grpCombatDice, QStringLiteral("spd1d") + n, QStringLiteral("d") + n, QLatin1String(d.hint),
                          QRect(48, y, 56, 23));
        *d.result = edit(grpCombatDice, QStringLiteral("edtRes1d") + n, QRect(112, y, 60, 23), true, 4);
        // The count edits take keys by CheckKey01's rule; the read-only result edits need no
        // filter.
        groupwidgets::installKeyFilter(*d.count, &TfrmCombat::CheckKey01);
        // The lambda captures the edits and the face count by value, because dice is a local array
        // that ends with the constructor.
        plat::TEdit* count = *d.count;
        plat::TEdit* result = *d.result;
        const int faces = d.faces;
        plat::onClick(*d.button, [this, count, faces, result] { rollDice(count, faces, result); });
        y += 29;
    }
    // The free die row: the count goes in edt1dN, the number of faces in edtdN (up to three
    // characters), and the result in edtRes1dN.
    edt1dN = edit(grpCombatDice, QStringLiteral("edt1dN"), QRect(8, y, 34, 23), false, 2);
    btn1dN = button(grpCombatDice, QStringLiteral("btn1dN"), QStringLiteral("1dN"), QRect(48, y, 40, 23));
    edtdN = edit(grpCombatDice, QStringLiteral("edtdN"), QRect(92, y, 36, 23), false, 3);
    edtRes1dN = edit(grpCombatDice, QStringLiteral("edtRes1dN"), QRect(132, y, 60, 23), true, 4);
    groupwidgets::installKeyFilter(edt1dN, &TfrmCombat::CheckKey01);
    groupwidgets::installKeyFilter(edtdN, &TfrmCombat::CheckKey01);
    plat::onClick(btn1dN, [this] { btn1dNClick(); });

    // Attacker.
    grpCombatAttacker =
        groupBox(this, QStringLiteral("grpCombatAttacker"), QStringLiteral("Attacker:"), QRect(226, 6, 310, 414));
    label(grpCombatAttacker, QString(), QStringLiteral("Using weapon:"), QRect(8, 22, 100, 18));
    // Sorted is set, so the attack names added in FormShow are kept in the box's sorted order.
    cmbCombatUsingWeapon = new plat::TComboBox(true, grpCombatAttacker);
    cmbCombatUsingWeapon->setObjectName(QStringLiteral("cmbCombatUsingWeapon"));
    cmbCombatUsingWeapon->Sorted = true;
    cmbCombatUsingWeapon->setGeometry(110, 20, 190, 23);
    chkCombatAttackerProficient = checkBox(grpCombatAttacker, QStringLiteral("chkCombatAttackerProficient"),
                                           QStringLiteral("Attacker is proficient with weapon"), QRect(8, 48, 290, 20));
    // A label with one read-only value edit and, when modifier is non-null, a second read-only
    // edit to its right.
    struct Pair {
        const char* caption;
        plat::TEdit** value;
        const char* valueName;
        plat::TEdit** modifier;
        const char* modifierName;
    };
    const Pair pairs[] = {
        {"Size:", &edtCombatAttackerSize, "edtCombatAttackerSize", nullptr, nullptr},
        {"Strength:", &edtCombatAttackerStrength, "edtCombatAttackerStrength", &edtCombatAttackerStrengthModifier,
         "edtCombatAttackerStrengthModifier"},
        {"Dexterity:", &edtCombatAttackerDexterity, "edtCombatAttackerDexterity", &edtCombatAttackerDexterityModifier,
         "edtCombatAttackerDexterityModifier"},
        {"Aim:", &edtCombatAttackerAim, "edtCombatAttackerAim", &edtCombatAttackerAimModifier,
         "edtCombatAttackerAimModifier"},
        {"N\u00B0 attacks:", &edtCombatAttackerAttacks, "edtCombatAttackerAttacks", nullptr, nullptr},
        {"Melee/ranged mod.:", &edtCombatAttackerMeleeModifier, "edtCombatAttackerMeleeModifier",
         &edtCombatAttackerRangedModifier, "edtCombatAttackerRangedModifier"},
    };
    // Six rows from 74 in steps of 25 leave y at 224 for the damage row. Critical hit follows at
    // 249 and critical damage at 274. The extra step of 31 then puts the die roll at 305, the
    // bonus at 330 and the attack value at 355.
    y = 74;
    for (const Pair& p : pairs) {
        // fromUtf8 is needed here because one caption holds the degree sign; the other tables use
        // QLatin1String on plain ASCII.
        label(grpCombatAttacker, QString(), QString::fromUtf8(p.caption), QRect(8, y + 2, 140, 18));
        *p.value = edit(grpCombatAttacker, QLatin1String(p.valueName), QRect(150, y, 72, 23), true);
        if (p.modifier) *p.modifier = edit(grpCombatAttacker, QLatin1String(p.modifierName), QRect(228, y, 72, 23), true);
        y += 25;
    }
    lblCombatEquipmentDamage = label(grpCombatAttacker, "lblCombatEquipmentDamage", QStringLiteral("Damage:"),
                                     QRect(8, y + 2, 140, 18));
    edtCombatEquipmentDamage = edit(grpCombatAttacker, QStringLiteral("edtCombatEquipmentDamage"), QRect(150, y, 150, 23), true);
    y += 25;
    lblCombatEquipmentCriticalHit = label(grpCombatAttacker, "lblCombatEquipmentCriticalHit",
                                          QStringLiteral("Critical hit:"), QRect(8, y + 2, 140, 18));
    edtCombatEquipmentCriticalHit =
        edit(grpCombatAttacker, QStringLiteral("edtCombatEquipmentCriticalHit"), QRect(150, y, 150, 23), true);
    y += 25;
    lblCombatEquipmentCriticalDamage = label(grpCombatAttacker, "lblCombatEquipmentCriticalDamage",
                                             QStringLiteral("Critical damage:"), QRect(8, y + 2, 140, 18));
    edtCombatEquipmentCriticalDamage =
        edit(grpCombatAttacker, QStringLiteral("edtCombatEquipmentCriticalDamage"), QRect(150, y, 150, 23), true);
    y += 31;
    // These widgets are hidden together in FormShow when no weapon is chosen, and shown together
    // once a weapon's file is read.
    m_weaponRows = {lblCombatEquipmentDamage,         edtCombatEquipmentDamage,         lblCombatEquipmentCriticalHit,
                    edtCombatEquipmentCriticalHit,    lblCombatEquipmentCriticalDamage, edtCombatEquipmentCriticalDamage,
                    chkCombatAttackerProficient};
    label(grpCombatAttacker, QString(), QStringLiteral("Attack die roll:"), QRect(8, y + 2, 140, 18));
    // The die roll and bonus edits are writable; their changes feed UpdateAttackInformation.
    edtCombatAttackerDieRoll = edit(grpCombatAttacker, QStringLiteral("edtCombatAttackerDieRoll"), QRect(150, y, 72, 23), false);
    y += 25;
    label(grpCombatAttacker, QString(), QStringLiteral("Attack bonus/penalty:"), QRect(8, y + 2, 140, 18));
    edtCombatAttackerAttackBonusPenalty =
        edit(grpCombatAttacker, QStringLiteral("edtCombatAttackerAttackBonusPenalty"), QRect(150, y, 72, 23), false);
    y += 25;
    label(grpCombatAttacker, QString(), QStringLiteral("Attack value:"), QRect(8, y + 2, 140, 18));
    edtCombatAttackValue = edit(grpCombatAttacker, QStringLiteral("edtCombatAttackValue"), QRect(150, y, 72, 23), true);

    // Defender.
    grpCombatDefender =
        groupBox(this, QStringLiteral("grpCombatDefender"), QStringLiteral("Defender:"), QRect(544, 6, 308, 414));
    // Only the bonus/penalty row is writable; every other defender value comes from the chosen
    // member.
    struct Row {
        const char* caption;
        plat::TEdit** value;
        const char* name;
        bool readOnly;
    };
    const Row rows[] = {
        {"Size:", &edtCombatDefenderSize, "edtCombatDefenderSize", true},
        {"Total life:", &edtCombatDefenderTotalLife, "edtCombatDefenderTotalLife", true},
        {"Current life:", &edtCombatDefenderCurrentLife, "edtCombatDefenderCurrentLife", true},
        {"Stun damage:", &edtCombatDefenderStunDamage, "edtCombatDefenderStunDamage", true},
        {"Final armor:", &edtCombatDefenderFinalArmor, "edtCombatDefenderFinalArmor", true},
        {"Total shield points:", &edtCombatDefenderTotalShieldPoints, "edtCombatDefenderTotalShieldPoints", true},
        {"Current shield points:", &edtCombatDefenderCurrentShieldPoints, "edtCombatDefenderCurrentShieldPoints", true},
        {"Bonus/penalty:", &edtCombatDefenderBonusPenalty, "edtCombatDefenderBonusPenalty", false},
        {"Defense value:", &edtCombatDefenderDefenseValue, "edtCombatDefenderDefenseValue", true},
    };
    // Nine rows from 22 in steps of 29 end at 254, leaving y at 283 for the shield check box,
    // which wraps its long caption over 40 pixels.
    y = 22;
    for (const Row& r : rows) {
        label(grpCombatDefender, QString(), QLatin1String(r.caption), QRect(8, y + 2, 150, 18));
        *r.value = edit(grpCombatDefender, QLatin1String(r.name), QRect(160, y, 90, 23), r.readOnly);
        y += 29;
    }
    chkCombatDefenderShield =
        new plat::TCheckBox(QStringLiteral("Defender is using shield or shield protection applies"), grpCombatDefender);
    chkCombatDefenderShield->setObjectName(QStringLiteral("chkCombatDefenderShield"));
    chkCombatDefenderShield->setWordWrap(true);
    chkCombatDefenderShield->setGeometry(8, y + 4, 290, 40);

    // Combat summary.
    grpCombatSummary =
        groupBox(this, QStringLiteral("grpCombatSummary"), QStringLiteral("Combat summary"), QRect(226, 426, 626, 192));
    QLabel** results[] = {&lblCombatResult01, &lblCombatResult02, &lblCombatResult03, &lblCombatResult04,
                          &lblCombatResult05};
    y = 20;
    // Five result lines, 18 pixels apart from y = 20; the first is bold and carries the outcome.
    for (int i = 0; i < 5; ++i) {
        *results[i] = label(grpCombatSummary, QStringLiteral("lblCombatResult0%1").arg(i + 1), QString(),
                            QRect(8, y, 610, 17));
        y += 18;
    }
    QFont bold = lblCombatResult01->font();
    bold.setBold(true);
    lblCombatResult01->setFont(bold);
    y = 114;
    QList<QWidget*> summary;
    // Three columns: the damage typed, what it does, the experience.
    const int labelWidth[] = {105, 172, 132};
    // An edit sits 2 pixels right of its label. In column 1 the label spans 180 to 352, so the
    // 56-wide edit starts at 354.
    const int columnLeft[] = {8, 180, 422};
    // Every label and edit made here joins summary, so showSummary hides or shows them together
    // with the result lines.
    auto summaryEdit = [&](const QString& caption, const QString& name, int column, int row, bool readOnly) {
        const int x = columnLeft[column];
        summary << label(grpCombatSummary, QString(), caption, QRect(x, row + 2, labelWidth[column], 18));
        plat::TEdit* e = edit(grpCombatSummary, name, QRect(x + labelWidth[column] + 2, row, 56, 23), readOnly);
        summary << e;
        return e;
    };
    edtCombatAttackDamage = summaryEdit(QStringLiteral("Attack damage:"), QStringLiteral("edtCombatAttackDamage"), 0, y, false);
    edtCombatDamageToDefender =
        summaryEdit(QStringLiteral("Damage to defender:"), QStringLiteral("edtCombatDamageToDefender"), 1, y, true);
    edtCombatGainableExperience =
        summaryEdit(QStringLiteral("Gainable experience:"), QStringLiteral("edtCombatGainableExperience"), 2, y, true);
    y += 27;
    edtCombatStunDamage = summaryEdit(QStringLiteral("Stun damage:"), QStringLiteral("edtCombatStunDamage"), 0, y, false);
    edtCombatDamageToDefenderShield = summaryEdit(QStringLiteral("Damage to defender shield:"),
                                                  QStringLiteral("edtCombatDamageToDefenderShield"), 1, y, true);
    edtCombatExperienceModifier =
        summaryEdit(QStringLiteral("Modifier:"), QStringLiteral("edtCombatExperienceModifier"), 2, y, false);
    y += 27;
    spdCombatExperienceAdd = speed(grpCombatSummary, QStringLiteral("spdCombatExperienceAdd"), QStringLiteral("+"),
                                   QString(), QRect(8, y, 28, 23));
    spdCombatExperienceSubtract = speed(grpCombatSummary, QStringLiteral("spdCombatExperienceSubtract"),
                                        QStringLiteral("-"), QString(), QRect(38, y, 28, 23));
    spdCombatExperienceDivide = speed(grpCombatSummary, QStringLiteral("spdCombatExperienceDivide"), QStringLiteral("/"),
                                      QString(), QRect(68, y, 28, 23));
    spdCombatExperienceMultiply = speed(grpCombatSummary, QStringLiteral("spdCombatExperienceMultiply"),
                                        QStringLiteral("X"), QString(), QRect(98, y, 28, 23));
    spdCombatExperiencePercentage = speed(grpCombatSummary, QStringLiteral("spdCombatExperiencePercentage"),
                                          QStringLiteral("%"), QString(), QRect(128, y, 28, 23));
    // The operation buttons join the summary list, so they appear only after Calculate.
    summary << spdCombatExperienceAdd << spdCombatExperienceSubtract << spdCombatExperienceDivide
            << spdCombatExperienceMultiply << spdCombatExperiencePercentage;
    // The gained value shares the third row with the operation buttons, in the experience column.
    edtCombatExperienceGained =
        summaryEdit(QStringLiteral("Experienced gained:"), QStringLiteral("edtCombatExperienceGained"), 2, y, false);
    m_summary = summary;

    btnCombatCalculateResults = button(this, QStringLiteral("btnCombatCalculateResults"),
                                       QStringLiteral("CALCULATE COMBAT RESULTS"), QRect(226, 628, 240, 29));
    btnCombatApply = button(this, QStringLiteral("btnCombatApply"), QStringLiteral("Apply"), QRect(662, 628, 90, 29));
    btnCombatCancel =
        button(this, QStringLiteral("btnCombatCancel"), QStringLiteral("Cancel"), QRect(760, 628, 90, 29));
    // Cancelled starts true, so any close other than through Apply reads as cancelled.
    CancelButton = btnCombatCancel;
    Cancelled = true;
    // Apply stays disabled until Calculate has produced results.
    btnCombatApply->setEnabled(false);

    // Die roll, damage and gained experience use CheckKey01. The bonus, penalty and modifier edits
    // below use CheckKey02. The two differ only in the flag passed to grouprules::keyAllowed.
    for (plat::TEdit* e : {edtCombatAttackerDieRoll, edtCombatAttackDamage, edtCombatStunDamage, edtCombatExperienceGained})
        groupwidgets::installKeyFilter(e, &TfrmCombat::CheckKey01);
    for (plat::TEdit* e : {edtCombatAttackerAttackBonusPenalty, edtCombatDefenderBonusPenalty, edtCombatExperienceModifier})
        groupwidgets::installKeyFilter(e, &TfrmCombat::CheckKey02);

    // Clicking a group refills the member list; clicking a member makes that member the defender.
    lstCombatGroups->OnClick = [this] { lstCombatGroupsClick(); };
    lstCombatMembers->OnClick = [this] { lstCombatMembersClick(); };
    // Both a text change and a pick from the list rerun the weapon lookup.
    cmbCombatUsingWeapon->OnChange = [this] { cmbCombatUsingWeaponChange(); };
    cmbCombatUsingWeapon->OnClick = [this] { cmbCombatUsingWeaponChange(); };
    edtCombatAttackerDieRoll->OnChange = [this] { UpdateAttackInformation(); };
    edtCombatAttackerAttackBonusPenalty->OnChange = [this] { UpdateAttackInformation(); };
    edtCombatDefenderBonusPenalty->OnChange = [this] { UpdateDefenseInformation(); };
    // Changing the damage reruns the split between defender and shield; Calculate relies on this.
    edtCombatAttackDamage->OnChange = [this] { UpdateCombatResultsInformation(); };
    // The modifier's change only re-enables the operation buttons; it does not recompute the
    // gained value.
    edtCombatExperienceModifier->OnChange = [this] { edtCombatExperienceModifierChange(); };
    plat::onClick(spdCombatExperienceAdd, [this] { spdCombatExperienceAddClick(); });
    plat::onClick(spdCombatExperienceSubtract, [this] { spdCombatExperienceSubtractClick(); });
    plat::onClick(spdCombatExperienceMultiply, [this] { spdCombatExperienceMultiplyClick(); });
    plat::onClick(spdCombatExperienceDivide, [this] { spdCombatExperienceDivideClick(); });
    plat::onClick(spdCombatExperiencePercentage, [this] { spdCombatExperiencePercentageClick(); });
    plat::onClick(btnCombatCalculateResults, [this] { btnCombatCalculateResultsClick(); });
    plat::onClick(btnCombatApply, [this] { btnCombatApplyClick(); });
    plat::onClick(btnCombatCancel, [this] { btnCombatCancelClick(); });
}

void TfrmCombat::setWeapon(const QString& weapon)
{
    // The change handler is called directly after setting the text, so the weapon values and rows
    // always follow the new name.
    cmbCombatUsingWeapon->setText(weapon);
    cmbCombatUsingWeaponChange();
}

void TfrmCombat::cmbCombatUsingWeaponChange()
{
    // Proficiency is cleared first and set again only when the weapon file exists and the weapon
    // is in the proficiency list.
    chkCombatAttackerProficient->setChecked(false);
    const QString weapon = cmbCombatUsingWeapon->Text();
    // Without a weapon file the weapon's rows are emptied.
    const auto values = combat::readWeapon(AppFolder, RuleSystem, weapon);
    // With no weapon file the default values are shown, and the function returns before the
    // proficiency lookup, leaving the rows' visibility unchanged.
    const combat::WeaponValues shown = values.value_or(combat::WeaponValues{});
    edtCombatEquipmentDamage->setText(shown.damage);
    edtCombatEquipmentCriticalHit->setText(shown.criticalHit);
    edtCombatEquipmentCriticalDamage->setText(shown.criticalDamage);
    if (!values) return;
    // A creature attacker is looked up as a character of the same name.
    QString refusal;
    const QStringList proficient = combat::proficiencies(AppFolder, RuleSystem, AttackerName, &refusal);
    // Each lookup passes its refusal text on to m_refusals, which hideEvent clears.
    m_refusals.say(refusal);
    if (proficient.contains(weapon)) chkCombatAttackerProficient->setChecked(true);
    for (QWidget* w : m_weaponRows) w->show();
}

void TfrmCombat::hideEvent(QHideEvent* e)
{
    // m_refusals is reset each time the dialog hides, before the base class's hide handling.
    m_refusals.forget();
    TDialogForm::hideEvent(e);
}

void TfrmCombat::FormShow()
{
    setWindowTitle(QStringLiteral("COMBAT - ") + AttackerName + QStringLiteral(" attacking..."));
    // Seeds the random generator each time FormShow runs, before the d100 roll for a creature's
    // attack.
    plat::Randomize();
    // Reset here as well, so closing without Apply after an earlier Apply still reads as
    // cancelled.
    Cancelled = true;

    lstCombatGroups->clear();
    if (LoadedGroups)
        for (const Group& g : *LoadedGroups) lstCombatGroups->addItem(g.Name);
    // The first group is selected and taken as DefenderGroupName, but the member list stays empty
    // until a group is clicked.
    if (lstCombatGroups->count() > 0) lstCombatGroups->setItemIndex(0);
    DefenderGroupName = lstCombatGroups->SelectedText();
    lstCombatMembers->clear();

    // All dice counts, and the faces of the free die, go back to 1; the results are cleared.
    for (plat::TEdit* e : {edt1d4, edt1d6, edt1d8, edt1d10, edt1d12, edt1d20, edt1d100, edt1dN, edtdN})
        e->setText(QStringLiteral("1"));
    for (plat::TEdit* e : {edtRes1d4, edtRes1d6, edtRes1d8, edtRes1d10, edtRes1d12, edtRes1d20, edtRes1d100, edtRes1dN})
        e->setText(QString());

    grpCombatAttacker->setTitle(QStringLiteral("Attacker: ") + AttackerName);
    const bool character = AttackerKind == QLatin1String("Character");
    // A character's record is its own file, a creature's the file of its type.
    QString record = character ? AttackerName : QString();
    if (!character && LoadedGroups)
        for (const Group& g : *LoadedGroups)
            if (g.Name == AttackerGroupName)
                for (const GroupMember& m : g.Members)
                    if (m.Name == AttackerName && plat::isSafeComponent(m.Race)) record = m.Race;
    QString refusal;
    // readAttacker takes the character flag and the record name and returns the text for every
    // attribute edit filled below.
    const combat::AttackerValues v = combat::readAttacker(AppFolder, RuleSystem, character, record, &refusal);
    m_refusals.say(refusal);
    edtCombatAttackerSize->setText(v.size);
    edtCombatAttackerStrength->setText(v.strength);
    edtCombatAttackerStrengthModifier->setText(v.strengthModifier);
    edtCombatAttackerDexterity->setText(v.dexterity);
    edtCombatAttackerDexterityModifier->setText(v.dexterityModifier);
    edtCombatAttackerAim->setText(v.aim);
    edtCombatAttackerAimModifier->setText(v.aimModifier);
    edtCombatAttackerAttacks->setText(v.attacks);
    edtCombatAttackerMeleeModifier->setText(v.meleeModifier);
    edtCombatAttackerRangedModifier->setText(v.rangedModifier);
    // AttackTable is rebuilt each time and stays empty for a character.
    AttackTable = {};
    if (character) {
        const QString weapon = cmbCombatUsingWeapon->Text();
        // For a character, the proficiency box is checked from the record only when the weapon box
        // already holds a weapon name.
        if (!weapon.isEmpty() && v.proficiencies.contains(weapon)) chkCombatAttackerProficient->setChecked(true);
    } else {
        // A creature's attack names are added to the weapon box, and their slots are kept in
        // AttackTable for the draw below.
        for (const QString& name : combat::attackNames(v)) cmbCombatUsingWeapon->addItem(name);
        AttackTable = combat::attackSlots(v);
    }
    // This check runs before the creature's weapon is drawn, so a drawn weapon with a file shows
    // the rows again through the change handler.
    if (cmbCombatUsingWeapon->Text().isEmpty()) {
        for (QWidget* w : m_weaponRows) w->hide();
        // No weapon: no values of an earlier one may decide a critical hit.
        edtCombatEquipmentDamage->setText(QString());
        edtCombatEquipmentCriticalHit->setText(QString());
        edtCombatEquipmentCriticalDamage->setText(QString());
    }
    // A d100 roll picks the creature's attack from AttackTable through combat::drawAttack.
    if (!character) setWeapon(combat::drawAttack(AttackTable, plat::RollDie(100)));

    edtCombatAttackerDieRoll->setText(QStringLiteral("0"));
    edtCombatAttackerAttackBonusPenalty->setText(QStringLiteral("0"));
    edtCombatAttackValue->setText(QStringLiteral("0"));
    DefenderName.clear();
    DefenderExperience = 0;
    grpCombatDefender->setTitle(QStringLiteral("Defender:"));
    for (plat::TEdit* e : {edtCombatDefenderSize, edtCombatDefenderTotalLife, edtCombatDefenderCurrentLife,
                           edtCombatDefenderStunDamage, edtCombatDefenderFinalArmor, edtCombatDefenderTotalShieldPoints,
                           edtCombatDefenderCurrentShieldPoints, edtCombatDefenderBonusPenalty,
                           edtCombatDefenderDefenseValue})
        e->setText(QString());
    // The attack and defense edits stay disabled until a defender member is picked.
    for (plat::TEdit* e : {edtCombatAttackerDieRoll, edtCombatAttackerAttackBonusPenalty, edtCombatAttackValue,
                           edtCombatAttackDamage, edtCombatDefenderBonusPenalty, edtCombatDefenderDefenseValue})
        e->setEnabled(false);
    // The summary stays hidden until Calculate shows it.
    showSummary(false);
    // Nothing to apply before the results of a chosen defender are calculated.
    btnCombatApply->setEnabled(false);
}

void TfrmCombat::showSummary(bool shown)
{
    for (QLabel* l : {lblCombatResult01, lblCombatResult02, lblCombatResult03, lblCombatResult04, lblCombatResult05})
        l->setVisible(shown);
    for (QWidget* w : m_summary) w->setVisible(shown);
}

void TfrmCombat::lstCombatGroupsClick()
{
    // DefenderGroupName follows the clicked group; DefenderName keeps its old value until a member
    // is clicked.
    DefenderGroupName = lstCombatGroups->SelectedText();
    lstCombatMembers->clear();
    if (LoadedGroups)
        for (const Group& g : *LoadedGroups)
            if (g.Name == DefenderGroupName)
                for (const GroupMember& m : g.Members)
                    if (m.Name != AttackerName) lstCombatMembers->addItem(m.Name);
    if (lstCombatMembers->count() > 0) lstCombatMembers->setItemIndex(0);
    // A new group invalidates any earlier results, so Apply is disabled again.
    btnCombatApply->setEnabled(false);
}

void TfrmCombat::lstCombatMembersClick()
{
    const QString name = lstCombatMembers->SelectedText();
    // An empty selection leaves the current defender as it was.
    if (name.isEmpty()) return;
    DefenderName = name;
    grpCombatDefender->setTitle(QStringLiteral("Defender: ") + name);
    if (!LoadedGroups) return;
    for (const Group& g : *LoadedGroups) {
        if (g.Name != DefenderGroupName) continue;
        for (const GroupMember& m : g.Members) {
            // Every member with this name in the group is applied in turn, so the last one found
            // decides the values.
            if (m.Name != name) continue;
            for (plat::TEdit* e : {edtCombatAttackerDieRoll, edtCombatAttackerAttackBonusPenalty, edtCombatAttackValue,
                                   edtCombatAttackDamage, edtCombatDefenderBonusPenalty, edtCombatDefenderDefenseValue})
                e->setEnabled(true);
            edtCombatDefenderSize->setText(m.Size);
            edtCombatDefenderTotalLife->setText(QString::number(m.TotalLife));
            edtCombatDefenderCurrentLife->setText(QString::number(m.CurrentLife));
            edtCombatDefenderStunDamage->setText(QString::number(m.Stun));
            edtCombatDefenderFinalArmor->setText(QString::number(m.ArmorClass));
            edtCombatDefenderTotalShieldPoints->setText(QString::number(m.TotalShield));
            edtCombatDefenderCurrentShieldPoints->setText(QString::number(m.CurrentShield));
            edtCombatDefenderBonusPenalty->setText(QStringLiteral("0"));
            // The defense value starts at the armor class, matching a bonus/penalty of 0.
            edtCombatDefenderDefenseValue->setText(QString::number(m.ArmorClass));
            // DefenderExperience feeds both the summary line and the gainable experience.
            DefenderExperience = m.Experience;
        }
    }
}

void TfrmCombat::UpdateAttackInformation()
{
    // When combat::attackValue gives no value, the shown attack value keeps its last number.
    if (const auto value = combat::attackValue(edtCombatAttackerDieRoll->Text(),
                                               edtCombatAttackerAttackBonusPenalty->Text()))
        edtCombatAttackValue->setText(QString::number(*value));
}

void TfrmCombat::UpdateDefenseInformation()
{
    int armor = 0;
    // Without a numeric armor, as before a defender is chosen, the defense value is not touched.
    if (!plat::TryStrToInt(edtCombatDefenderFinalArmor->Text(), armor)) return;
    if (const auto value = combat::defenseValue(armor, edtCombatDefenderBonusPenalty->Text()))
        edtCombatDefenderDefenseValue->setText(QString::number(*value));
}

void TfrmCombat::btnCombatCalculateResultsClick()
{
    bool ok = true;
    // Each failed check shows its own message, so up to three messages can appear before the
    // function returns.
    if (!isWhole(edtCombatAttackerDieRoll->Text())) {
        plat::ShowMessage(QStringLiteral("ERROR"), QStringLiteral("Attacker die roll must be a round number."));
        ok = false;
    }
    // An empty bonus becomes "0"; that change also recomputes the attack value through OnChange.
    if (edtCombatAttackerAttackBonusPenalty->Text().isEmpty()) edtCombatAttackerAttackBonusPenalty->setText(QStringLiteral("0"));
    else if (!isWhole(edtCombatAttackerAttackBonusPenalty->Text())) {
        plat::ShowMessage(QStringLiteral("ERROR"), QStringLiteral("Attacker bonus/penalty must be a round number."));
        ok = false;
    }
    if (edtCombatDefenderBonusPenalty->Text().isEmpty()) edtCombatDefenderBonusPenalty->setText(QStringLiteral("0"));
    else if (!isWhole(edtCombatDefenderBonusPenalty->Text())) {
        plat::ShowMessage(QStringLiteral("ERROR"), QStringLiteral("Defender armor bonus/penalty must be a round number."));
        ok = false;
    }
    if (!ok) return;

    // Before a defender is chosen its armor is empty: the conversion says so.
    const int armor = plat::StrToInt(edtCombatDefenderFinalArmor->Text());
    // These conversions run only after the die roll and both bonuses have passed the whole-number
    // checks.
    const int roll = plat::StrToInt(edtCombatAttackerDieRoll->Text());
    const int attack = plat::StrToInt(edtCombatAttackValue->Text());
    const int defenderBonus = plat::StrToInt(edtCombatDefenderBonusPenalty->Text());
    // Success compares the attack value against the armor and the defender's bonus; the shown
    // defense value is not read.
    const bool success = combat::attackSucceeds(attack, armor, defenderBonus);
    // A critical hit depends on the raw die roll and the weapon's critical-hit text.
    const bool critical = combat::criticalHit(roll, edtCombatEquipmentCriticalHit->Text());
    // Without a weapon its rows are hidden and empty: no critical hit.
    lblCombatResult01->setText(combat::outcomeLine(success, critical));
    lblCombatResult02->setText(AttackerName + QStringLiteral(" attacks using ") + cmbCombatUsingWeapon->Text()
                               + QStringLiteral("."));
    lblCombatResult03->setText(QStringLiteral("The attack has a bonus/penalty of ") + edtCombatAttackerAttackBonusPenalty->Text()
                               + QStringLiteral("; the final attack score is ") + edtCombatAttackValue->Text()
                               + QStringLiteral("."));
    lblCombatResult04->setText(combat::protectionLine(chkCombatDefenderShield->isChecked(), critical));
    lblCombatResult05->setText(QStringLiteral("The total experience value of the defender is ")
                               + QString::number(DefenderExperience) + QStringLiteral("."));
    showSummary(true);
    // A defender without life gives no experience: say so once, here.
    if (edtCombatDefenderTotalLife->Text() == QLatin1String("0"))
        plat::ShowMessage(QStringLiteral("ERROR"), combat::zeroLifeMessage());
    // Setting the damage to "0" runs the damage split.
    edtCombatAttackDamage->setText(QString());
    // Clearing first makes this a real change of text, so the split runs even when the field
    // already held "0". The empty value itself zeroes every output.
    edtCombatAttackDamage->setText(QStringLiteral("0"));
    // The outputs are then set to 0 directly, so they read 0 whatever the split computed for a
    // damage of 0.
    edtCombatDamageToDefender->setText(QStringLiteral("0"));
    edtCombatDamageToDefenderShield->setText(QStringLiteral("0"));
    edtCombatStunDamage->setText(QStringLiteral("0"));
    edtCombatExperienceModifier->setText(QStringLiteral("0"));
    edtCombatGainableExperience->setText(QStringLiteral("0"));
    edtCombatExperienceGained->setText(QStringLiteral("0"));
    // Apply is enabled only after a calculation whose inputs passed the checks.
    btnCombatApply->setEnabled(true);
}

void TfrmCombat::UpdateCombatResultsInformation()
{
    const QString text = edtCombatAttackDamage->Text();
    // An emptied damage field zeroes all outputs, the modifier included.
    if (text.isEmpty()) {
        for (plat::TEdit* e : {edtCombatDamageToDefender, edtCombatDamageToDefenderShield, edtCombatStunDamage,
                               edtCombatGainableExperience, edtCombatExperienceModifier, edtCombatExperienceGained})
            e->setText(QStringLiteral("0"));
        return;
    }
    int damage = 0;
    // Text that is not a whole number leaves every output as it was.
    if (!plat::TryStrToInt(text, damage)) return;
    // Shield points and total life fall back to 0 when their edits are not numeric.
    const int shield = plat::StrToIntDef(edtCombatDefenderCurrentShieldPoints->Text(), 0);
    const combat::DamageSplit split = combat::splitDamage(damage, chkCombatDefenderShield->isChecked(), shield);
    edtCombatDamageToDefender->setText(QString::number(split.toDefender));
    edtCombatDamageToDefenderShield->setText(QString::number(split.toShield));
    const int life = plat::StrToIntDef(edtCombatDefenderTotalLife->Text(), 0);
    // A defender without life (told at Calculate) gives no experience.
    const int gained = combat::gainableExperience(split.toDefender, DefenderExperience, life).value_or(0);
    // Gained starts equal to gainable; the operation buttons then derive gained from gainable and
    // the modifier.
    edtCombatGainableExperience->setText(QString::number(gained));
    edtCombatExperienceGained->setText(QString::number(gained));
    // Refreshes which operation buttons are enabled now that the gainable experience is set.
    edtCombatExperienceModifierChange();
}

void TfrmCombat::edtCombatExperienceModifierChange()
{
    // The five operation buttons are usable only while both the gainable experience and the
    // modifier hold text.
    const bool both = !edtCombatGainableExperience->Text().isEmpty() && !edtCombatExperienceModifier->Text().isEmpty();
    for (QToolButton* b : {spdCombatExperienceAdd, spdCombatExperienceSubtract, spdCombatExperienceDivide,
                           spdCombatExperienceMultiply, spdCombatExperiencePercentage})
        b->setEnabled(both);
}

void TfrmCombat::experienceOperation(int op)
{
    const QString base = edtCombatGainableExperience->Text();
    const QString modifier = edtCombatExperienceModifier->Text();
    if (base.isEmpty() || modifier.isEmpty()) return;
    QString why;
    // Each press starts from the gainable value, not the gained one, so repeated presses do not
    // build on each other.
    const auto result = experience::apply(experience::Operation(op), plat::StrToInt(base), plat::StrToInt(modifier), &why);
    // On failure the reason from experience::apply is shown and the gained value stays as it was.
    if (!result) {
        plat::ShowMessage(QStringLiteral("ERROR"), why);
        return;
    }
    edtCombatExperienceGained->setText(QString::number(*result));
}

// Each button passes its experience::Operation as an int, which experienceOperation casts back.
void TfrmCombat::spdCombatExperienceAddClick() { experienceOperation(int(experience::Operation::Add)); }
void TfrmCombat::spdCombatExperienceSubtractClick() { experienceOperation(int(experience::Operation::Subtract)); }
void TfrmCombat::spdCombatExperienceMultiplyClick() { experienceOperation(int(experience::Operation::Multiply)); }
void TfrmCombat::spdCombatExperienceDivideClick() { experienceOperation(int(experience::Operation::Divide)); }
void TfrmCombat::spdCombatExperiencePercentageClick() { experienceOperation(int(experience::Operation::Percentage)); }

void TfrmCombat::rollDice(plat::TEdit* count, int faces, plat::TEdit* result)
{
    // A count that is not a whole number is reset to 1, so "x" rolls one die.
    if (!isWhole(count->Text())) count->setText(QStringLiteral("1"));
    const int n = plat::StrToInt(count->Text());
    // A count of 0 or less shows 0 without rolling.
    result->setText(QString::number(n <= 0 ? 0 : plat::RollDice(n, faces)));
}

void TfrmCombat::btn1dNClick()
{
    if (!isWhole(edtdN->Text())) edtdN->setText(QStringLiteral("1"));
    // The faces edit gets the same reset to 1 before the free die is rolled with its value.
    rollDice(edt1dN, plat::StrToInt(edtdN->Text()), edtRes1dN);
}

void TfrmCombat::btnCombatApplyClick()
{
    // Every result field holds a number when the dialog closes, even one emptied after Calculate.
    for (plat::TEdit* e : {edtCombatAttackDamage, edtCombatDamageToDefender, edtCombatDamageToDefenderShield,
                           edtCombatStunDamage, edtCombatGainableExperience, edtCombatExperienceModifier,
                           edtCombatExperienceGained})
        if (e->Text().isEmpty()) e->setText(QStringLiteral("0"));
    // Clearing Cancelled before Close tells the caller to apply the results.
    Cancelled = false;
    Close();
}

void TfrmCombat::btnCombatCancelClick()
{
    Cancelled = true;
    // Cancel closes with QDialog::Rejected, while Apply's Close() passes no result code.
    Close(QDialog::Rejected);
}

void TfrmCombat::CheckKey01(QChar& key)
{
    // A refused key is replaced by a null QChar.
    if (!grouprules::keyAllowed(key, false)) key = QChar();
}

void TfrmCombat::CheckKey02(QChar& key)
{
    if (!grouprules::keyAllowed(key, true)) key = QChar();
}

// The getters read the shown results, falling back to 0 for text that is not a number.
int TfrmCombat::damageToDefender() const { return plat::StrToIntDef(edtCombatDamageToDefender->Text(), 0); }
int TfrmCombat::damageToShield() const { return plat::StrToIntDef(edtCombatDamageToDefenderShield->Text(), 0); }
int TfrmCombat::stunDamage() const { return plat::StrToIntDef(edtCombatStunDamage->Text(), 0); }
int TfrmCombat::experienceGained() const { return plat::StrToIntDef(edtCombatExperienceGained->Text(), 0); }

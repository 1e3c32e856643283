#pragma once
// The record sheet of one GURPS character: twelve pages that show and edit an
// existing character file and its picture (GURPSCharacterFile.h). Opened by
// the main menu's Characters > Load... and by the group window; the opener
// sets AppFolder, RuleSystem, CharacterName (and PlayValues, the values of
// play) and calls PreMDI.
//
// Every control is named as the file's fields are: single fields are members
// below, the rows of the tables are found by their family and row number
// (rowField) or by name, a family prefix and the two-digit row number
// ("cmbGURPSCharacterAdvantage07"). The flags Changed, PageFilled and
// WeightRecalcEnabled belong to each open sheet.
#include "sheets/CoinCommands.h"
#include "sheets/GURPSCharacterChecks.h"
#include "sheets/GURPSCharacterFile.h"
#include "sheets/GURPSCharacterRules.h"
#include "sheets/PlayValues.h"
#include "sheets/SheetPicture.h"
#include "platform/Controls.h"
#include "platform/Forms.h"
#include "sheets/LineBinding.h"

#include <QColor>
#include <array>
#include <vector>

class QGroupBox;
class QLabel;
class QMenu;
class QAction;
class QMimeData;
class QTabWidget;

namespace plat {
class TPictureBox;
}

namespace sheets {
class TTabSheet;
}

namespace gurpssheet {
using sheets::TTabSheet;
class TMultiRowTabs;

// The tables of rows on the sheet (the file's row families and the six
// colleges' spell rows).
enum class Rows : int {
    Advantages,
    Disadvantages,
    CulturalFamiliarities,
    Languages,
    Skills,
    Armor,
    Weapons,
    Wealth,
    Other,
    Possessions,
    College1,  // to College6
    College2,
    College3,
    College4,
    College5,
    College6,
    Count
};
// Rows::College1 + c - 1 for college c (1 to 6).
Rows collegeRows(int c);
} // namespace gurpssheet

class TfrmGURPSCharacter : public plat::TMdiChild {
public:
    using Rows = gurpssheet::Rows;
    using Page = gurpscharacterchecks::Page;

    explicit TfrmGURPSCharacter(QWidget* parent = nullptr);
    ~TfrmGURPSCharacter() override;

    // Set by the opener before PreMDI.
    QString AppFolder;
    QString RuleSystem;
    QString CharacterName;
    // The play values of the loaded members of the same name (none when unset).
    sheets::PlayValuesSource PlayValues;

    // This sheet's flags.
    bool Changed = false;
    std::array<bool, gurpscharacterchecks::PageCount> PageFilled{};
    bool WeightRecalcEnabled = false;
    // False when the file could not be read: the sheet then closes itself.
    bool Loaded = false;

    // --- Page control and buttons ---
    QTabWidget* tabGURPSTabSheet;
    gurpssheet::TMultiRowTabs* tabGURPSTabRows;
    std::array<gurpssheet::TTabSheet*, gurpscharacterchecks::PageCount> pages{};
    gurpssheet::TTabSheet *pagGURPSCharacterPage1, *pagGURPSCharacterPage2, *pagGURPSCharacterPage3,
        *pagGURPSCharacterPage41, *pagGURPSCharacterPage42, *pagGURPSCharacterPage51, *pagGURPSCharacterPage52,
        *pagGURPSCharacterPage53, *pagGURPSCharacterPage61, *pagGURPSCharacterPage62, *pagGURPSCharacterPage63,
        *pagGURPSCharacterPage7;
    QPushButton* btnGURPSCharacterOK;
    QPushButton* btnGURPSCharacterCancel;

    // --- Page 1 ---
    plat::TPictureBox* imgGURPSCharacter;
    plat::TEdit *edtGURPSCharacterName, *edtGURPSCharacterClass, *edtGURPSCharacterAge,
        *edtGURPSCharacterTotalPoints, *edtGURPSCharacterUnspentPoints;
    plat::TComboBox* cmbGURPSCharacterSize;
    plat::TEdit *edtGURPSCharacterHeight, *edtGURPSCharacterWeight, *edtGURPSCharacterSizeModifier,
        *edtGURPSCharacterAppearance, *edtGURPSCharacterTotalHP, *edtGURPSCharacterCurrentHP,
        *edtGURPSCharacterTotalFatigue, *edtGURPSCharacterCurrentFatigue, *edtGURPSCharacterBasicSpeed,
        *edtGURPSCharacterBasicMove, *edtGURPSCharacterBasicLift;
    QGroupBox* grpGURPSCharacterAttributes;
    plat::TEdit *edtGURPSCharacterStrength, *edtGURPSCharacterStrengthModifier, *edtGURPSCharacterDexterity,
        *edtGURPSCharacterDexterityModifier, *edtGURPSCharacterIntelligence, *edtGURPSCharacterIntelligenceModifier,
        *edtGURPSCharacterHealth, *edtGURPSCharacterHealthModifier, *edtGURPSCharacterWill,
        *edtGURPSCharacterWillModifier, *edtGURPSCharacterPerception, *edtGURPSCharacterPerceptionModifier;
    QGroupBox* grpGURPSCharacterPointsSummary;
    plat::TEdit *edtGURPSCharacterPointsSummary01, *edtGURPSCharacterPointsSummary02,
        *edtGURPSCharacterPointsSummary03, *edtGURPSCharacterPointsSummary04, *edtGURPSCharacterPointsSummary05,
        *edtGURPSCharacterPointsSummaryTotal;
    QGroupBox* grpGURPSCharacterMovement;
    plat::TEdit *edtGURPSCharacterMovementGround, *edtGURPSCharacterMovementWater;
    plat::TComboBox* cmbGURPSCharacterMovementWaterClass;
    plat::TEdit* edtGURPSCharacterMovementAir;
    plat::TComboBox* cmbGURPSCharacterMovementAirClass;
    plat::TEdit *edtGURPSCharacterMovementClimb, *edtGURPSCharacterMovementBurrow, *edtGURPSCharacterMovementPhasing;
    plat::TMemo* memGURPSCharacterPhysicalDescription;

    // --- Page 2 ---
    plat::TEdit *edtGURPSCharacterThrustingDamage, *edtGURPSCharacterSwingingDamage,
        *edtGURPSCharacterDamageResistance, *edtGURPSCharacterParry, *edtGURPSCharacterBlock, *edtGURPSCharacterDodge;
    QGroupBox* grpGURPSCharacterReactionModifiers;
    plat::TEdit *edtGURPSCharacterReactionAppearance, *edtGURPSCharacterReactionStatus,
        *edtGURPSCharacterReactionReputation;
    QGroupBox* grpGURPSCharacterEncumbranceSummary;
    std::array<QLabel*, 5> lblGURPSCharacterEncumbranceValue{}, lblGURPSCharacterMoveValue{},
        lblGURPSCharacterDodgeValue{};
    plat::TMemo* memGURPSCharacterCombatDescription;

    // --- Page 3 ---
    QGroupBox *grpGURPSCharacterAdvantages, *grpGURPSCharacterDisadvantages;

    // --- Page 4.1 ---
    plat::TMemo* memGURPSCharacterCultureDescription;
    plat::TEdit *edtGURPSCharacterTechnology, *edtGURPSCharacterTechnologyLevel;
    QGroupBox *grpGURPSCharacterCulturalFamiliarities, *grpGURPSCharacterLanguages;

    // --- Page 5.1 ---
    QGroupBox *grpGURPSCharacterEquipmentArmors, *grpGURPSCharacterEquipmentWeapons;
    plat::TEdit *edtGURPSCharacterMaxCarriableWeight, *edtGURPSCharacterCarriedWeight,
        *edtGURPSCharacterMovementModifier;

    // --- Page 5.2 and 5.3: coins (index: gurpscharacterfile::Coin) ---
    QGroupBox *grpGURPSCharacterEquipmentOther, *grpGURPSCharacterEquipmentWealth;
    std::array<QPushButton*, gurpscharacterfile::CoinCount> btnCarriedCoin{}, btnUncarriedCoin{};
    std::array<plat::TSpinEdit*, gurpscharacterfile::CoinCount> spnCarriedCoin{}, spnUncarriedCoin{};
    plat::TEdit* edtGURPSCharacterEquipmentWealthWeight;
    QGroupBox* grpGURPSCharacterEquipmentOtherPossessions;
    plat::TMemo* memGURPSCharacterPossessionsDescription;

    // --- Page 6.1 to 6.3 ---
    plat::TComboBox* cmbGURPSCharacterClass;
    plat::TEdit* edtGURPSCharacterMagicNotes;
    std::array<QGroupBox*, gurpscharacterfile::Colleges> grpGURPSCharacterCollege{};
    std::array<plat::TComboBox*, gurpscharacterfile::Colleges> cmbGURPSCharacterCollege{};

    // --- Page 7 ---
    plat::TMemo* memGURPSCharacterHistoryDescription;

    // --- Popup menus ---
    QMenu *popGURPSCharacterCarriedCoins, *popGURPSCharacterUncarriedCoins;
    QAction *cmdGURPSCharacterCarriedMoneySetValue, *cmdGURPSCharacterCarriedMoneyAddValue,
        *cmdGURPSCharacterCarriedMoneyTransfer;
    QAction *cmdGURPSCharacterUncarriedMoneySetValue, *cmdGURPSCharacterUncarriedMoneyAddValue,
        *cmdGURPSCharacterUncarriedMoneyTransfer;
    QMenu *popGURPSArmorCarried, *popGURPSWeaponsCarried, *popGURPSWealthCarried, *popGURPSOtherCarried;
    QAction *cmdGURPSArmorTransferToUncarried, *cmdGURPSWeaponTransferToUncarried,
        *cmdGURPSWealthTransferToUncarried, *cmdGURPSOtherTransferToUncarriedClick;
    // The control the last popup menu was opened on.
    QWidget* PopupComponent = nullptr;

    // --- Rows ---
    static int rowCount(Rows r);
    // Field k (from 0, in the order the file holds a row) of row `row` (from 1).
    QWidget* rowField(Rows r, int row, int field) const;
    // The row's name combo (the spell combo for a college), in-use box (null
    // for the families without one), quantity and notes edits.
    plat::TComboBox* rowName(Rows r, int row) const;
    plat::TCheckBox* rowInUse(Rows r, int row) const;
    plat::TEdit* rowQuantity(Rows r, int row) const;
    plat::TEdit* rowNotes(Rows r, int row) const;
    // The level edit of a spell row of college c.
    plat::TEdit* collegeLevel(int c, int row) const;
    // The control that holds file line n (1 to 988).
    QWidget* lineControl(int n) const { return m_binding.control(n); }
    QPushButton* coinButton(bool carried, int coin) const { return carried ? btnCarriedCoin[coin] : btnUncarriedCoin[coin]; }
    plat::TSpinEdit* coinCount(bool carried, int coin) const { return carried ? spnCarriedCoin[coin] : spnUncarriedCoin[coin]; }

    // --- Opening and closing ---
    void PreMDI();
    void UpdateCharacterForm();
    void ChangePageColor();
    void CharacterChange() { Changed = true; }
    void btnGURPSCharacterOKClick();
    void btnGURPSCharacterCancelClick();
    void FormClose() override;
    // Reads the file and the picture; false (after telling the user) when the
    // file does not read.
    bool LoadCharacter();
    // Writes the file and then the picture; false (after telling the user)
    // when either could not be written.
    bool SaveCharacter();
    static bool NameValidity(const QString& name);

    // The sheet's texts as the file's lines, and back.
    gurpscharacterfile::GURPSCharacter collect() const;
    void apply(const gurpscharacterfile::GURPSCharacter& c);
    // Writes into the controls only the fixed lines that differ.
    void applyChanges(const gurpscharacterfile::GURPSCharacter& before,
                      const gurpscharacterfile::GURPSCharacter& after);
    // A coin button's coin name (shown as its caption).
    static QString coinName(const QPushButton* button);
    static void setCoinName(QPushButton* button, const QString& name);

    // --- Encumbrance table ---
    void edtGURPSCharacterBasicLiftChange();
    void edtGURPSCharacterBasicMoveChange();
    void edtGURPSCharacterDodgeChange();
    void pagGURPSCharacterPage2Show();

    // --- Lazy page filling ---
    void showPage(Page page);
    void pagGURPSCharacterPage3Show();
    void pagGURPSCharacterPage42Show();
    void pagGURPSCharacterPage51Show();
    void pagGURPSCharacterPage52Show();
    void pagGURPSCharacterPage53Show();
    void pagGURPSCharacterPage61Show();
    void pagGURPSCharacterPage62Show();
    void pagGURPSCharacterPage63Show();
    void InitializeAdvantagesDisadvantages();
    void InitializeSkills();
    void InitializeEquipmentArmor();
    void InitializeEquipmentWeapon();
    void InitializeEquipmentWealth();
    void InitializeEquipmentOther();
    void InitializeEquipmentPossessions();
    void InitializeCollegeSpells(int c);
    // The class list, from the sub-folders of the spells folder.
    void FillClassList();

    // --- Magic class and colleges ---
    void RebuildCollegeLists();
    void cmbGURPSCharacterClassChange();
    void cmbGURPSCharacterCollegeChange(int c);
    // The folder of the class typed (the spells folder when it is empty);
    // empty when the class cannot be a folder name.
    QString classFolder() const;

    // --- Carried weight ---
    void CarriedEquipmentChange();
    void CarriedCoinsChanged(plat::TSpinEdit* spin);
    void UncarriedCoinsChanged(plat::TSpinEdit* spin);
    void RecalculateWeight();

    // --- Coins ---
    void coinCommand(coins::CoinCommand command, bool carried);
    void ChangeWealthButtons(QPushButton* button);

    // --- Transfers of carried rows ---
    void transferToUncarried(Rows family);
    void popupCarried(Rows family, QMenu* menu, QAction* item, QWidget* at, const QPoint& pos);

    // --- Picture and tables ---
    void imgGURPSCharacterDblClick();
    void cmbCharacterMovementWaterClassDblClick();
    void cmbCharacterMovementAirClassDblClick();

    // --- Editors from rows ---
    void LoadAdvantage(plat::TComboBox* row);
    void LoadDisadvantage(plat::TComboBox* row);
    void LoadSkill(plat::TComboBox* row);
    void LoadEquipment(plat::TComboBox* row);
    void LoadSpell(plat::TComboBox* row);

    // --- Row exchange by drag and drop ---
    // The data a drag of a row's name combo carries.
    QMimeData* rowDragData(QWidget* source) const;
    // True when dropping `data` onto `target` would exchange two rows.
    bool acceptsRowDrop(QWidget* target, const QMimeData* data) const;
    // Exchanges the target's row with the dragged one (same table only).
    void dropRow(QWidget* target, const QMimeData* data);
    void exchangeRows(Rows r, int a, int b);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    struct RowSet;
    void buildPages();
    void buildPage1();
    void buildPage2();
    void buildPage41();
    void buildPage51();
    void buildCoins();
    void buildPage61();
    void buildRows();
    void bindHandlers();
    void fillFamily(Rows r, const QStringList& names, bool progress);
    void showProgress(int max);
    void stepProgress();
    void closeProgress();
    void openClassTable(bool water);
    void setEncumbranceRow(std::array<QLabel*, 5>& labels, const gurpsrules::EncumbranceRow& values);
    bool rowOf(const QWidget* control, Rows* r, int* row) const;
    void registerLine(int n, QWidget* w);

    std::vector<std::vector<std::vector<QWidget*>>> m_rows;  // [table][row - 1][field]
    sheets::LineBinding m_binding{gurpscharacterfile::FixedLines};
    QPoint m_dragStart;
    QWidget* m_dragSource = nullptr;
    sheets::SheetPicture m_picture;
};

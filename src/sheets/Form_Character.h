#pragma once
// The record sheet of a built-in rule system character: ten pages of single
// fields and rows of like controls, one control per line of the character
// file (CharacterFile.h). Rows are built from tables of their families; the
// row lists are filled when their page is first shown. The carried weight and
// the final armor class follow every change of their inputs (CarriedLoad.h).
// Every flag is this window's own: two open sheets never share one.
#include "library/EditorPattern.h"
#include "platform/WindowHelpers.h"
#include "sheets/CarriedLoad.h"
#include "sheets/CharacterFile.h"
#include "sheets/CoinCommands.h"
#include "sheets/ColouredTabSheet.h"
#include "sheets/LineBinding.h"
#include "sheets/PlayValues.h"
#include "sheets/SheetPicture.h"

#include <QColor>
#include <QHash>
#include <QPointer>
#include <QVector>
#include <array>
#include <functional>

class QAction;
class QGroupBox;
class QMenu;
class QMimeData;
class QTabWidget;

class TfrmCharacter : public lib::TRecordEditor {
public:
    explicit TfrmCharacter(QWidget* parent = nullptr);

    // Set by the opener before PreMDI.
    QString CharacterName;
    // The play values of the loaded members of the same name (none when unset).
    sheets::PlayValuesSource PlayValues;

    // The eight lazily filled pages: 2, 3, 4.1, 4.2, 4.3, 5.1, 5.2, 5.3.
    enum FilledPage { Page2 = 0, Page3, Page41, Page42, Page43, Page51, Page52, Page53, FilledPages };
    std::array<bool, FilledPages> PageFilled{};
    bool WeightRecalcEnabled = false;
    bool ArmorClassRecalcEnabled = false;

    QTabWidget* tabTabSheet;
    sheets::TTabSheet *pagCharacterPage1, *pagCharacterPage2, *pagCharacterPage3, *pagCharacterPage41, *pagCharacterPage42,
        *pagCharacterPage43, *pagCharacterPage51, *pagCharacterPage52, *pagCharacterPage53, *pagCharacterPage6;
    QList<QGroupBox*> GroupBoxes;  // the 21 group boxes, coloured with the pages
    plat::TPictureBox* imgCharacter;
    plat::TEdit *edtCharacterName, *edtCharacterLevel, *edtCharacterBaseArmorClass, *edtCharacterArmorClassModifier,
        *edtCharacterModifiedArmorClass, *edtCharacterCarriedWeight, *edtCharacterEquipmentWealthWeight;
    plat::TComboBox *cmbCharacterClass, *cmbCharacterMovementWaterClass, *cmbCharacterMovementAirClass;
    plat::TMemo *memCharacterPhysicalDescription, *memCharacterCombatDescription, *memCharacterCultureDescription,
        *memCharacterPossessionsDescription, *memCharacterHistoryDescription;
    QPushButton *btnCharacterOK, *btnCharacterCancel, *btnCharacterRefreshSpellList;

    // Popup menus of the carried rows and the coin counts, and the control
    // each was last opened on.
    QMenu *popArmorCarried, *popWeaponsCarried, *popWealthCarried, *popOtherCarried, *popCharacterCarriedCoins,
        *popCharacterUncarriedCoins;
    QAction *cmdArmorTransferToUncarried, *cmdWeaponTransferToUncarried, *cmdWealthTransferToUncarried,
        *cmdOtherTransferToUncarriedClick;
    QAction *cmdCharacterCarriedMoneySetValue, *cmdCharacterCarriedMoneyAddValue, *cmdCharacterCarriedMoneyTransfer;
    QAction *cmdCharacterUncarriedMoneySetValue, *cmdCharacterUncarriedMoneyAddValue, *cmdCharacterUncarriedMoneyTransfer;
    QWidget* PopupComponent = nullptr;

    // The control that holds line n of the character file (1 to 835).
    QWidget* lineControl(int n) const;
    // A control of the sheet by its name.
    template <class T>
    T* control(const QString& name) const
    {
        if (auto* c = dynamic_cast<T*>(namedControl(name))) return c;
        return findChild<T*>(name);
    }
    // The named control, from an index of the sheet's controls by name
    // (searching the sheet's thousands of widgets for each name made opening
    // it slow); a name not yet in the index is searched once and kept.
    QWidget* namedControl(const QString& name) const;

    // Opening: reads the file, fills every control and the picture; false
    // (the window closes) when the file cannot be read.
    bool PreMDI();
    void LoadCharacter(const characterfile::CharacterFile& file);
    // The record as the sheet would write it now.
    characterfile::CharacterFile currentRecord() const;
    // Writes the file and the picture; false (with an ERROR box) when nothing
    // could be written.
    bool SaveCharacter();
    void UpdateCharacterForm();
    void ChangePageColor();
    void FormClose() override;

    // Change handlers.
    void CharacterChange() { markChanged(); }
    void CarriedEquipmentChange();
    void CarriedCoinsChanged(plat::TSpinEdit* sender);
    void UncarriedCoinsChanged(plat::TSpinEdit* sender);
    void edtCharacterBaseArmorClassChange();
    void edtCharacterArmorClassModifierChange();
    void RecalculateWeight();
    void RecalculateArmorClass();

    // Pages and their row lists.
    void pageShown(int index);
    void InitializeWeaponProficiencies();
    void InitializeSkills();
    void InitializeEquipmentArmor();
    void InitializeEquipmentWeapon();
    void InitializeEquipmentWealth();
    void InitializeEquipmentOther();
    void InitializeEquipmentPossessions();
    void InitializeSpells01_04();
    void InitializeSpells05_08();
    void InitializeSpells09_Immortal();
    void btnCharacterRefreshSpellListClick();

    void imgCharacterDblClick();
    void cmbCharacterMovementWaterClassDblClick() { openClassTable(true); }
    void cmbCharacterMovementAirClassDblClick() { openClassTable(false); }
    void btnCharacterOKClick() { okClick(); }
    void btnCharacterCancelClick() { cancelClick(); }

    // Row editors opened by a double-click on a row's name box.
    void LoadWeaponProficiency(plat::TComboBox* sender);
    void LoadSkill(plat::TComboBox* sender);
    void LoadEquipment(plat::TComboBox* sender);
    void LoadSpell(plat::TComboBox* sender);

    // Drag and drop of rows: every row's name box takes whatever row is
    // dragged over it (sheets::RowDragger); the drop handlers swap the target
    // row (sender) with the dragged row (source) when both are of one family
    // and level.
    void MoveWeaponProficiency(QWidget* sender, QWidget* source);
    void MoveSkill(QWidget* sender, QWidget* source);
    void MoveEquipmentInUse(QWidget* sender, QWidget* source);
    void MoveWealthInUse(QWidget* sender, QWidget* source);
    void MoveOtherPossessions(QWidget* sender, QWidget* source);
    void MoveSpells(QWidget* sender, QWidget* source);
    void MoveLevel10Spells(QWidget* sender, QWidget* source);
    void MoveImmortalSpells(QWidget* sender, QWidget* source);
    // The drag data of a row's name box, as a drag of it carries it.
    QMimeData* rowDragData(QWidget* nameBox) const;

    // Popup menus and their commands (acting on PopupComponent).
    void showPopup(QWidget* on, const QPoint& globalPos);
    void popArmorCarriedPopup() { carriedPopup(cmdArmorTransferToUncarried); }
    void popWeaponsCarriedPopup() { carriedPopup(cmdWeaponTransferToUncarried); }
    void popWealthCarriedPopup() { carriedPopup(cmdWealthTransferToUncarried); }
    void popOtherCarriedPopup() { carriedPopup(cmdOtherTransferToUncarriedClick); }
    void cmdArmorTransferToUncarriedClick() { transferToUncarried(); }
    void cmdWeaponTransferToUncarriedClick() { transferToUncarried(); }
    void cmdWealthTransferToUncarriedClick() { transferToUncarried(); }
    void cmdOtherTransferToUncarriedClickClick() { transferToUncarried(); }
    void cmdCharacterCarriedMoneySetValueClick() { setCoins(false); }
    void cmdCharacterCarriedMoneyAddValueClick() { setCoins(true); }
    void cmdCharacterCarriedMoneyTransferClick() { transferCoins(); }
    void cmdCharacterUncarriedMoneySetValueClick() { setCoins(false); }
    void cmdCharacterUncarriedMoneyAddValueClick() { setCoins(true); }
    void cmdCharacterUncarriedMoneyTransferClick() { transferCoins(); }
    void ChangeWealthButtons(QPushButton* sender);

    static bool NameValidity(const QString& name);

protected:
    void Validate(lib::RecordChecks& checks) override;
    bool WriteRecord() override { return SaveCharacter(); }

private:
    void buildPage1();
    void buildPage2();
    void buildPage3();
    void buildPage41();
    void buildPage42();
    void buildPage43();
    void buildPage5();
    void buildPage6();
    void buildMenus();
    void bindRowEvents();

    // Layout helpers: a control for file line n with a label left of it.
    plat::TEdit* edit(QWidget* parent, int line, const QString& label, int x, int y, int labelWidth, int width);
    plat::TComboBox* combo(QWidget* parent, int line, const QString& label, const QStringList& items, int x, int y,
                           int labelWidth, int width);
    void label(QWidget* parent, const QString& text, int x, int y, int width, QWidget* buddy = nullptr,
               Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
    QGroupBox* group(QWidget* parent, const QString& name, const QString& caption, const QRect& r);
    plat::TMemo* memo(QWidget* parent, const QString& name, const QString& caption, const QRect& r);
    void registerLine(int line, QWidget* w);

    // Row families.
    struct RowPart {
        char kind;  // 'c' check box, 'b' combo box, 'e' edit
        int offset;  // line offset in the row
        QVector<int> x;  // left edge per column
        QVector<int> width;  // per column (one value: every column)
    };
    void buildRows(QWidget* parent, int rows, int perColumn, int y, const std::function<int(int)>& rowLine,
                   const QVector<RowPart>& parts);
    void buildCoins(QWidget* parent, bool carried);
    void fitCaption(QPushButton* b);

    void carriedPopup(QAction* item);
    void transferToUncarried();
    void setCoins(bool add);
    void transferCoins();
    void coinCommand(coins::CoinCommand command);
    void openClassTable(bool water);
    void installRowDrag(plat::TComboBox* box);
    void dropOnRow(QWidget* target, const QMimeData* data);
    // Swaps the values of two rows: each row is its list of controls.
    void swapRows(const QList<QWidget*>& a, const QList<QWidget*>& b);
    void moveRow(QWidget* sender, QWidget* source, bool carriedRow);
    carried::Inputs carriedInputs() const;

    // Appends the names to the lists of the rows <prefix>01 ...: one step of
    // the progress a row.
    void fillRows(const QString& prefix, int rows, const QStringList& names);
    // Empties and refills the lists of one spell level (the "1" to "10" or
    // "Immortal" of the control names) from the class's level folder: one
    // step of the progress a level.
    void fillSpellLevel(const QString& level, const QString& folder, int rows);
    void showProgress(int steps);
    void stepProgress();
    void closeProgress();

    sheets::LineBinding m_binding{characterfile::FixedLines};
    mutable QHash<QString, QPointer<QWidget>> m_named;
    std::array<plat::TMemo*, characterfile::SectionCount> m_memos{};
    QString m_openedPath;
    sheets::SheetPicture m_picture;
};

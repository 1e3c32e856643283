#pragma once
// What the built-in and the GURPS equipment editors share: the two pages, the
// "Equipment type" radio buttons that choose the category folder, the picture,
// the component rows, the maneuverability class boxes and the save that
// moves a record to another category. Each editor builds its own Standard
// page and checks; this base reads and writes the fixed lines through the
// editor's record module.
#include "library/EditorPattern.h"
#include "library/EquipmentFile.h"
#include "platform/WindowHelpers.h"

#include <QList>
#include <QPair>
#include <array>

class QGroupBox;
class QTabWidget;

namespace eqwin {

// Where a record layout keeps the lines the shared code fills, and the
// record module's reading and writing of its fixed lines.
struct RecordLayout {
    int fixedLines;
    int typeWordLine;
    int checkBoxLine;
    int (*componentQty)(int row);
    int (*componentName)(int row);
    QStringList (*read)(const QString& path, QStringList& description);
    QStringList (*write)(const QStringList& fixed, const QStringList& description);
};

// The layout of the equipment file type File (EquipmentFile, GURPSEquipmentFile).
template <class File>
RecordLayout recordLayout(int typeWordLine, int (*componentQty)(int), int (*componentName)(int))
{
    auto read = [](const QString& path, QStringList& description) {
        const File f = File::read(path);
        description = f.description;
        return QStringList(f.fixed.begin(), f.fixed.end());
    };
    auto write = [](const QStringList& fixed, const QStringList& description) {
        File f;
        for (int n = 1; n <= File::FixedLines; ++n) f.setLine(n, fixed.value(n - 1));
        f.description = description;
        return f.toLines();
    };
    return {File::FixedLines, typeWordLine, File::WeightAffectsMovementLine, componentQty, componentName, read, write};
}

// The tops of successive rows of fields, 26 pixels apart: each call gives
// the next one.
struct RowTops {
    int y;
    int operator()()
    {
        const int at = y;
        y += 26;
        return at;
    }
};

// The window's named handlers of the shared frame's events, which buildFrame
// and buildTransport bind the controls to.
struct FrameHandlers {
    lib::EditorHandlers editor;                // EquipmentChange, btnEquipmentOKClick, btnEquipmentCancelClick
    plat::Handler weightAffectsMovementClick;  // chkEquipmentWeightAffectsMovementClick
    plat::Handler pictureDblClick;             // imgEquipmentDblClick
    plat::Handler waterClassDblClick;          // cmbEquipmentMovementWaterClassDblClick
    plat::Handler airClassDblClick;            // cmbEquipmentMovementAirClassDblClick
    plat::Handler componentsPageShow;          // pagEquipmentPage2Show
};

class TEquipmentEditor : public lib::TRecordEditor {
public:
    TEquipmentEditor(const QString& componentName, const RecordLayout& layout, QWidget* parent);

    // Set by the opener before PreMDI.
    QString EquipmentName;
    // The category folder the file is read from, as the opener spells it.
    QString EquipmentCategory;
    // This window's Components page has filled its lists.
    bool PageFilled = false;

    void PreMDI();
    void LoadEquipment();
    // Writes the record and its picture; false when the window must stay open.
    bool SaveEquipment();
    void InitializeComponents();
    // Opens the equipment named by a component box in a new editor of this kind.
    void LoadComponent(plat::TComboBox* sender);
    // Chooses a picture (double-click on the picture).
    void choosePicture();
    // Opens the water or air maneuverability class table unless one is open.
    void openClassTable(bool water);
    void componentsPageShown();

    // The type word of the ticked "Equipment type" radio button.
    QString typeWord() const;
    QTabWidget* pages() const { return m_tabs; }
    plat::TPictureBox* picture() const { return m_picture; }

protected:
    bool WriteRecord() override { return SaveEquipment(); }

    virtual QString captionPrefix() const = 0;
    virtual TEquipmentEditor* newEditor(QWidget* parent) const = 0;

    // Builders the subclasses call while laying out their Standard page.
    // Each places a right-aligned label and its control at (x, y) in `parent`
    // and binds the control to a file line.
    plat::TEdit* field(QWidget* parent, int line, const QString& name, const QString& label, int x, int y,
                       int labelWidth, int width);
    plat::TComboBox* comboField(QWidget* parent, int line, const QString& name, const QString& label,
                                const QStringList& items, int x, int y, int labelWidth, int width);
    // Builds the shared frame: the pages, the type group, the transport group,
    // the description, the picture, the component rows and OK/Cancel, bound
    // to the window's handlers. `prefix` is "" or "GURPS" and goes into every
    // control name.
    void buildFrame(const QString& prefix, const FrameHandlers& handlers);
    // Builds the transport group at (x, y) with the lines of its first rate.
    QGroupBox* buildTransport(QWidget* parent, int x, int y, int firstLine);
    // Puts the Standard page's controls into tab order: the fields in the
    // order they were built, the check box, the type buttons, the description.
    void finishTabOrder();
    QWidget* standardPage() const { return m_page1; }

    // Whole-number and number checks shared by both editors' check lists.
    void wholeCheck(lib::RecordChecks& c, plat::TEdit* e, int minimum, const QString& roundMsg,
                    const QString& minMsg);
    void numberCheck(lib::RecordChecks& c, plat::TEdit* e, const QString& numberMsg, const QString& positiveMsg);
    void classCheck(lib::RecordChecks& c, plat::TComboBox* e, const QString& msg);
    // The movement and capacity checks (the last 13 of both editors).
    void transportChecks(lib::RecordChecks& c);

    QList<QPair<int, QWidget*>> m_bindings;
    QList<QPair<plat::TRadioButton*, QString>> m_typeRadios;
    // The type buttons Normal, Weapon, Armor, Transport, Construction.
    std::array<plat::TRadioButton*, 5> m_typeButtons{};
    plat::TCheckBox* m_weightAffects = nullptr;
    plat::TMemo* m_description = nullptr;
    QList<plat::TEdit*> m_componentQty;
    QList<plat::TComboBox*> m_componentNames;
    plat::TEdit *m_ground = nullptr, *m_burrow = nullptr, *m_water = nullptr, *m_air = nullptr,
                *m_maxWeight = nullptr;
    plat::TComboBox *m_waterClass = nullptr, *m_airClass = nullptr;
    QPushButton *m_ok = nullptr, *m_cancel = nullptr;
    plat::TPictureBox* m_picture = nullptr;

private:
    RecordLayout m_layout;
    FrameHandlers m_handlers;
    QTabWidget* m_tabs = nullptr;
    QWidget* m_page1 = nullptr;
    QWidget* m_page2 = nullptr;
    QString m_prefix;
};

// The lists of the equipment combo boxes.
const QStringList& sizeWords();
const QStringList& weaponTypes();  // without the empty entry

} // namespace eqwin

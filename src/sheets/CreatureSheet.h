#pragma once
// What the two creature sheets (built-in and GURPS) have in common: a fixed
// window of coloured pages, controls bound to the lines of the creature file
// by their names, five description memos, the creature picture, row families
// whose rows are exchanged by dragging, pages whose pick lists are filled the
// first time they are shown, and the checks both sheets run on OK.
//
// Every flag (Changed, PageFilled) belongs to one window: editing or opening
// one sheet never touches another open sheet.
#include "library/EditorPattern.h"
#include "platform/WindowHelpers.h"
#include "sheets/ColouredTabSheet.h"
#include "sheets/CreatureFile.h"
#include "sheets/LineBinding.h"
#include "sheets/RowDrag.h"
#include "sheets/SheetPicture.h"

#include <QHash>
#include <QVector>
#include <functional>

class QGroupBox;
class QLabel;
class QTabWidget;
class TfrmProgressBar;

namespace sheets {

// The row families of the creature files name the controls of their rows.
using sheetrecord::RowFamily;

using creaturefile::nn;

class TCreatureSheet : public lib::TRecordEditor {
public:
    // stem: "Creature" or "GURPSCreature" (control names edt<stem>Name ...);
    // the layout and the controls of its fixed lines come from the record
    // module of the sheet's creature file.
    TCreatureSheet(const QString& componentName, const QString& stem, const sheetrecord::Layout& layout,
                   const creaturefile::ControlNames& lines, QWidget* parent = nullptr);

    QString CreatureName;
    // This window's lazily filled pages: set when the page's lists are filled.
    QVector<bool> PageFilled;

    QTabWidget* pageControl() const { return m_tabs; }
    // A control by its name, or null.
    QWidget* control(const QString& name) const { return m_controls.value(name); }
    plat::TEdit* edit(const QString& name) const;
    plat::TComboBox* combo(const QString& name) const;
    const QList<RowFamily>& families() const { return m_families; }
    RowDragger* dragger() const { return m_dragger; }

    // The change event of every field.
    void CreatureChange() { markChanged(); }

protected:
    // --- building (constructors of the sheets) ---
    TTabSheet* addPage(const QString& name, const QString& caption);
    QGroupBox* addGroup(QWidget* parent, const QString& name, const QString& caption, const QRect& r);
    QLabel* addText(QWidget* parent, const QString& text, const QRect& r, Qt::Alignment align = Qt::AlignLeft);
    // An edit (or combo box) with its caption label of labelWidth left of it.
    plat::TEdit* addEdit(QWidget* parent, const QString& name, const QString& label, int x, int y, int labelWidth,
                         int width);
    plat::TComboBox* addCombo(QWidget* parent, const QString& name, const QString& label, const QStringList& items,
                              int x, int y, int labelWidth, int width);
    // A description memo of section `section`, with its caption above it.
    plat::TMemo* addMemo(QWidget* parent, const QString& name, const QString& label, int section, const QRect& r);
    plat::TPictureBox* addPicture(QWidget* parent, const QString& name, const QRect& r);
    QPushButton* addButton(QWidget* parent, const QString& name, const QString& caption, const QRect& r);
    // Registers a row family of the creature file: its handles drag and take
    // drops.
    void addFamily(const RowFamily& family);
    // A page whose pick lists `fill` fills the first time it is shown (by
    // showPage, which the page's show handler calls).
    void addLazyPage(QWidget* page, int flag, std::function<void()> fill);
    // Binds the show event of a page to its handler.
    void onShow(QWidget* page, std::function<void()> handler);
    // Finishes building: indexes the controls by name, watches every field,
    // and adds the OK and Cancel buttons below the pages (each sheet binds
    // them, the picture and the class boxes to its own handlers).
    void finishBuilding();

    // --- the parts both sheets are built of, named by the stem ---
    // The lists of the size, frequency and maneuverability class boxes.
    static const QStringList& sizes();
    static const QStringList& frequencies();
    static QStringList letters();
    // Name, climate and terrain, frequency, organization, activity cycle and
    // diet at the top left of page 1; returns the y of the next row there.
    int addGeneralHead(QWidget* page, plat::TEdit*& name, plat::TEdit*& climateTerrain, plat::TComboBox*& frequency,
                       plat::TEdit*& organization, plat::TEdit*& activityCycle, plat::TEdit*& diet);
    // The movement group: six rates, water and air with their class boxes
    // (a double-click on a class box opens its table: openClassTable).
    QGroupBox* addMovementGroup(QWidget* page, plat::TEdit*& ground, plat::TEdit*& water, plat::TComboBox*& waterClass,
                                plat::TEdit*& air, plat::TComboBox*& airClass, plat::TEdit*& climb,
                                plat::TEdit*& burrow, plat::TEdit*& phasing);
    // A group of values, each with its bonus or penalty beside it:
    // edt<stem><value> and edt<stem><value>Modifier.
    QGroupBox* addValueGroup(QWidget* page, const QString& name, const QString& caption, const QRect& r,
                             const QStringList& values);
    // The ten attack rows (name and chance) in their group, left edge x.
    QGroupBox* addAttackGroup(QWidget* page, int x);
    // Special attacks and defenses, and the combat notes below them.
    void addCombatTexts(QWidget* page, plat::TEdit*& specialAttacks, plat::TEdit*& specialDefenses,
                        plat::TMemo*& notes);
    // The last page: habitat and society, and ecology.
    TTabSheet* addOtherTextsPage(const QString& name, const QString& caption, plat::TMemo*& habitatSociety,
                                 plat::TMemo*& ecology);
    // A field of a column: placed at y, which then moves one row down.
    plat::TEdit* addColumnEdit(QWidget* parent, const QString& name, const QString& label, int& y, int labelWidth,
                               int width);
    // The double-click of the name boxes <prefix>01 to <prefix><rows>.
    void onDoubleClicks(const QString& prefix, int rows, const std::function<void(plat::TComboBox*)>& handler);
    // A spell row: the short field in front and the spell name box,
    // edt<stem><tail> and cmb<stem><tail>.
    void addSpellRow(QWidget* group, const QString& tail, int x, int y, int boxWidth);

    // --- opening, loading, saving ---
    // Opens the sheet: the spell classes into `classBox`, the caption, the
    // file, then `afterLoad`; false (reported) leaves the sheet closed.
    bool openSheet(const QString& captionPrefix, plat::TComboBox* classBox, const std::function<void()>& afterLoad);
    // Reads the creature file and picture into the controls; false (reported)
    // when the file is missing or its name is not a usable file name.
    bool LoadRecord();
    // Writes the creature file and the picture under the name field's text.
    // A record of that name that is not the opened file is refused.
    bool SaveRecord();
    // Each sheet's named operations: opening reads through LoadCreature, OK
    // writes through SaveCreature.
    virtual bool LoadCreature() = 0;
    virtual bool SaveCreature() = 0;
    bool WriteRecord() override { return SaveCreature(); }

    // --- lists and rows ---
    // Gives a pick list the names (keeping the text shown).
    static void setList(plat::TComboBox* box, const QStringList& names);
    // The drop of `source` onto row control `target` of a family: rows of
    // one family only; exchanges the two rows' texts.
    void dropOnRow(const RowFamily& family, QWidget* target, QWidget* source);
    void SwapRows(const RowFamily& family, int t, int p);
    // The sub-folders of the spell folder Data/<system>/Spells.
    QString spellsFolder() const;
    // A data sub-folder named by the user: empty when a part is not a usable
    // single component.
    QString dataPath(const QStringList& parts) const;
    // The progress window of the frame (null without one).
    TfrmProgressBar* progress() const;
    // Shows the progress window for `steps` items (null without one).
    TfrmProgressBar* showProgress(const QString& caption, int steps) const;
    // The library record a double-clicked name box names exists as
    // <folder>/<name><ext>; else "The <kind> does not exist." (ERROR).
    bool libraryRecordFound(const QStringList& folder, const QString& name, const QString& ext,
                            const QString& kind) const;
    // A maneuverability class table, unless one is open already.
    void openClassTable(bool water);
    void choosePicture();
    // The show event of a page: a lazily filled page fills its lists the
    // first time (with the page control hidden meanwhile).
    void showPage(QWidget* page);

    // --- checks shared by both sheets, in the order of the fields ---
    static bool isWhole(const QString& text, int* value = nullptr);
    // The name (inserted, then the name rule), the maximum number appearing
    // and the size.
    void generalChecks(lib::RecordChecks& c);
    // The six movement rates (empty becomes "0"; else a whole number, not
    // negative) and the two maneuverability classes (empty, or from "A" to
    // "Z" in character order).
    void movementChecks(lib::RecordChecks& c);
    // Each value of a value group (at least 1) and its bonus or penalty.
    void valueChecks(lib::RecordChecks& c, const QStringList& values);
    // An attack modifier: empty becomes "0"; else a whole number.
    void modifierCheck(lib::RecordChecks& c, plat::TEdit* e, const QString& roundMessage);
    // An optional whole number with an optional range test.
    void optionalWhole(lib::RecordChecks& c, plat::TEdit* e, const QString& roundMessage,
                       const std::function<bool(int)>& outOfRange = {}, const QString& rangeMessage = {});
    // The ten attack rows and the sum of their chances.
    void attackChecks(lib::RecordChecks& c);
    // A description line equal to a section marker would not read back.
    void memoChecks(lib::RecordChecks& c);

    QString m_stem;
    const sheetrecord::Layout& m_layout;
    // The control of each fixed line of the creature file, by name and bound.
    const creaturefile::ControlNames& m_lines;
    LineBinding m_binding;
    TPageControl* m_tabs = nullptr;
    QList<TTabSheet*> m_pages;
    QList<QGroupBox*> m_groups;
    QVector<plat::TMemo*> m_memos;
    SheetPicture m_picture;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    QHash<QString, QWidget*> m_controls;
    QList<RowFamily> m_families;
    RowDragger* m_dragger = nullptr;

private:
    struct LazyPage {
        QWidget* page;
        int flag;
        std::function<void()> fill;
    };
    QString named(const char* prefix, const QString& role) const;
    void rateCheck(lib::RecordChecks& c, const QString& role, const QString& word);
    void classCheck(lib::RecordChecks& c, const QString& role, const QString& word);

    QList<LazyPage> m_lazy;
    QHash<QWidget*, std::function<void()>> m_onShow;
};

} // namespace sheets

#pragma once
// The record editor pattern shared by every editor of the reference library
// (skills, spells, advantages, rule documents, equipment ...).
//
// A record editor is a fixed-size child window without a close box that
// edits one existing record file. Each window keeps its own `Changed` flag.
//
// How an editor uses TRecordEditor:
//   - Construct with its component name ("frmSkill"), the Load... entry of
//     its kind ("cmdLoadSkill") and the kind word used in the OK question
//     ("skill" -> "The skill has changed. Would you like to save it?").
//   - Name its change handler (SkillChange, which calls markChanged()) with
//     setChangeHandler, and connect the change event of every editable
//     control to it with watch(edtSkillClass).
//   - Its PreMDI() calls preMDI(caption, load, nameEdit): turns the Load...
//     entry off, sets the caption, runs `load` (reads the file into the
//     controls), makes the name edit read-only and clears Changed, in that
//     order. Extra steps (filling a class list) go before or after the call.
//   - Override Validate(RecordChecks&) with the kind's checks in their order
//     and WriteRecord() with the save (returning false keeps the window open
//     and Changed set: use writeRecordLines / refuseOtherRecord, which show
//     their ERROR box themselves).
//   - Its OK and Cancel handlers (btnSkillOKClick) call okClick() and
//     cancelClick(); addOkCancel binds the buttons to them.
//   - FormClose turns the Load... entry on again (call the base when
//     overriding).
#include "platform/Controls.h"
#include "platform/FileSystem.h"
#include "platform/Forms.h"
#include "library/NameRule.h"

#include <QStringList>
#include <functional>

class QLabel;

namespace lib {

// The checks of one OK press, in their fixed order. A required check (the
// "... must be inserted." messages) shows its message whenever it fails, also
// after an earlier failure; any other check shows its message only when no
// earlier check of the run failed. Every message goes into an "ERROR" box.
class RecordChecks {
public:
    // A "... must be inserted." check: fails (and says so) when `empty`.
    bool required(bool empty, const QString& message, QWidget* field = nullptr);
    // Any other check: fails when `fails`; its message only shows when no
    // earlier check failed. A check that depends on an earlier one having
    // passed (e.g. "greater than zero" after "round number") is written as
    //   checks.check(checks.ok() && value <= 0, "...");
    bool check(bool fails, const QString& message, QWidget* field = nullptr);
    // True while no check of this run has failed.
    bool ok() const { return !m_failed; }
    // The messages shown, in order.
    const QStringList& shown() const { return m_shown; }

private:
    void show(const QString& message, QWidget* field);
    bool m_failed = false;
    QStringList m_shown;
};

// True when a record file to be read exists; otherwise shows "The file
// "<path>" was not found." in an ERROR box (the editor then shows empty fields).
bool recordFileFound(const QString& path);
// Writes a record file; on failure shows "The file "<path>" could not be
// written (<reason>)." in an ERROR box and returns false.
bool writeRecordLines(const QString& path, const QStringList& lines);
// "The file "<path>" could not be written (<reason>)."
QString writeFailedMessage(const QString& path, const plat::FileResult& result);
// "The file "<from>" could not be renamed to "<to>" (<reason>)."
QString renameFailedMessage(const QString& from, const QString& to, const plat::FileResult& result);
// Gives a record's file the spelling of `target` when the two name one file
// in other letter cases (nothing to do otherwise). When the rename fails,
// shows the message above in an ERROR box and returns false.
bool renameToSpelling(const QString& opened, const QString& target);
// Deletes the old file of a record that was moved or renamed after its new
// file was written; when that fails, tells the user (WARNING) that the old
// file remains, naming it and the reason. True when the old file is gone.
bool deleteMovedFrom(const QString& oldPath);
// Tells the user (WARNING) that the old file of a moved or renamed record
// could not be deleted and remains.
void showOldFileRemains(const QString& oldPath, const plat::FileResult& deleted);
// A save never silently replaces a different record: when `target` exists and
// is not the file `opened` (paths compared as the file system compares them),
// shows "A <kind> named "<name>" already exists." in an ERROR box and returns
// true (refused).
bool refuseOtherRecord(const QString& target, const QString& opened, const QString& kind,
                       const QString& name);

// Writes a record at `target` that was opened from `opened`:
//  - `target` spelled as `opened` in another letter case is the same file: it
//    is renamed in place to the new spelling, then written (a rename that
//    fails is told, and nothing is written);
//  - otherwise `target` is written and, when `moveFrom` is set, the opened
//    file is deleted afterwards (only after the write succeeded; a delete
//    that fails is told with deleteMovedFrom, the save still counts).
// Shows the failed-write ERROR box and returns false when the write failed.
// Does not check that `target` is free: call refuseOtherRecord first.
bool writeRecordAt(const QString& target, const QString& opened, const QStringList& lines, bool moveFrom);
// True when a folder exists and holds no entry at all.
bool IsDirectoryEmpty(const QString& folder);

// The names of the records in a folder: each file matching "*<ext>" with the
// extension text removed at its first occurrence, sorted ignoring case.
// A missing folder gives no names.
QStringList recordNames(const QString& folder, const QString& ext);

// The description lines of a memo as a record file stores them: its logical
// lines, without a last line that is empty.
QStringList descriptionLines(const plat::TMemo* memo);
// Fills a memo with description lines and puts the caret at its start.
void setDescription(plat::TMemo* memo, const QStringList& lines);

// The named handlers of an editor's change, OK and Cancel events, for a base
// that builds those controls to bind them to (AdvantageChange,
// btnGURPSAdvantageOKClick, btnGURPSAdvantageCancelClick).
struct EditorHandlers {
    plat::Handler change;
    plat::Handler okClick;
    plat::Handler cancelClick;
};

class TRecordEditor : public plat::TMdiChild {
public:
    TRecordEditor(const QString& componentName, const QString& loadCommand, const QString& kindWord,
                  QWidget* parent = nullptr);

    QString AppFolder;
    QString RuleSystem;
    // This window's change flag: set by every edit, cleared by preMDI.
    bool Changed = false;

    // The change event of every editable control.
    void markChanged() { Changed = true; }
    // OK: closes when unchanged; else asks the kind's question; No closes;
    // Yes runs Validate and, when nothing failed, WriteRecord, then closes
    // when the write succeeded.
    void okClick();
    // Cancel: closes without asking or writing.
    void cancelClick();
    void FormClose() override;

    // The question OK asks after a change.
    QString changedQuestion() const;
    // The data folder of the record's rule system: AppFolder + "Data/<system>/".
    QString dataFolder() const;

protected:
    // Runs the common PreMDI steps (see the top of this file).
    void preMDI(const QString& caption, const std::function<void()>& load, QLineEdit* nameEdit);
    virtual void Validate(RecordChecks& checks) = 0;
    // Writes the record; false keeps the window open with Changed set.
    virtual bool WriteRecord() = 0;

    // The window's named change handler (SkillChange), which every watched
    // control calls. Until one is named the controls call markChanged.
    void setChangeHandler(std::function<void()> handler) { m_changeHandler = std::move(handler); }
    // Connects a control's change event to the change handler.
    void watch(plat::TEdit* edit);
    void watch(plat::TMemo* memo);
    void watch(plat::TComboBox* combo);

    // Layout helpers for the fixed-size forms: a right-aligned caption label
    // for a control, placed left of it; and the standard OK/Cancel pair,
    // btn<stem>OK at (x, y) and btn<stem>Cancel 88 pixels right of it, bound
    // to the window's named handlers of their clicks.
    QLabel* addLabel(const QString& text, QWidget* buddy, int x, int y, int width);
    void addOkCancel(QPushButton*& ok, QPushButton*& cancel, const QString& stem, int x, int y,
                     std::function<void()> okHandler, std::function<void()> cancelHandler);

private:
    // What a watched control's change event runs.
    void controlChanged();
    QString m_loadCommand;
    QString m_kindWord;
    std::function<void()> m_changeHandler;
};

} // namespace lib

/*
 * Implements the shared record-editor pattern. RecordChecks gathers the outcome of one OK press,
 * and for each message it lets through it first brings the field's page forward and then shows an
 * ERROR box. The free helpers write, rename and delete record files, show their own error or
 * warning, and return false so a caller can stop. TRecordEditor drives the window itself: preMDI
 * clears Changed after loading, okClick runs Validate before WriteRecord and closes only when both
 * pass, and FormClose turns the Load... command back on after preMDI turned it off.
 */
#include "library/EditorPattern.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "platform/TextFile.h"

#include <QDir>
#include <algorithm>
#include <QLabel>
#include <QStackedWidget>
#include <QTabWidget>

namespace lib {

namespace {
const QString kError = QStringLiteral("ERROR");

// Brings the page that holds `field` to the front and puts the focus in it.
void showField(QWidget* field)
{
    if (!field) return;
    // The walk climbs from the field to the top-level widget, so a field on a page nested inside
    // another page brings every enclosing page forward, not only the innermost one.
    for (QWidget* w = field; w && w->parentWidget(); w = w->parentWidget()) {
        // A QTabWidget keeps its pages in an internal QStackedWidget, so a stack whose parent is a
        // tab widget is switched through the tab widget, which also updates the tab bar; any other
        // stack is switched directly.
        if (auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget())) {
            if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget())) tabs->setCurrentWidget(w);
            else stack->setCurrentWidget(w);
        }
    }
    // Focus is set last, once every page holding the field has been brought forward.
    field->setFocus();
}
} // namespace

void RecordChecks::show(const QString& message, QWidget* field)
{
    // The message is recorded before the box appears, so shown() lists every message in the order
    // the user saw them.
    m_shown << message;
    showField(field);
    plat::ShowMessage(kError, message);
}

bool RecordChecks::required(bool empty, const QString& message, QWidget* field)
{
    if (!empty) return true;
    // A required check always sets the failure flag and always shows its message, even after
    // earlier failures: an empty name followed by an empty class reports both.
    m_failed = true;
    show(message, field);
    return false;
}

bool RecordChecks::check(bool fails, const QString& message, QWidget* field)
{
    if (!fails) return true;
    // Only an ordinary check that is the first failure of the run shows its message. If a required
    // check fails and then a check fails, only the required message appears; if a check fails and
    // then a required check fails, both appear.
    if (!m_failed) show(message, field);
    m_failed = true;
    return false;
}

bool recordFileFound(const QString& path)
{
    if (plat::fileExists(path)) return true;
    plat::ShowMessage(kError, QStringLiteral("The file \"") + QDir::toNativeSeparators(path)
                                  + QStringLiteral("\" was not found."));
    return false;
}

QString writeFailedMessage(const QString& path, const plat::FileResult& result)
{
    return QStringLiteral("The file \"") + QDir::toNativeSeparators(path) + QStringLiteral("\" could not be written")
           + result.reasonNote() + QLatin1Char('.');
}

bool writeRecordLines(const QString& path, const QStringList& lines)
{
    // FileResult tests true on success; on failure its reasonNote() supplies the reason text of
    // the message.
    const plat::FileResult written = plat::writeLines(path, lines);
    if (written) return true;
    plat::ShowMessage(kError, writeFailedMessage(path, written));
    return false;
}

QString renameFailedMessage(const QString& from, const QString& to, const plat::FileResult& result)
{
    return QStringLiteral("The file \"") + QDir::toNativeSeparators(plat::resolve(from))
           + QStringLiteral("\" could not be renamed to \"") + QDir::toNativeSeparators(to) + QLatin1Char('"')
           + result.reasonNote() + QLatin1Char('.');
}

bool renameToSpelling(const QString& opened, const QString& target)
{
    // Nothing is renamed when the two paths name different files or the opened file no longer
    // exists; returning true lets the caller's write go ahead.
    if (!plat::samePath(target, opened) || !plat::fileExists(opened)) return true;
    // Nothing is done either when the file on disk already has the target's spelling, e.g. opened
    // "sword.equ" resolving to "Sword.equ" with target "Sword.equ".
    if (plat::fileNameOf(plat::resolve(opened)) == plat::fileNameOf(target)) return true;
    // A failed rename returns false, and writeRecordAt then writes nothing.
    const plat::FileResult renamed = plat::renameFile(opened, target);
    if (renamed) return true;
    plat::ShowMessage(kError, renameFailedMessage(opened, target, renamed));
    return false;
}

bool deleteMovedFrom(const QString& oldPath)
{
    // An old file that is already gone counts as deleted.
    if (!plat::fileExists(oldPath)) return true;
    const plat::FileResult deleted = plat::deleteFile(oldPath);
    if (deleted) return true;
    showOldFileRemains(oldPath, deleted);
    return false;
}

void showOldFileRemains(const QString& oldPath, const plat::FileResult& deleted)
{
    plat::ShowMessage(QStringLiteral("WARNING"),
                      QStringLiteral("The new file has been written, but the old file \"")
                          + QDir::toNativeSeparators(plat::resolve(oldPath)) + QStringLiteral("\" could not be deleted")
                          + deleted.reasonNote() + QStringLiteral(" and remains."));
}

bool refuseOtherRecord(const QString& target, const QString& opened, const QString& kind,
                       const QString& name)
{
    // Returns false (not refused) when the target is missing or is the opened file itself, so
    // saving over its own file is always allowed.
    if (!plat::fileExists(target) || plat::samePath(target, opened)) return false;
    plat::ShowMessage(kError, QStringLiteral("A ") + kind + QStringLiteral(" named \"") + name
                                  + QStringLiteral("\" already exists."));
    return true;
}

bool writeRecordAt(const QString& target, const QString& opened, const QStringList& lines, bool moveFrom)
{
    // For one file the rename runs first, so the written file keeps the new spelling; the && skips
    // the write when the rename fails.
    if (plat::samePath(target, opened)) return renameToSpelling(opened, target) && writeRecordLines(target, lines);
    if (!writeRecordLines(target, lines)) return false;
    // The opened file is removed only when moveFrom is set and the write succeeded; the delete's
    // result is ignored, so the save counts even if the old file remains.
    if (moveFrom) deleteMovedFrom(opened);
    return true;
}

bool IsDirectoryEmpty(const QString& folder)
{
    // A missing folder is reported as not empty.
    if (!plat::folderExists(folder)) return false;
    // Hidden and system entries count too; only "." and ".." are left out, so a folder holding
    // just a hidden file is not empty.
    return QDir(plat::resolve(folder)).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

QStringList recordNames(const QString& folder, const QString& ext)
{
    return plat::listNames(folder, ext);
}

QStringList descriptionLines(const plat::TMemo* memo)
{
    QStringList lines = memo->Lines();
    // Only one trailing empty line is dropped: {"a", "b", ""} gives {"a", "b"}, while {"a", "",
    // ""} gives {"a", ""}.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

void setDescription(plat::TMemo* memo, const QStringList& lines)
{
    memo->setLines(lines);
    // Moving the caret to the start makes the memo open at its first line.
    QTextCursor c = memo->textCursor();
    c.movePosition(QTextCursor::Start);
    memo->setTextCursor(c);
}

TRecordEditor::TRecordEditor(const QString& componentName, const QString& loadCommand,
                             const QString& kindWord, QWidget* parent)
    : TMdiChild(componentName, parent), m_loadCommand(loadCommand), m_kindWord(kindWord)
{
    // Without a close box the window is closed through its OK and Cancel buttons.
    HasCloseBox = false;
}

QString TRecordEditor::changedQuestion() const
{
    return QStringLiteral("The ") + m_kindWord + QStringLiteral(" has changed. Would you like to save it?");
}

QString TRecordEditor::dataFolder() const
{
    return plat::dataPath(AppFolder, RuleSystem) + QLatin1Char('/');
}

void TRecordEditor::preMDI(const QString& caption, const std::function<void()>& load, QLineEdit* nameEdit)
{
    // The Load... command of this kind stays off while the window is open; FormClose turns it back
    // on.
    if (Frame) Frame->setCommandEnabled(m_loadCommand, false);
    setWindowTitle(caption);
    if (load) load();
    if (nameEdit) nameEdit->setReadOnly(true);
    // Changed is cleared last, after load has filled the controls, so change events raised while
    // loading do not leave a freshly opened window marked changed.
    Changed = false;
}

void TRecordEditor::okClick()
{
    // An unchanged window closes without asking.
    if (!Changed) {
        Close();
        return;
    }
    // Answering No discards the edits and closes.
    if (!plat::AskYesNo(QStringLiteral("WARNING"), changedQuestion())) {
        Close();
        return;
    }
    RecordChecks checks;
    Validate(checks);
    // A failed check leaves the window open with Changed still set, so the user can correct the
    // field that was brought into focus.
    if (!checks.ok()) return;
    // WriteRecord has already shown its own error; the window stays open and Changed stays set.
    if (!WriteRecord()) return;
    Changed = false;
    Close();
}

void TRecordEditor::cancelClick()
{
    Close();
}

void TRecordEditor::FormClose()
{
    if (Frame) Frame->setCommandEnabled(m_loadCommand, true);
}

void TRecordEditor::controlChanged()
{
    // Every editor names its change handler before it watches a control; an
    // edit is never lost for want of one.
    Q_ASSERT(m_changeHandler);
    // The handler is read at event time, so a handler named with setChangeHandler after watch()
    // still receives the events.
    if (m_changeHandler) m_changeHandler();
    else markChanged();
}

void TRecordEditor::watch(plat::TEdit* edit)
{
    // Assigning OnChange replaces any handler the control had before.
    edit->OnChange = [this] { controlChanged(); };
}

void TRecordEditor::watch(plat::TMemo* memo)
{
    memo->OnChange = [this] { controlChanged(); };
}

void TRecordEditor::watch(plat::TComboBox* combo)
{
    combo->OnChange = [this] { controlChanged(); };
}

QLabel* TRecordEditor::addLabel(const QString& text, QWidget* buddy, int x, int y, int width)
{
    auto* label = new QLabel(text, this);
    // The label takes the buddy's name with its three-letter prefix swapped for "lbl":
    // "edtSkillClass" gives "lblSkillClass".
    label->setObjectName(QStringLiteral("lbl") + buddy->objectName().mid(3));
    label->setGeometry(x, y, width, 21);
    label->setBuddy(buddy);
    return label;
}

void TRecordEditor::addOkCancel(QPushButton*& ok, QPushButton*& cancel, const QString& stem, int x, int y,
                                std::function<void()> okHandler, std::function<void()> cancelHandler)
{
    const QString btn = QStringLiteral("btn") + stem;
    ok = plat::placed(new QPushButton(QStringLiteral("OK"), this), btn + QStringLiteral("OK"), {x, y, 75, 26});
    // The Cancel button sits 88 pixels right of OK; with both 75 wide this leaves a 13-pixel gap.
    cancel = plat::placed(new QPushButton(QStringLiteral("Cancel"), this), btn + QStringLiteral("Cancel"), {x + 88, y, 75, 26});
    plat::onClick(ok, std::move(okHandler));
    plat::onClick(cancel, std::move(cancelHandler));
}

} // namespace lib

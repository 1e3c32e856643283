/*
 * Loads a group's notes file into the memo when the dialog is shown and writes the memo back on
 * OK. Both steps first check the group name with plat::isSafeComponent; an unsafe name shows empty
 * notes and makes saving fail. m_failedOnce, reset on each show, lets one failed save keep the
 * dialog open.
 */
#include "play/Form_GroupNotes.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "game/GroupFile.h"
#include "play/DialogControls.h"

#include <QDir>

using namespace dialogcontrols;

TfrmGroupNotes::TfrmGroupNotes(QWidget* parent) : TDialogForm(QStringLiteral("frmGroupNotes"), parent)
{
    setWindowTitle(QStringLiteral("GROUP NOTES"));
    setFixedSize(500, 420);
    memGroupNotes = memo(this, QStringLiteral("memGroupNotes"), QRect(10, 10, 480, 360));
    btnGroupNotesOK = button(this, QStringLiteral("btnGroupNotesOK"), QStringLiteral("OK"), QRect(207, 382, 85, 27));
    plat::onClick(btnGroupNotesOK, [this] { btnGroupNotesOKClick(); });
}

void TfrmGroupNotes::FormShow()
{
    m_failedOnce = false;
    // The memo is emptied first, so a missing file or an unsafe name shows no notes rather than
    // the notes of a group shown earlier.
    memGroupNotes->setLines({});
    if (!plat::isSafeComponent(GroupName)) return;
    const QString file = groupfile::notesPath(AppFolder, RuleSystem, GroupName);
    if (plat::fileExists(file)) memGroupNotes->setLines(groupfile::readNotes(file));
}

void TfrmGroupNotes::btnGroupNotesOKClick()
{
    const plat::FileResult written =
        plat::isSafeComponent(GroupName)
            ? groupfile::writeNotes(groupfile::notesPath(AppFolder, RuleSystem, GroupName), memGroupNotes->Lines())
            : plat::FileResult::failed(QStringLiteral("The group name cannot be a file name"));
    // A save that succeeds after an earlier failure closes the dialog like any other save.
    if (!written) {
        // The first time the notes stay in the dialog so that they can be
        // copied; a second OK closes it.
        if (!m_failedOnce) {
            m_failedOnce = true;
            plat::ShowMessage(QStringLiteral("ERROR"),
                              QStringLiteral("The notes of group \"%1\" could not be saved to \"%2\"%3. "
                                             "Press OK again to close without saving them.")
                                  .arg(GroupName,
                                       QDir::toNativeSeparators(
                                           groupfile::notesPath(AppFolder, RuleSystem, GroupName)),
                                       written.reasonNote()));
            return;
        }
    }
    Close();
}

// The writers of group play and of the world calendar, driven from their
// windows with a folder standing where the file goes, or a disk that refuses
// the bytes while a file is written: every file on disk stays as it was, one
// ERROR names the file and the system's reason (no SUCCESS), and the window
// that tried stays open.
#include "game/GameTestData.h"
#include "maps/Form_CalendarEvent.h"
#include "maps/Form_WorldCalendar.h"
#include "maps/Form_WorldMap.h"
#include "maps/WorldTestData.h"
#include "platform/FileFaults.h"
#include "platform/FileSystem.h"
#include "platform/ScriptedPrompts.h"
#include "play/Form_Group.h"
#include "play/Form_GroupNotes.h"
#include "play/Form_LoadGroup.h"
#include "shell/Form_Orvane.h"
#include "shell/Form_SaveGame.h"
#include "shell/MapOpeners.h"
#include "support/RealFaults.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <cerrno>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QString kGroups = "Data/Tavorin/Groups/";
const QString kEvents = "Worlds/Erdan/Events/";
const QString kRecurrent = "Worlds/Erdan/Events/Recurrent/";

QString reason(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

struct App {
    ProgramFolder pf;
    plat::ScriptedPrompts prompts;
    std::unique_ptr<TfrmOrvane> frm;

    App()
    {
        worldtest::writeBase(pf);
        worldtest::writeWorld(pf, "Erdan", 12, 8);
        pf.write("Data/Tavorin/Characters/Aerin.chr", gametest::recordLines(835, gametest::characterValues("Aerin")));
        pf.write(kGroups + "Wardens.grp", {"Character", "Aerin", "Elf"});
        pf.write(kGroups + "Wardens.txt", {"Owe the ferryman."});
        pf.write(kEvents + "00120105 - Fair.evt", {"The spring fair."});
        pf.write(kRecurrent + "00030210 - Harvest.evt", {"Bring in the grain."});
        prompts.screen = QSize(1440, 900);
        frm = std::make_unique<TfrmOrvane>(pf.root());
        frm->FormShow();
        frm->resize(1400, 1000);
        frm->show();
    }
    ~App()
    {
        frm->closeAllChildren();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Puts a folder where a file goes (the file, if any, is taken away first).
    void folderInTheWay(const QString& rel) const
    {
        QFile::remove(pf.file(rel));
        pf.mkdir(rel);
    }
    TfrmGroup* groupWindow() const
    {
        const auto windows = frm->childFormsWithPrefix("frmGroup");
        return windows.size() == 1 ? dynamic_cast<TfrmGroup*>(windows.first()) : nullptr;
    }
    // Groups > Load..., Wardens chosen with the mouse.
    TfrmGroup* loadWardens()
    {
        prompts.onModal<TfrmLoadGroup>([](TfrmLoadGroup* d) {
            QListWidget* list = d->lstLoadGroup;
            const int row = d->lstLoadGroup->indexOf("Wardens");
            ASSERT_GE(row, 0);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
            QTest::mouseClick(d->btnLoadGroupOK, Qt::LeftButton);
        });
        frm->cmdLoadGroup->trigger();
        return groupWindow();
    }
    // The world calendar of Erdan opened from its world map.
    void withCalendar(const std::function<void(TfrmWorldCalendar*)>& drive)
    {
        TfrmWorldMap* map = mapopen::openWorldMap(*frm, "Erdan");
        ASSERT_NE(map, nullptr) << prompts.last().toStdString();
        prompts.clear();
        prompts.onModal<TfrmWorldCalendar>(drive);
        QTest::mouseClick(map->spdWorldCalendar, Qt::LeftButton);
    }
    // Opens the fair from the calendar's list of one-time events, makes the
    // fault, changes the event and answers Yes to saving it: the editor
    // stays open after the failure, and is cancelled.
    void editFair(const std::function<void()>& fault, const std::function<void()>& arm,
                  const std::function<void(TfrmCalendarEvent*)>& change)
    {
        withCalendar([&](TfrmWorldCalendar* d) {
            fault();
            arm();
            prompts.onModal<TfrmCalendarEvent>([&](TfrmCalendarEvent* e) {
                change(e);
                prompts.yes();
                QTest::mouseClick(e->btnCalendarEventOK, Qt::LeftButton);
                EXPECT_TRUE(e->isVisible());
                QTest::mouseClick(e->btnCalendarEventCancel, Qt::LeftButton);
            });
            doubleClickEntry(d->lstWorldCalendar01, "0012-01-05 - Fair");
            QTest::mouseClick(d->btnWorldCalendarExit, Qt::LeftButton);
        });
    }
    static void doubleClickEntry(plat::TListBox* list, const QString& text)
    {
        const int i = list->indexOf(text);
        ASSERT_GE(i, 0) << text.toStdString();
        const QRect r = list->visualItemRect(list->item(i));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, r.center());
    }
};

// A disk that refuses the bytes of a save, made just before it: the file
// layer's seam (which fails before the file is opened), a file size limit
// (the system refuses the bytes past it, as a disk that fills up part way
// does), or a full file system on the folder of the file (superuser only).
struct DiskFault {
    const char* what;
    int error;
    // `folder`: the folder of the file to be written. Returns what holds the
    // fault; none when it cannot be made here (whyNot says why).
    std::function<std::shared_ptr<void>(plat::FileFaults&, const QString& folder, QString& whyNot)> make;
};

const DiskFault kSeamFull{"the seam's full disk", ENOSPC,
                          [](plat::FileFaults& faults, const QString&, QString&) {
                              faults.diskFull(4);
                              return std::make_shared<int>(0);
                          }};
const DiskFault kFileSizeLimit{"a file size limit", EFBIG, [](plat::FileFaults&, const QString&, QString& whyNot) {
                                   return realfaults::made<realfaults::FileSizeLimit>(whyNot, 4);
                               }};
const DiskFault kFullFileSystem{"a full file system", ENOSPC,
                                [](plat::FileFaults&, const QString& folder, QString& whyNot) {
                                    return realfaults::made<realfaults::FullFileSystem>(whyNot, folder);
                                }};

struct Case {
    const char* what;
    QString file;  // the file that cannot be written
    int error;     // its reason; 0 for a save on a disk that refuses the bytes (the disk fault's)
    // Opens the window, puts the fault in place and saves as the user does;
    // checks inside modal windows that they stay open. A save on a refusing
    // disk calls `breakDisk` where the disk fails.
    std::function<void(App&, const std::function<void()>& breakDisk, const std::function<void()>& arm)> run;
    // The window that tried is still open afterwards.
    std::function<bool(App&)> stillOpen = [](App&) { return true; };
};

QList<Case> cases()
{
    QList<Case> out;
    const auto groupOpen = [](App& app) { return app.groupWindow() != nullptr; };

    out << Case{"the group file, saved from the group window", kGroups + "Wardens.grp", EISDIR,
                [](App& app, const std::function<void()>&, const std::function<void()>& arm) {
                    TfrmGroup* w = app.loadWardens();
                    ASSERT_NE(w, nullptr);
                    app.folderInTheWay(kGroups + "Wardens.grp");
                    arm();
                    QTest::mouseClick(w->spdGroupSave, Qt::LeftButton);
                },
                groupOpen};
    out << Case{"the group file replaced", kGroups + "Wardens.grp", 0,
                [](App& app, const std::function<void()>& breakDisk, const std::function<void()>& arm) {
                    TfrmGroup* w = app.loadWardens();
                    ASSERT_NE(w, nullptr);
                    breakDisk();
                    arm();
                    app.prompts.yes();  // overwrite the saved group
                    QTest::mouseClick(w->spdGroupSave, Qt::LeftButton);
                },
                groupOpen};
    const auto notes = [](App& app, const std::function<void()>& fault, const std::function<void()>& arm) {
        TfrmGroup* w = app.loadWardens();
        ASSERT_NE(w, nullptr);
        fault();
        arm();
        app.prompts.onModal<TfrmGroupNotes>([&app](TfrmGroupNotes* d) {
            d->memGroupNotes->setFocus();
            QTest::keyClicks(d->memGroupNotes, "Paid him.");
            QTest::mouseClick(d->btnGroupNotesOK, Qt::LeftButton);
            // The notes stay in the dialog after the failure; a second OK
            // closes it without another message.
            EXPECT_TRUE(d->isVisible());
            EXPECT_TRUE(d->memGroupNotes->Text().contains("Paid him.")) << d->memGroupNotes->Text().toStdString();
            EXPECT_EQ(app.prompts.titles("message"), QStringList({"ERROR"}));
            QTest::mouseClick(d->btnGroupNotesOK, Qt::LeftButton);
        });
        QTest::mouseClick(w->spdGroupNotes, Qt::LeftButton);
    };
    out << Case{"the group notes, from the group window", kGroups + "Wardens.txt", EISDIR,
                [=](App& app, const std::function<void()>&, const std::function<void()>& arm) {
                    notes(app, [&app] { app.folderInTheWay(kGroups + "Wardens.txt"); }, arm);
                },
                groupOpen};
    out << Case{"the group notes replaced", kGroups + "Wardens.txt", 0,
                [=](App& app, const std::function<void()>& breakDisk, const std::function<void()>& arm) {
                    notes(app, breakDisk, arm);
                },
                groupOpen};
    out << Case{"the group file renamed onto a folder", kGroups + "Keepers.grp", EISDIR,
                [](App& app, const std::function<void()>&, const std::function<void()>& arm) {
                    app.pf.mkdir(kGroups + "Keepers.grp");
                    QFile::remove(app.pf.file(kGroups + "Wardens.txt"));
                    TfrmGroup* w = app.loadWardens();
                    ASSERT_NE(w, nullptr);
                    arm();
                    app.prompts.type("Keepers");
                    QTest::mouseClick(w->spdRenameGroup, Qt::LeftButton);
                },
                groupOpen};
    out << Case{"a saved game replaced", "Data/Tavorin/Games/Evening.gam", 0,
                [](App& app, const std::function<void()>& breakDisk, const std::function<void()>& arm) {
                    app.pf.write("Data/Tavorin/Games/Evening.gam", {"v2.07", "0"});
                    TfrmGroup* w = app.loadWardens();
                    ASSERT_NE(w, nullptr);
                    breakDisk();
                    arm();
                    app.prompts.onModal<TfrmSaveGame>([&app](TfrmSaveGame* d) {
                        QTest::keyClicks(d->edtSaveGame, "Evening");
                        app.prompts.yes();  // overwrite the saved game
                        QTest::mouseClick(d->btnSaveGameOK, Qt::LeftButton);
                    });
                    app.frm->cmdSaveGame->trigger();
                },
                [](App& app) { return app.groupWindow() != nullptr && app.frm->Game.LoadedGroups.size() == 1; }};

    out << Case{"a saved game whose folder is a file", "Data/Tavorin/Games/Evening.gam", ENOTDIR,
                [](App& app, const std::function<void()>&, const std::function<void()>& arm) {
                    QDir(app.pf.file("Data/Tavorin/Games")).removeRecursively();
                    app.pf.write("Data/Tavorin/Games", {"not a folder"});
                    ASSERT_NE(app.loadWardens(), nullptr);
                    arm();
                    app.prompts.onModal<TfrmSaveGame>([](TfrmSaveGame* d) {
                        QTest::keyClicks(d->edtSaveGame, "Evening");
                        QTest::mouseClick(d->btnSaveGameOK, Qt::LeftButton);
                    });
                    app.frm->cmdSaveGame->trigger();
                },
                groupOpen};

    // The world calendar's event editor.
    const auto newEvent = [](App& app, const std::function<void()>& fault, const std::function<void()>& arm) {
        app.withCalendar([&](TfrmWorldCalendar* d) {
            fault();
            arm();
            app.prompts.onModal<TfrmCalendarEvent>([&](TfrmCalendarEvent* e) {
                QTest::keyClicks(e->edtCalendarEvent, "Market");
                e->memCalendarEvent->setFocus();
                QTest::keyClicks(e->memCalendarEvent, "Stalls on the square.");
                app.prompts.yes();
                QTest::mouseClick(e->btnCalendarEventOK, Qt::LeftButton);
                EXPECT_TRUE(e->isVisible());
                EXPECT_EQ(e->memCalendarEvent->Text(), "Stalls on the square.");
                QTest::mouseClick(e->btnCalendarEventCancel, Qt::LeftButton);
            });
            QTest::mouseClick(d->dayCell(5), Qt::LeftButton, {}, QPoint(5, 5));
            EXPECT_TRUE(d->isVisible());
            QTest::mouseClick(d->btnWorldCalendarExit, Qt::LeftButton);
        });
    };
    out << Case{"a new event of a day", kEvents + "00030205 - Market.evt", EISDIR,
                [=](App& app, const std::function<void()>&, const std::function<void()>& arm) {
                    newEvent(app, [&app] { app.folderInTheWay(kEvents + "00030205 - Market.evt"); }, arm);
                }};
    out << Case{"a new event of a day written", kEvents + "00030205 - Market.evt", 0,
                [=](App& app, const std::function<void()>& breakDisk, const std::function<void()>& arm) {
                    newEvent(app, breakDisk, arm);
                }};
    out << Case{"an event made recurrent", kRecurrent + "00120105 - Fair.evt", EISDIR,
                [](App& app, const std::function<void()>&, const std::function<void()>& arm) {
                    app.folderInTheWay(kRecurrent + "00120105 - Fair.evt");
                    app.editFair([] {}, arm, [](TfrmCalendarEvent* e) {
                        QTest::mouseClick(e->chkRecurrentEvent, Qt::LeftButton);
                    });
                }};
    out << Case{"an event made recurrent, written", kRecurrent + "00120105 - Fair.evt", 0,
                [](App& app, const std::function<void()>& breakDisk, const std::function<void()>& arm) {
                    app.editFair(breakDisk, arm, [](TfrmCalendarEvent* e) {
                        QTest::mouseClick(e->chkRecurrentEvent, Qt::LeftButton);
                    });
                }};
    out << Case{"an event edited", kEvents + "00120105 - Fair.evt", 0,
                [](App& app, const std::function<void()>& breakDisk, const std::function<void()>& arm) {
                    app.editFair(breakDisk, arm, [](TfrmCalendarEvent* e) {
                        e->memCalendarEvent->setFocus();
                        e->memCalendarEvent->moveCursor(QTextCursor::End);
                        QTest::keyClicks(e->memCalendarEvent, " Bring coins.");
                    });
                }};
    // A new name moves the event: the old file goes only once the new one
    // is whole.
    out << Case{"an event renamed", kEvents + "00120105 - Spring Fair.evt", 0,
                [](App& app, const std::function<void()>& breakDisk, const std::function<void()>& arm) {
                    app.editFair(breakDisk, arm, [](TfrmCalendarEvent* e) {
                        e->edtCalendarEvent->setFocus();
                        e->edtCalendarEvent->home(false);
                        QTest::keyClicks(e->edtCalendarEvent, "Spring ");
                        QTest::keyClick(e->edtCalendarEvent, Qt::Key_Tab);
                    });
                }};
    // A change of letter case renames the file in place before it is
    // written: a write that fails leaves it under its old spelling.
    out << Case{"an event renamed in letter case", kEvents + "00120105 - FAIR.evt", 0,
                [](App& app, const std::function<void()>& breakDisk, const std::function<void()>& arm) {
                    app.editFair(breakDisk, arm, [](TfrmCalendarEvent* e) {
                        e->edtCalendarEvent->setFocus();
                        e->edtCalendarEvent->selectAll();
                        QTest::keyClicks(e->edtCalendarEvent, "FAIR");
                        e->memCalendarEvent->setFocus();
                        e->memCalendarEvent->moveCursor(QTextCursor::End);
                        QTest::keyClicks(e->memCalendarEvent, " Bring coins.");
                    });
                }};
    return out;
}

// Runs the cases of one kind: those with their own fault, or those saved on
// a disk that refuses the bytes (each file's folder then gets the fault).
void expectEveryWriterKeepsTheOldFiles(const DiskFault* disk)
{
    for (const Case& c : cases()) {
        if ((c.error == 0) != (disk != nullptr)) continue;
        SCOPED_TRACE(std::string(c.what) + (disk ? std::string(", ") + disk->what : std::string()));
        App app;
        plat::FileFaults faults;
        std::shared_ptr<void> diskFault;
        QString whyNot;
        const auto breakDisk = [&] {
            diskFault = disk->make(faults, QFileInfo(app.pf.file(c.file)).path(), whyNot);
        };
        QMap<QString, QByteArray> before;
        // Taken once the window is open and the fault in place, just before the save.
        const auto arm = [&] {
            before = app.pf.snapshot();
            app.prompts.clear();
        };
        c.run(app, breakDisk, arm);
        if (disk && !diskFault) GTEST_SKIP() << whyNot.toStdString();
        const auto after = app.pf.snapshot();
        diskFault.reset();
        faults.diskHasRoom();
        ASSERT_FALSE(before.isEmpty());
        EXPECT_EQ(after, before);
        EXPECT_EQ(app.prompts.titles("message"), QStringList({"ERROR"}));
        const QString message = app.prompts.texts("message").value(0);
        EXPECT_TRUE(message.contains(QDir::toNativeSeparators(app.pf.file(c.file)))) << message.toStdString();
        EXPECT_TRUE(message.contains("(" + reason(disk ? disk->error : c.error) + ")")) << message.toStdString();
        EXPECT_TRUE(c.stillOpen(app));
        EXPECT_EQ(app.prompts.unanswered, 0);
    }
}

} // namespace

TEST(PlayWriteFailures, EveryWriterKeepsTheOldFilesAndNamesTheFileAndTheReason)
{
    expectEveryWriterKeepsTheOldFiles(nullptr);
    expectEveryWriterKeepsTheOldFiles(&kSeamFull);
}

TEST(PlayWriteFailures, AFileSizeLimitRefusingTheBytesChangesNoFile)
{
    expectEveryWriterKeepsTheOldFiles(&kFileSizeLimit);
}

TEST(PlayWriteFailures, AFullFileSystemChangesNoFile)
{
    expectEveryWriterKeepsTheOldFiles(&kFullFileSystem);
}

namespace {

// The right-click a user makes on a control: its popup menu opens.
void rightClick(QWidget* w, QPoint at)
{
    QContextMenuEvent e(QContextMenuEvent::Mouse, at, w->mapToGlobal(at));
    QApplication::sendEvent(w, &e);
}

// Chooses "Delete event..." in an open popup menu, with the mouse or with
// the keyboard.
void chooseDelete(QMenu* menu, bool withKeyboard)
{
    ASSERT_TRUE(menu->isVisible());
    QAction* entry = menu->actions().value(0);
    ASSERT_NE(entry, nullptr);
    if (withKeyboard) {
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    } else {
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
    }
}

// A click on a list entry (which shows its month), a right-click on it,
// then "Delete event...".
void deleteFromList(plat::TListBox* list, QMenu* menu, const QString& entry, bool withKeyboard)
{
    const int i = list->indexOf(entry);
    ASSERT_GE(i, 0) << entry.toStdString();
    const QPoint at = list->visualItemRect(list->item(i)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    rightClick(list->viewport(), at);
    chooseDelete(menu, withKeyboard);
}

// Right-click on a day of the grid, then "Delete event...".
void deleteFromDay(TfrmWorldCalendar* d, int day, bool withKeyboard)
{
    ASSERT_TRUE(d->dayCell(day)->property("hasEvent").toBool());
    rightClick(d->dayCell(day), QPoint(5, 5));
    chooseDelete(d->popWorldCalendarCalendar01, withKeyboard);
}

// One way of deleting an event from the world calendar, the event it
// deletes and where it is listed.
struct Deletion {
    const char* what;
    QString file;
    QString entry;
    bool recurrent;  // listed among the recurrent events
    int day;         // its day in the month the deletion leaves shown
    std::function<void(App&, TfrmWorldCalendar*)> remove;
};

QList<Deletion> deletions()
{
    const QString fair = "0012-01-05 - Fair";
    const QString harvest = "0003-02-10 - Harvest";
    return {
        {"from the one-time list, with the mouse", kEvents + "00120105 - Fair.evt", fair, false, 5,
         [=](App&, TfrmWorldCalendar* d) {
             deleteFromList(d->lstWorldCalendar01, d->popWorldCalendarList01, fair, false);
         }},
        {"from the recurrent list, with the keyboard", kRecurrent + "00030210 - Harvest.evt", harvest, true, 10,
         [=](App&, TfrmWorldCalendar* d) {
             deleteFromList(d->lstWorldCalendar02, d->popWorldCalendarList02, harvest, true);
         }},
        {"a one-time event from its day", kEvents + "00120105 - Fair.evt", fair, false, 5,
         [=](App&, TfrmWorldCalendar* d) {
             // A click on the entry shows its month.
             const QRect r = d->lstWorldCalendar01->visualItemRect(
                 d->lstWorldCalendar01->item(d->lstWorldCalendar01->indexOf(fair)));
             QTest::mouseClick(d->lstWorldCalendar01->viewport(), Qt::LeftButton, {}, r.center());
             deleteFromDay(d, 5, false);
         }},
        {"a recurrent event from its day, with the keyboard", kRecurrent + "00030210 - Harvest.evt", harvest, true, 10,
         [](App&, TfrmWorldCalendar* d) { deleteFromDay(d, 10, true); }},
    };
}

// Each deletion of an event whose file cannot be deleted: one ERROR names
// the file and the system's reason, the file stays as it was and the event
// stays listed and marked on its day.
void expectUndeletedEventsStayListed(const realfaults::FileKeeper& keeper)
{
    for (const Deletion& del : deletions()) {
        SCOPED_TRACE(del.what);
        App app;
        std::shared_ptr<void> kept;
        QString whyNot, why;
        QMap<QString, QByteArray> before, after;
        app.withCalendar([&](TfrmWorldCalendar* d) {
            kept = keeper.keep(app.pf.file(del.file), whyNot, why);
            if (kept) {
                before = app.pf.snapshot();
                app.prompts.clear();
                app.prompts.yes();
                del.remove(app, d);
                after = app.pf.snapshot();
                plat::TListBox* list = del.recurrent ? d->lstWorldCalendar02 : d->lstWorldCalendar01;
                EXPECT_TRUE(list->Items().contains(del.entry)) << list->Items().join(", ").toStdString();
                ASSERT_NE(d->dayCell(del.day), nullptr);
                EXPECT_TRUE(d->dayCell(del.day)->property("hasEvent").toBool());
            }
            QTest::mouseClick(d->btnWorldCalendarExit, Qt::LeftButton);
        });
        if (!kept) GTEST_SKIP() << whyNot.toStdString();
        kept.reset();
        EXPECT_EQ(after, before);
        EXPECT_EQ(app.prompts.titles("question"), QStringList({"WARNING"}));
        EXPECT_EQ(app.prompts.titles("message"), QStringList({"ERROR"}));
        const QString message = app.prompts.texts("message").value(0);
        EXPECT_EQ(message, "The event \"" + del.entry + "\" could not be deleted: the file \""
                               + QDir::toNativeSeparators(app.pf.file(del.file)) + "\" remains (" + why + ").");
        EXPECT_EQ(app.prompts.unanswered, 0);
    }
}

} // namespace

TEST(PlayWriteFailures, AnEventWhoseFileIsHeldByAnotherProgramStaysListed)
{
    expectUndeletedEventsStayListed(realfaults::heldByAnotherProgram());
}

TEST(PlayWriteFailures, AnEventWhoseFileTheSystemWillNotDeleteStaysListed)
{
    expectUndeletedEventsStayListed(realfaults::sealedForReal());
}

namespace {

// An event renamed in its letter case only, whose file cannot take the new
// spelling: one ERROR names the file and the system's reason, nothing on
// disk changes and the editor stays open with the name as typed. With a
// recurrent twin of the same name, the one-time file is renamed first and
// the twin's is the one that cannot follow: the first is put back.
void expectACaseOnlyRenameRefused(const realfaults::FileKeeper& keeper, bool twin = false)
{
    App app;
    if (twin) app.pf.write(kRecurrent + "00120105 - Fair.evt", {"Every spring."});
    const QString fair = app.pf.file((twin ? kRecurrent : kEvents) + "00120105 - Fair.evt");
    std::shared_ptr<void> kept;
    QString whyNot, why;
    QMap<QString, QByteArray> before;
    app.editFair([&] { kept = keeper.keep(fair, whyNot, why); },
                 [&] {
                     before = app.pf.snapshot();
                     app.prompts.clear();
                 },
                 [](TfrmCalendarEvent* e) {
                     e->edtCalendarEvent->setFocus();
                     e->edtCalendarEvent->selectAll();
                     QTest::keyClicks(e->edtCalendarEvent, "FAIR");
                     QTest::keyClick(e->edtCalendarEvent, Qt::Key_Tab);
                 });
    if (!kept) GTEST_SKIP() << whyNot.toStdString();
    const auto after = app.pf.snapshot();
    kept.reset();
    EXPECT_EQ(after, before);
    EXPECT_EQ(app.prompts.titles("message"), QStringList({"ERROR"}));
    EXPECT_EQ(app.prompts.texts("message").value(0), "The event \"00120105 - FAIR\" could not be saved: the file \""
                                                         + QDir::toNativeSeparators(fair) + "\" could not be renamed ("
                                                         + why + ").");
    EXPECT_EQ(app.prompts.unanswered, 0);
}

} // namespace

TEST(PlayWriteFailures, AnEventRenamedInLetterCaseWhileItsFileIsHeldChangesNothing)
{
    expectACaseOnlyRenameRefused(realfaults::heldByAnotherProgram());
}

TEST(PlayWriteFailures, AnEventRenamedInLetterCaseThatTheSystemRefusesChangesNothing)
{
    expectACaseOnlyRenameRefused(realfaults::sealedForReal());
}

TEST(PlayWriteFailures, AnEventRenamedInLetterCaseWhoseTwinCannotFollowChangesNothing)
{
    for (const realfaults::FileKeeper* keeper : {&realfaults::heldByAnotherProgram(), &realfaults::sealedForReal()}) {
        SCOPED_TRACE(keeper->what);
        expectACaseOnlyRenameRefused(*keeper, true);
    }
}

namespace {

// A group renamed in its window (Wardens to Keepers) while its notes file
// cannot follow: the group takes the new name, each of its two files either
// follows whole or stays byte-identical under the old name, and the notes
// file that stays is named in an ERROR with the system's reason. Nothing is
// lost.
void expectNotesKeptWhenTheyCannotFollow(const realfaults::FileKeeper& keeper)
{
    App app;
    const QByteArray group = app.pf.bytes(kGroups + "Wardens.grp");
    const QByteArray notes = app.pf.bytes(kGroups + "Wardens.txt");
    TfrmGroup* w = app.loadWardens();
    ASSERT_NE(w, nullptr);
    QString whyNot, why;
    std::shared_ptr<void> kept = keeper.keep(app.pf.file(kGroups + "Wardens.txt"), whyNot, why);
    if (!kept) GTEST_SKIP() << whyNot.toStdString();
    app.prompts.clear();
    app.prompts.type("Keepers");
    QTest::mouseClick(w->spdRenameGroup, Qt::LeftButton);
    kept.reset();
    EXPECT_EQ(w->windowTitle(), "GROUP - Keepers");
    EXPECT_EQ(app.frm->Game.LoadedGroups.value(0).Name, "Keepers");
    const QStringList messages = app.prompts.texts("message");
    auto toldAbout = [&](const QString& rel) {
        const QString file = QDir::toNativeSeparators(app.pf.file(rel));
        for (const QString& m : messages)
            if (m.contains(file) && m.contains("(" + why + ")")) return true;
        return false;
    };
    // The notes stay whole where they were, and the user is told.
    EXPECT_EQ(app.pf.bytes(kGroups + "Wardens.txt"), notes);
    EXPECT_FALSE(QFileInfo(app.pf.file(kGroups + "Keepers.txt")).isFile());
    EXPECT_TRUE(toldAbout(kGroups + "Wardens.txt")) << messages.join("\n").toStdString();
    // The group file followed, or stayed and was told about.
    if (app.pf.exists(kGroups + "Wardens.grp")) {
        EXPECT_EQ(app.pf.bytes(kGroups + "Wardens.grp"), group);
        EXPECT_TRUE(toldAbout(kGroups + "Wardens.grp")) << messages.join("\n").toStdString();
    } else {
        EXPECT_EQ(app.pf.bytes(kGroups + "Keepers.grp"), group);
    }
    EXPECT_EQ(app.prompts.titles("message"), QStringList(messages.size(), "ERROR"));
    EXPECT_EQ(app.prompts.unanswered, 0);
}

} // namespace

TEST(PlayWriteFailures, GroupNotesThatCannotFollowARenameStayWholeAndAreNamed)
{
    const realfaults::FileKeeper folderInTheWay{
        "a folder where the renamed notes go", [](const QString& file, QString&, QString& reason) {
            const QString target = QFileInfo(file).path() + "/Keepers.txt";
            QDir().mkpath(target);
            reason = ::reason(EISDIR);
            return std::make_shared<int>(0);
        }};
    for (const realfaults::FileKeeper* keeper :
         {&folderInTheWay, &realfaults::heldByAnotherProgram(), &realfaults::sealedForReal()}) {
        SCOPED_TRACE(keeper->what);
        expectNotesKeptWhenTheyCannotFollow(*keeper);
    }
}

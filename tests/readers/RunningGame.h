#pragma once
// A started main window on a test program folder, driven as a user drives
// it: the load and save dialogs, the group list, the windows' close buttons;
// and the state of the running game that a refused load must leave alone.
#include "support/Fixture.h"
#include "platform/ScriptedPrompts.h"
#include "play/Form_Group.h"
#include "play/Form_LoadGroup.h"
#include "shell/Form_LoadGame.h"
#include "shell/Form_Orvane.h"
#include "shell/Form_SaveGame.h"

#include <QAction>
#include <QCoreApplication>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>

struct RunningGame {
    ProgramFolder pf;
    plat::ScriptedPrompts prompts;
    std::unique_ptr<TfrmOrvane> frm;

    // Opens the main window once the folder holds what it needs.
    void start()
    {
        frm = std::make_unique<TfrmOrvane>(pf.root());
        frm->FormShow();
    }
    QMdiArea* area() const { return frm->findChild<QMdiArea*>(); }

    struct Snapshot {
        Groups groups;
        QStringList list;
        QString listText;
        int counter;
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot snapshot() const
    {
        return {frm->Game.LoadedGroups, frm->cmbGroupList->Items(), frm->cmbGroupList->Text(), frm->Game.GroupCounter};
    }

    // Chooses `entry` in a load dialog's list with the mouse and presses OK.
    template <class D>
    void choose(plat::TListBox* D::*list, QPushButton* D::*ok, const QString& entry)
    {
        prompts.onModal<D>([=](D* d) {
            QListWidget* l = d->*list;
            QListWidgetItem* item = nullptr;
            for (int i = 0; i < l->count(); ++i)
                if (l->item(i)->text().section('\t', 0, 0) == entry) item = l->item(i);
            ASSERT_NE(item, nullptr) << entry.toStdString();
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(item).center());
            QTest::mouseClick(d->*ok, Qt::LeftButton);
        });
    }
    // Games > "Load...", answering Yes when windows are open.
    void loadGame(const QString& name)
    {
        if (!area()->subWindowList().isEmpty()) prompts.yes();
        choose(&TfrmLoadGame::lstLoadGame, &TfrmLoadGame::btnLoadGameOK, name);
        frm->cmdLoadGame->trigger();
    }
    // The toolbar's "Save game", typing the name.
    void saveGame(const QString& name)
    {
        prompts.onModal<TfrmSaveGame>([name](TfrmSaveGame* d) {
            d->edtSaveGame->setFocus();
            QTest::keyClicks(d->edtSaveGame, name);
            QTest::mouseClick(d->btnSaveGameOK, Qt::LeftButton);
        });
        frm->spdSaveGame->setEnabled(true);
        QTest::mouseClick(frm->spdSaveGame, Qt::LeftButton);
    }
    // Picks a group of the running game in the main window's group list with
    // the arrow keys; its group window opens.
    void showGroup(const QString& name)
    {
        plat::TComboBox* list = frm->cmbGroupList;
        list->setFocus();
        const int target = list->Items().indexOf(name);
        ASSERT_GE(target, 0) << name.toStdString();
        // The arrows pick only another entry than the one shown.
        if (list->currentIndex() == target) list->setItemIndex(-1);
        while (list->currentIndex() < target) QTest::keyClick(list, Qt::Key_Down);
        while (list->currentIndex() > target) QTest::keyClick(list, Qt::Key_Up);
    }
    // The open group window; none when no group window is open.
    TfrmGroup* groupWindow() const
    {
        const auto windows = frm->childFormsWithPrefix(QStringLiteral("frmGroup"));
        return windows.isEmpty() ? nullptr : dynamic_cast<TfrmGroup*>(windows.first());
    }
    // Closes the active window as its close button does.
    void closeActiveWindow()
    {
        QMdiSubWindow* sub = area()->activeSubWindow();
        ASSERT_NE(sub, nullptr);
        sub->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

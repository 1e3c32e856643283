#pragma once
// A started main window under GURPS on a temporary program folder with a
// small library, and the acts of a user on the GURPS character sheet: typing
// into a field and leaving it, choosing from a list with the keyboard or the
// mouse, right-clicking, double-clicking, pressing buttons.
#include "GURPSCharacterTestData.h"
#include "game/MemberPlayValues.h"
#include "platform/Controls.h"
#include "platform/Numbers.h"
#include "platform/ScriptedPrompts.h"
#include "sheets/Form_GURPS_Character.h"
#include "sheets/GURPSSheetPages.h"
#include "platform/Picture.h"
#include "shell/Form_Orvane.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QClipboard>
#include <QCoreApplication>
#include <QMimeData>
#include <QLineEdit>
#include <QMenu>
#include <QMdiArea>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

// The helpers live in a namespace of their own: other sheets' test headers
// define helpers of the same names, and inline twins would be merged at link time.
namespace gurpstest {

struct GURPSApp {
    ProgramFolder pf;
    plat::ScriptedPrompts prompts;
    std::unique_ptr<TfrmOrvane> frm;

    GURPSApp()
    {
        plat::setDecimalSeparator(QLatin1Char('.'));
        pf.write(QStringLiteral("Utilities/Config.sys"), {QStringLiteral("RULE SYSTEM=GURPS")});
        gurpstest::writeLibrary(pf);
        frm = std::make_unique<TfrmOrvane>(pf.root());
        frm->FormShow();
        frm->resize(1200, 900);
        frm->show();
    }
    QString chr(const QString& name) const { return QStringLiteral("Data/GURPS/Characters/") + name + QStringLiteral(".chr"); }
    QString jpg(const QString& name) const { return QStringLiteral("Data/GURPS/Characters/") + name + QStringLiteral(".jpg"); }
    void writeCharacter(const QString& name, const QMap<int, QString>& changes = {}) const
    {
        pf.write(chr(name), gurpstest::characterFile(name, changes));
    }
    // Opens a sheet as the main menu's opener does.
    TfrmGURPSCharacter* open(const QString& name)
    {
        auto* s = new TfrmGURPSCharacter;
        frm->addChild(s, QPoint(0, 0));
        s->AppFolder = frm->Game.AppFolder;
        s->RuleSystem = frm->Game.RuleSystem;
        s->CharacterName = name;
        s->PlayValues = memberplay::playValuesSource(frm->Game);
        s->PreMDI();
        return s;
    }
    void settle() const { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    template <class W>
    QList<W*> windows() const
    {
        QList<W*> out;
        for (plat::TMdiChild* c : frm->childForms())
            if (auto* w = dynamic_cast<W*>(c)) out << w;
        return out;
    }
    bool isOpen(TfrmGURPSCharacter* s) const { return windows<TfrmGURPSCharacter>().contains(s); }
};

template <class T = QWidget>
T* named(QWidget* w, const QString& name)
{
    T* c = w->findChild<T*>(name);
    EXPECT_NE(c, nullptr) << name.toStdString();
    return c;
}

// Clicks a page's tab as a user does.
inline void clickTab(TfrmGURPSCharacter* s, int page)
{
    QTest::mouseClick(s->tabGURPSTabRows, Qt::LeftButton, {}, s->tabGURPSTabRows->tabRect(page).center());
}

// Types a text into an edit (or an editable combo box), replacing what it
// held, and leaves the field with Tab.
inline void typeText(QWidget* w, const QString& text)
{
    QWidget* target = w;
    if (auto* c = dynamic_cast<QComboBox*>(w)) target = c->lineEdit();
    if (auto* s = dynamic_cast<plat::TSpinEdit*>(w)) target = s->editor();
    target->setFocus();
    QTest::keyClick(target, Qt::Key_End);
    QTest::keyClick(target, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClick(target, Qt::Key_Delete);
    QTest::keyClicks(target, text);
    QTest::keyClick(target, Qt::Key_Tab);
}

// Chooses an item of a combo box's list with the keyboard.
inline void chooseByKeyboard(plat::TComboBox* c, const QString& text)
{
    const int i = c->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    ASSERT_GE(i, 0) << text.toStdString();
    c->showPopup();
    QAbstractItemView* view = c->view();
    view->setCurrentIndex(view->model()->index(i, 0));
    QTest::keyClick(view, Qt::Key_Return);
    c->hidePopup();
}

// Chooses an item of a combo box's list with the mouse.
inline void chooseByMouse(plat::TComboBox* c, const QString& text)
{
    const int i = c->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    ASSERT_GE(i, 0) << text.toStdString();
    c->showPopup();
    QAbstractItemView* view = c->view();
    const QModelIndex index = view->model()->index(i, 0);
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    c->hidePopup();
}

// A double-click on a control (on the edit of an editable combo box).
inline void doubleClick(QWidget* w)
{
    QWidget* target = w;
    if (auto* c = dynamic_cast<QComboBox*>(w)) target = c->lineEdit();
    QTest::mouseDClick(target, Qt::LeftButton, {}, target->rect().center());
}

// A right-click on a control: its popup menu, which the test then uses.
inline QMenu* rightClick(QWidget* w, QMenu* menu)
{
    QWidget* target = w;
    if (auto* c = dynamic_cast<QComboBox*>(w)) target = c->lineEdit();
    if (auto* s = dynamic_cast<plat::TSpinEdit*>(w)) target = s->editor();
    QContextMenuEvent e(QContextMenuEvent::Mouse, target->rect().center(), target->mapToGlobal(target->rect().center()));
    QApplication::sendEvent(target, &e);
    return menu;
}

// Clicks a visible entry of an open popup menu.
inline void clickEntry(QMenu* menu, QAction* entry)
{
    ASSERT_TRUE(menu->isVisible());
    ASSERT_TRUE(entry->isVisible());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
}

// Drags the row whose name is `from` onto the name `to`: the drop events the
// window system sends when the mouse is released over the target.
inline void dragRow(QWidget* from, QWidget* to)
{
    TfrmGURPSCharacter* sheet = nullptr;
    for (QWidget* w = from; w && !sheet; w = w->parentWidget()) sheet = dynamic_cast<TfrmGURPSCharacter*>(w);
    ASSERT_NE(sheet, nullptr);
    QMimeData* data = sheet->rowDragData(from);
    QWidget* target = to;
    if (auto* c = dynamic_cast<QComboBox*>(to)) target = c->lineEdit();
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::MoveAction, data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &enter);
    if (enter.isAccepted()) {
        QDropEvent drop(QPointF(at), Qt::MoveAction, data, Qt::LeftButton, {});
        QApplication::sendEvent(target, &drop);
    }
    delete data;
}

} // namespace gurpstest
using namespace gurpstest;

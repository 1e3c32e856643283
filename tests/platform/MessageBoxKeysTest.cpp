// The program's question boxes answer to the keys a user presses: Y and N
// (plain, with Shift or with Alt), as standard message boxes do.
#include "platform/MessageBox.h"
#include "platform/Prompts.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace plat;

namespace {

// Presses a key on whatever widget of the shown box has the focus, as the
// keyboard would, once the box is up.
void pressOnTheBox(int key, Qt::KeyboardModifiers modifiers, QString* seenTitle)
{
    QTimer::singleShot(0, [=] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box) return;
        *seenTitle = box->windowTitle();
        QWidget* target = box->focusWidget() ? box->focusWidget() : box;
        QTest::keyClick(target, Qt::Key(key), modifiers);
        // A box the key did not answer is closed, so that the test goes on.
        QPointer<QDialog> shown = qobject_cast<QDialog*>(box);
        QTimer::singleShot(0, [shown] {
            if (shown && shown->isVisible()) shown->done(QDialog::Rejected);
        });
    });
}

} // namespace

TEST(MessageBoxKeys, QuestionsAnswerToPlainYAndN)
{
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        bool yes;
    };
    const Case cases[] = {
        {Qt::Key_Y, Qt::NoModifier, true},   {Qt::Key_N, Qt::NoModifier, false},
        {Qt::Key_Y, Qt::ShiftModifier, true}, {Qt::Key_Y, Qt::AltModifier, true},
        {Qt::Key_N, Qt::AltModifier, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key == Qt::Key_Y ? "Y" : "N");
        QString title;
        pressOnTheBox(c.key, c.modifiers, &title);
        const bool answer = AskYesNo(QStringLiteral("WARNING"), QStringLiteral("Would you like to save it?"));
        EXPECT_EQ(title, "WARNING");
        EXPECT_EQ(answer, c.yes);
    }
    // Another key leaves the box open (the helper then closes it: No).
    QString title;
    pressOnTheBox(Qt::Key_X, Qt::NoModifier, &title);
    EXPECT_FALSE(AskYesNo(QStringLiteral("EXIT"), QStringLiteral("Quit?")));
    EXPECT_EQ(title, "EXIT");
}

TEST(MessageBoxKeys, YAndNDoNothingInAnOkBox)
{
    TMessageBox ok("ERROR", "Bad.", MsgButtons::Ok, MsgIcon::Critical, 1280);
    ok.show();
    QTest::keyClick(ok.focusWidget() ? ok.focusWidget() : &ok, Qt::Key_Y);
    QTest::keyClick(ok.focusWidget() ? ok.focusWidget() : &ok, Qt::Key_N);
    EXPECT_TRUE(ok.isVisible());
    QTest::keyClick(ok.focusWidget() ? ok.focusWidget() : &ok, Qt::Key_Return);
    EXPECT_FALSE(ok.isVisible());
    EXPECT_EQ(ok.answer(), MsgResult::Ok);
}

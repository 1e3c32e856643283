/*
 * Tests the forms and prompt layer: MDI child windows added to a frame, modal dialogs, message
 * boxes, input prompts and a few application-wide settings. Most tests install ScriptedPrompts,
 * which records every prompt. It also answers prompts from a queue and runs the callbacks queued
 * with onModal or modal while a dialog is shown modally. The frame and child classes below log the
 * calls the layer makes into them. Message boxes are built directly with an explicit screen width.
 * One test uses RealPrompts with a zero-delay timer that acts on the real dialog once its event
 * loop runs.
 */
#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/MessageBox.h"
#include "platform/Prompts.h"
#include "platform/ScriptedPrompts.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <gtest/gtest.h>

using namespace plat;

namespace {

// Frame is a minimal frame over its own QMdiArea that logs each command toggle as the name plus
// "+" or "-". findChildForm and childForms both go through openChildren, so any window that
// openChildren leaves out is invisible to both lookups.
class Frame : public MdiFrame {
public:
    QMdiArea area;
    QStringList log;
    void CloseActiveChild(QWidget*) override {}
    void setCommandEnabled(const QString& name, bool on) override { log << name + (on ? "+" : "-"); }
    TMdiChild* findChildForm(const QString& name) const override
    {
        for (TMdiChild* c : openChildren(&area))
            if (c->objectName() == name) return c;
        return nullptr;
    }
    QList<TMdiChild*> childForms() const override { return openChildren(&area); }
};

// Child logs to a shared list when it is shown and when it closes, and setting refuse makes
// FormCloseQuery veto a close.
class Child : public TMdiChild {
public:
    explicit Child(QStringList* log) : TMdiChild("frmThing"), m_log(log) {}
    bool refuse = false;
    void FormShow() override { *m_log << "show " + objectName(); }
    bool FormCloseQuery() override { return !refuse; }
    void FormClose() override { *m_log << "close " + objectName(); }

private:
    QStringList* m_log;
};

// Dialog's OK button clears Cancelled and closes the dialog. shows counts FormShow calls, so a
// test can see that each ShowModal ran it once.
class Dialog : public TDialogForm {
public:
    Dialog() : TDialogForm("frmChooser")
    {
        ok = new QPushButton("OK", this);
        onClick(ok, [this] {
            Cancelled = false;
            Close();
        });
    }
    void FormShow() override { ++shows; }
    QPushButton* ok;
    int shows = 0;
};

} // namespace

// Two windows of one class must not share an object name, because findChildForm looks windows up
// by name. The first keeps the plain name and is the one found, and the second gets a different
// name with the same prefix. addChildWindow also sets the child's Frame and puts the first window
// at the area's origin.
TEST(Forms, SecondWindowOfAClassGetsADistinctNameWithTheSamePrefix)
{
    Frame frame;
    QStringList log;
    auto* a = new Child(&log);
    auto* b = new Child(&log);
    addChildWindow(&frame.area, &frame, a);
    addChildWindow(&frame.area, &frame, b);
    EXPECT_EQ(a->objectName(), QStringLiteral("frmThing"));
    EXPECT_TRUE(b->objectName().startsWith("frmThing"));
    EXPECT_NE(b->objectName(), a->objectName());
    EXPECT_EQ(frame.findChildForm("frmThing"), a);
    EXPECT_EQ(a->Frame, &frame);
    EXPECT_EQ(a->subWindow()->pos(), QPoint(0, 0));
}

// A vetoed close leaves the window listed. An accepted close runs FormClose and drops the window
// from both lookups at once, before its subwindow is actually deleted.
TEST(Forms, ClosingRunsTheCloseHandlersAndLookupsSkipClosingWindows)
{
    Frame frame;
    QStringList log;
    auto* a = new Child(&log);
    addChildWindow(&frame.area, &frame, a);
    a->refuse = true;
    a->Close();
    EXPECT_EQ(frame.childForms().size(), 1);
    a->refuse = false;
    a->Close();
    EXPECT_TRUE(frame.childForms().isEmpty());
    EXPECT_EQ(frame.findChildForm("frmThing"), nullptr);
    EXPECT_TRUE(log.contains("close frmThing"));
    // The subwindow's deletion is deferred, so posted DeferredDelete events are delivered before
    // checking that the area is empty.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(frame.area.subWindowList().isEmpty());
    // A new window of the class gets the plain name again.
    auto* again = new Child(&log);
    addChildWindow(&frame.area, &frame, again);
    EXPECT_EQ(again->objectName(), QStringLiteral("frmThing"));
}

// ShowModal goes through the prompts seam, so the scripted callback clicks OK while the dialog is
// modal. The dialog object outlives the close, and Cancelled and shows stay as the button and
// FormShow left them.
TEST(Forms, ModalDialogIsDrivenThroughTheSeamAndKeepsItsFields)
{
    ScriptedPrompts prompts;
    Dialog dlg;
    dlg.Cancelled = true;
    prompts.onModal<Dialog>([](Dialog* d) { d->ok->click(); });
    EXPECT_EQ(dlg.ShowModal(), QDialog::Accepted);
    EXPECT_FALSE(dlg.Cancelled);
    EXPECT_EQ(dlg.shows, 1);
    EXPECT_FALSE(dlg.isVisible());

    // Escape does nothing without a cancel button; with one it clicks it.
    bool cancelled = false;
    // Visibility right after the key press tells whether Escape closed the dialog.
    prompts.onModal<Dialog>([&](Dialog* d) {
        QTest::keyClick(d, Qt::Key_Escape);
        cancelled = !d->isVisible();
    });
    dlg.ShowModal();
    EXPECT_FALSE(cancelled);
    // The cancel button lives on the stack with the dialog as its parent. It is declared after
    // dlg, so it is destroyed first and removed from the dialog before dlg would try to delete it.
    QPushButton cancel("Cancel", &dlg);
    onClick(&cancel, [&] {
        dlg.Cancelled = true;
        dlg.Close(QDialog::Rejected);
    });
    dlg.CancelButton = &cancel;
    prompts.onModal<Dialog>([&](Dialog* d) {
        QTest::keyClick(d, Qt::Key_Escape);
        cancelled = !d->isVisible();
    });
    EXPECT_EQ(dlg.ShowModal(), QDialog::Rejected);
    EXPECT_TRUE(cancelled);
    EXPECT_TRUE(dlg.Cancelled);
}

// Answers are used in order: yes by the first question, type by the first input, cancelInput by
// the second input. The second question and the InputQuery find nothing left, which makes
// unanswered equal 2.
TEST(Prompts, ScriptedAnswersAndRecordsEverything)
{
    ScriptedPrompts prompts;
    prompts.yes().type("Group A").cancelInput();
    ShowMessage("ERROR", "Bad value.");
    EXPECT_TRUE(AskYesNo("WARNING", "Save?"));
    EXPECT_FALSE(AskYesNo("WARNING", "Again?"));  // unscripted: No
    EXPECT_EQ(InputBox("NEW GROUP", "Name:", "New Group 1"), QStringLiteral("Group A"));
    EXPECT_EQ(InputBox("NEW GROUP", "Name:", "New Group 2"), QStringLiteral("New Group 2"));  // cancelled
    QString v = "x";
    EXPECT_FALSE(InputQuery("Q", "p", v));
    EXPECT_EQ(v, QStringLiteral("x"));
    // Prompts are recorded with their kind, so titles and texts can be filtered to messages or
    // questions.
    EXPECT_EQ(prompts.titles("message"), QStringList({"ERROR"}));
    EXPECT_EQ(prompts.texts("question"), QStringList({"Save?", "Again?"}));
    EXPECT_EQ(prompts.unanswered, 2);
}

// screenPreset reads the screen size from the prompts seam. The table pins the step between 1439
// and 1440 and shows that 2560 stays at preset 3, the same as 1920.
TEST(Prompts, ScreenPresetsFollowTheScreenWidth)
{
    ScriptedPrompts prompts;
    struct Case { int width; int preset; };
    const Case cases[] = {{1024, 0}, {1280, 0}, {1439, 0}, {1440, 1}, {1680, 2}, {1920, 3}, {2560, 3}};
    for (const Case& c : cases) {
        prompts.screen = QSize(c.width, 1000);
        EXPECT_EQ(screenPreset(), c.preset) << c.width;
    }
}

// The icon depends only on the exact title, whatever the buttons. ERROR is critical, WARNING is a
// warning and EXIT is a question. Any other title, lower-case "Error" included, is information.
TEST(Prompts, BoxesShowTheIconOfTheirKind)
{
    struct Case { const char* title; MsgButtons buttons; MsgIcon icon; };
    const Case cases[] = {
        {"ERROR", MsgButtons::Ok, MsgIcon::Critical},
        {"ERROR", MsgButtons::YesNo, MsgIcon::Critical},
        {"WARNING", MsgButtons::Ok, MsgIcon::Warning},
        {"WARNING", MsgButtons::YesNo, MsgIcon::Warning},
        {"EXIT", MsgButtons::YesNo, MsgIcon::Question},
        {"SUCCESS", MsgButtons::Ok, MsgIcon::Information},
        {"MAGIC WORDS", MsgButtons::Ok, MsgIcon::Information},
        {"Error", MsgButtons::Ok, MsgIcon::Information},  // the titles are exact
    };
    for (const Case& c : cases) {
        EXPECT_EQ(messageIcon(c.title, c.buttons), c.icon) << c.title;
        TMessageBox box(c.title, "Text.", c.buttons, messageIcon(c.title, c.buttons), 1280);
        EXPECT_EQ(box.windowTitle(), QString::fromLatin1(c.title));
        EXPECT_EQ(box.icon(), c.icon) << c.title;
        const QLabel* icon = box.findChild<QLabel*>("msgIcon");
        ASSERT_NE(icon, nullptr);
        // The pixmap is the style's own picture of that kind.
        const QStyle::StandardPixmap expected[] = {QStyle::SP_MessageBoxInformation, QStyle::SP_MessageBoxWarning,
                                                   QStyle::SP_MessageBoxCritical, QStyle::SP_MessageBoxQuestion};
        const int size = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
        const QImage want = box.style()->standardIcon(expected[int(c.icon)]).pixmap(size, size).toImage();
        EXPECT_EQ(icon->pixmap().toImage(), want) << c.title;
    }
}

// A box with only OK has no No button, and in a Yes/No box okButton is the Yes button. A click
// sets answer and hides the box, and Escape in a Yes/No box answers No.
TEST(Prompts, BoxesAnswerWithTheirButtons)
{
    TMessageBox ok("ERROR", "Bad.", MsgButtons::Ok, MsgIcon::Critical, 1280);
    EXPECT_EQ(ok.noButton(), nullptr);
    EXPECT_EQ(ok.okButton()->text(), "OK");
    ok.show();
    ok.okButton()->click();
    EXPECT_EQ(ok.answer(), MsgResult::Ok);
    EXPECT_FALSE(ok.isVisible());

    TMessageBox yes("WARNING", "Save?", MsgButtons::YesNo, MsgIcon::Warning, 1280);
    yes.show();
    yes.okButton()->click();
    EXPECT_EQ(yes.answer(), MsgResult::Yes);
    TMessageBox no("WARNING", "Save?", MsgButtons::YesNo, MsgIcon::Warning, 1280);
    no.show();
    no.noButton()->click();
    EXPECT_EQ(no.answer(), MsgResult::No);
    TMessageBox escape("WARNING", "Save?", MsgButtons::YesNo, MsgIcon::Warning, 1280);
    escape.show();
    QTest::keyClick(&escape, Qt::Key_Escape);
    EXPECT_EQ(escape.answer(), MsgResult::No);
    EXPECT_FALSE(escape.isVisible());
}

TEST(Prompts, TheInputPromptsHoldOneLineOfAPastedText)
{
    // A name asked for here becomes a line of a group or game file: a text
    // pasted into the prompt gives its first line only.
    RealPrompts real;
    // Pastes into the prompt that opens next, then presses Enter, or Escape.
    auto answer = [](const QString& pasted, bool enter) {
        // The timer fires only once the dialog's own event loop is running, so the paste reaches
        // the prompt opened by the next call.
        QTimer::singleShot(0, [pasted, enter] {
            auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            auto* edit = dialog->findChild<QLineEdit*>();
            ASSERT_NE(edit, nullptr);
            edit->setFocus();
            edit->selectAll();
            QApplication::clipboard()->setText(pasted);
            // The text arrives through the clipboard and Ctrl+V, so the line edit's own paste
            // handling is what gets tested. selectAll beforehand makes the paste replace the
            // offered value.
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
            QTest::keyClick(edit, enter ? Qt::Key_Return : Qt::Key_Escape);
        });
    };
    answer("Marsh Wolves\nsecond line", true);
    EXPECT_EQ(real.inputBox("CREATURE NAME", "Name:", "Grey Fang"), "Marsh Wolves");
    // A CRLF paste is cut before its carriage return as well.
    answer("Night\r\nWatch", true);
    QString value = "New Group 3";
    EXPECT_TRUE(real.inputQuery("NEW GROUP", "Name:", value));
    EXPECT_EQ(value, "Night");
    // Cancelled: the input box gives back what it offered, the query keeps the value.
    answer("Other\nName", false);
    EXPECT_EQ(real.inputBox("CREATURE NAME", "Name:", "Grey Fang"), "Grey Fang");
    answer("Other\nName", false);
    EXPECT_FALSE(real.inputQuery("NEW GROUP", "Name:", value));
    EXPECT_EQ(value, "Night");
}

// A line must show whole when it fits: no word wrap, a label at least as wide as the widest line,
// a box within the screen width, and a label height of about one line spacing per line.
TEST(Prompts, BoxesAreWideEnoughForTheirText)
{
    const QString path = "/home/gamemaster/Campaigns/The Long Road South/program/Data/Tavorin/Equipment/"
                         "Construction/Fortified Watchtower with Drawbridge.equ";
    const QString rule = "Disadvantage name must not contain the following characters: \\ / : * ? \" < > | .";
    struct Case { QString text; int screen; };
    const Case cases[] = {
        {"The file \"" + path + "\" could not be written.", 1920},
        {rule, 1280},
        {rule, 800},
        {"Two lines:\n" + path, 1920},
    };
    for (const Case& c : cases) {
        TMessageBox box("ERROR", c.text, MsgButtons::Ok, MsgIcon::Critical, c.screen);
        box.show();
        const QLabel* label = box.textLabel();
        EXPECT_EQ(label->text(), c.text);
        const QFontMetrics fm(label->font());
        int widest = 0;
        for (const QString& line : c.text.split('\n')) widest = std::max(widest, fm.horizontalAdvance(line));
        // Every line shows whole: not wrapped, and the label as wide as the widest.
        EXPECT_FALSE(label->wordWrap()) << c.text.toStdString();
        EXPECT_GE(label->width(), widest) << c.text.toStdString();
        EXPECT_LE(box.width(), c.screen) << c.text.toStdString();
        EXPECT_LE(label->sizeHint().height(), fm.lineSpacing() * int(c.text.count('\n') + 1) + 4);
    }
    // Wider than the screen: broken at blanks, and the list of characters
    // never before its last one.
    TMessageBox narrow("ERROR", rule, MsgButtons::Ok, MsgIcon::Critical, 330);
    narrow.show();
    EXPECT_TRUE(narrow.textLabel()->wordWrap());
    EXPECT_LE(narrow.width(), 330 + 100);  // room for the longest unbreakable part only
    // The last blank is a no-break space, so the final "." cannot wrap onto a line alone. Turning
    // no-break spaces back into blanks gives the exact rule text again.
    EXPECT_TRUE(narrow.textLabel()->text().endsWith(QString::fromUtf8("|\u00A0.")));
    EXPECT_EQ(QString(narrow.textLabel()->text()).replace(QChar(0x00A0), ' '), rule);
}

// ShowModal centres a dialog on its parent window's frame, or on the available area of the
// parent's screen when CentreOnDesktop is set. The checks allow 2 pixels of rounding.
TEST(Forms, DialogsOpenCentredOnTheMainWindowOrTheDesktop)
{
    ScriptedPrompts prompts;
    QWidget main;
    main.setGeometry(40, 60, 500, 300);
    main.show();
    auto* onMain = new Dialog;
    // Passing the dialog's own window flags keeps it a top-level window while it takes main as its
    // parent.
    onMain->setParent(&main, onMain->windowFlags());
    onMain->setFixedSize(200, 100);
    QRect shownAt;
    // modal callbacks run while the dialog is shown, so the geometry taken there is where it
    // opened.
    prompts.modal << [&](QDialog* d) { shownAt = d->frameGeometry(); };
    onMain->ShowModal();
    EXPECT_LE((shownAt.center() - main.frameGeometry().center()).manhattanLength(), 2);

    auto* onDesktop = new Dialog;
    onDesktop->setParent(&main, onDesktop->windowFlags());
    onDesktop->setFixedSize(200, 100);
    onDesktop->CentreOnDesktop = true;
    prompts.modal << [&](QDialog* d) { shownAt = d->frameGeometry(); };
    onDesktop->ShowModal();
    const QRect desktop = main.screen()->availableGeometry();
    EXPECT_LE((shownAt.center() - desktop.center()).manhattanLength(), 2);
}

// setApplicationTitle stores a title that applicationTitle returns without pinning the display
// name. A later change of the application name still moves the display name, and the title
// survives restoring the old name.
TEST(Prompts, TheApplicationTitleIsNoDisplayNameForWindowTitles)
{
    const QString before = QCoreApplication::applicationName();
    setApplicationTitle("Tavorin 2.x - Game Orvane");
    EXPECT_EQ(applicationTitle(), "Tavorin 2.x - Game Orvane");
    // No display name is pinned (the window system would append it to every
    // window's title): the display name still follows the application name.
    QCoreApplication::setApplicationName("probe");
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), "probe");
    QCoreApplication::setApplicationName(before);
    EXPECT_EQ(applicationTitle(), "Tavorin 2.x - Game Orvane");
}

TEST(Prompts, ThePictureDialogFilterIsJPEGFiles)
{
    // The filter is compared exactly, the upper-case extension included.
    EXPECT_EQ(pictureFilter(), "JPEG Compressed Images (*.JPG)");
}

// Each input prompt records the value it offered, the InputQuery's starting value included, in the
// order shown. offers lists those values, and each shown entry also keeps its kind.
TEST(Prompts, ScriptedPromptsRecordWhatAnInputOffers)
{
    ScriptedPrompts prompts;
    prompts.type("Wolves").cancelInput();
    QString value = "New Group 3";
    EXPECT_TRUE(InputQuery("NEW GROUP", "Please specify a name for the new group:", value));
    EXPECT_EQ(InputBox("RENAME  ADVANTAGE", "Please enter a new name for the advantage.", "Keen Eyes"), "Keen Eyes");
    EXPECT_EQ(prompts.offers(), QStringList({"New Group 3", "Keen Eyes"}));
    EXPECT_EQ(prompts.shown[0].offered, "New Group 3");
    EXPECT_EQ(prompts.shown[1].kind, "input");
}

#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/Prompts.h"
#include "platform/ScriptedPrompts.h"

#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <gtest/gtest.h>

using namespace plat;

namespace {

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
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(frame.area.subWindowList().isEmpty());
    // A new window of the class gets the plain name again.
    auto* again = new Child(&log);
    addChildWindow(&frame.area, &frame, again);
    EXPECT_EQ(again->objectName(), QStringLiteral("frmThing"));
}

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
    prompts.onModal<Dialog>([&](Dialog* d) {
        QTest::keyClick(d, Qt::Key_Escape);
        cancelled = !d->isVisible();
    });
    dlg.ShowModal();
    EXPECT_FALSE(cancelled);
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
    EXPECT_EQ(prompts.titles("message"), QStringList({"ERROR"}));
    EXPECT_EQ(prompts.texts("question"), QStringList({"Save?", "Again?"}));
    EXPECT_EQ(prompts.unanswered, 2);
}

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

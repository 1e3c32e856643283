// The group window at the smallest screen of each size preset, in both rule
// systems: every caption shows whole inside the window and covers no other
// control.
#include "play/ClockTravelHarness.h"
#include "play/Form_Encounter.h"
#include "play/Form_ManageExperience.h"
#include "support/CaptionFit.h"

using namespace grouptest;

namespace {

class GroupCaptionsTest : public ClockWindowTest {};

} // namespace

TEST_F(GroupCaptionsTest, EveryCaptionIsWholeInsideTheWindowAtEveryPreset)
{
    const QSize smallestScreens[] = {{1280, 768}, {1440, 900}, {1680, 1050}, {1920, 1200}};
    for (const QSize screen : smallestScreens) {
        for (const QString system : {"Tavorin", "GURPS"}) {
            const std::string preset = std::to_string(screen.width()) + " x " + std::to_string(screen.height());
            prompts.screen = screen;
            map = nullptr;
            m_frame.reset();
            frame(system).area.show();
            // A group on a world with a calendar, so the whole header shows.
            Group g = placed(14, 3, 1021, 17, 45);
            if (system == "GURPS") g.Members = loaded("Gulls", system).Members;
            TfrmGroup* w = openOn(g);
            ASSERT_TRUE(w->isVisible()) << preset;
            ASSERT_TRUE(w->lblGroupMonthAndDayName->isVisible()) << preset;
            ASSERT_EQ(w->MemberPanels.size(), g.Members.size());
            for (const QString& fault : captionfit::faults(w))
                ADD_FAILURE() << "frmGroup (" << system.toStdString() << ") at " << preset << ": "
                              << fault.toStdString();
        }
    }
}

TEST(DialogCaptions, ThePlayDialogsShowTheirCaptionsWhole)
{
    // The experience of a character at the top of the whole-number range.
    TfrmManageExperience experience;
    experience.lblManageExperienceCurrent02->setText("2147483647");
    experience.lblManageExperienceNextLevel02->setText("2147483647");
    TfrmEncounter encounter;
    for (QDialog* dialog : {static_cast<QDialog*>(&experience), static_cast<QDialog*>(&encounter)}) {
        dialog->show();
        QCoreApplication::processEvents();
        for (const QString& fault : captionfit::faults(dialog))
            ADD_FAILURE() << dialog->objectName().toStdString() << ": " << fault.toStdString();
        dialog->hide();
    }
}

// Members of the group window on a location map: the arrow buttons step a
// member one square, refused at the map's edges and on squares another
// member holds; the centre button brings up the member's location.
#include "GroupWindowHarness.h"

using namespace grouptest;

namespace {

class LocationMovesTest : public GroupWindowTest {
protected:
    // Wardens with Aerin at (col, row) and Grey Fang at (5, 5) on the 10 x 6 Harbour.
    TfrmGroup* openOn(int col, int row)
    {
        Group g = loaded("Wardens");
        for (int i = 0; i < 2; ++i) {
            GroupMember& m = g.Members[i];
            m.LocationName = "Harbour";
            m.LocationColumns = 10;
            m.LocationRows = 6;
            m.X = i == 0 ? col : 5;
            m.Y = i == 0 ? row : 5;
        }
        harbour = frame().locationMap("Harbour");
        harbour->game = &frame().current;
        return open(g);
    }
    void press(const QString& name) { QTest::mouseClick(button(name), Qt::LeftButton); }
    FakeLocationMap* harbour = nullptr;
};

} // namespace

TEST_F(LocationMovesTest, ArrowsStepOneSquareAndRefuseAtTheEdges)
{
    struct Case {
        int x, y;
        const char* button;
        int nx, ny;
        const char* refusal;
    };
    const Case cases[] = {
        {3, 3, "spdMemberMoveUp0", 3, 2, nullptr},
        {3, 0, "spdMemberMoveUp0", 3, 0, "Map boundaries have been reached. Cannot move in the north direction."},
        {3, 3, "spdMemberMoveRight0", 4, 3, nullptr},
        {9, 3, "spdMemberMoveRight0", 9, 3, "Map boundaries have been reached. Cannot move in the east direction."},
        {3, 3, "spdMemberMoveDown0", 3, 4, nullptr},
        {3, 5, "spdMemberMoveDown0", 3, 5, "Map boundaries have been reached. Cannot move in the south direction."},
        {3, 3, "spdMemberMoveLeft0", 2, 3, nullptr},
        {0, 3, "spdMemberMoveLeft0", 0, 3, "Map boundaries have been reached. Cannot move in the west direction."},
    };
    for (const Case& c : cases) {
        m_frame.reset();
        prompts.clear();
        openOn(c.x, c.y);
        ASSERT_TRUE(button(c.button)->isEnabled()) << c.button;
        press(c.button);
        const GroupMember& aerin = shown().Members[0];
        EXPECT_EQ(QPoint(aerin.X, aerin.Y), QPoint(c.nx, c.ny)) << c.button << " from " << c.x << "," << c.y;
        if (c.refusal) {
            EXPECT_EQ(prompts.last(), c.refusal);
            EXPECT_FALSE(harbour->calls.join(" ").contains("DoMapMovement"));
        } else {
            EXPECT_TRUE(prompts.shown.isEmpty()) << prompts.last().toStdString();
            EXPECT_EQ(harbour->calls.last(), QString("DoMapMovement 0,0 from %1,%2").arg(c.x).arg(c.y));
        }
    }
}

TEST_F(LocationMovesTest, AnOccupiedSquareKeepsTheMemberAndTheDescriptionStillShows)
{
    openOn(4, 5);
    harbour->taken << QPoint(5, 5);  // Grey Fang's square
    harbour->showDescriptions = true;
    press("spdMemberMoveRight0");
    EXPECT_EQ(shown().Members[0].X, 4);
    EXPECT_EQ(harbour->calls.mid(harbour->calls.size() - 2),
              QStringList({"DoMapMovement 0,0 from 4,5", "ShowTerrainDescription 0,0"}));
    // A step refused at the edge still shows the description of the square.
    press("spdMemberMoveDown0");
    EXPECT_EQ(harbour->calls.last(), "ShowTerrainDescription 0,0");
    EXPECT_EQ(prompts.last(), "Map boundaries have been reached. Cannot move in the south direction.");
}

TEST_F(LocationMovesTest, CentringOnAMember)
{
    prompts.screen = QSize(1440, 900);  // location offsets 8 and 6
    openOn(5, 10);
    press("spdMemberCenter0");
    EXPECT_EQ(harbour->calls.mid(harbour->calls.size() - 2), QStringList({"Draw 1,4", "Activate"}));
    EXPECT_EQ(QPoint(harbour->column, harbour->row), QPoint(1, 4));
    EXPECT_TRUE(frame().opened.isEmpty());

    // A member on no location: the warning, nothing opens.
    shown().Members[1].LocationName.clear();
    frame().window->FillMemberPanel(1);
    button("spdMemberCenter1")->setEnabled(true);
    press("spdMemberCenter1");
    EXPECT_EQ(prompts.last(), "The member has not been assigned to any map yet.");
    EXPECT_TRUE(frame().opened.isEmpty());
}

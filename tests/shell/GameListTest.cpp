// The saved-game list shows long names whole: the date column moves right
// as far as the longest name needs while the date still fits.
#include "shell/GameList.h"

#include <QApplication>
#include <QImage>
#include <gtest/gtest.h>

namespace {

// The first run of at least `gap` blank columns in row `row` of the list
// that has ink on both sides: where the name ends and the date begins.
int nameEnd(const QImage& img, const QRect& row, int gap)
{
    auto inked = [&](int x) {
        for (int y = row.top(); y <= row.bottom(); ++y)
            if (qGray(img.pixel(x, y)) < 110) return true;
        return false;
    };
    int lastInk = -1;
    for (int x = row.left(); x <= row.right(); ++x) {
        if (!inked(x)) continue;
        if (lastInk >= 0 && x - lastInk > gap) return lastInk;
        lastInk = x;
    }
    return -1;
}

TEST(GameList, LongNamesAreShownWholeBesideTheirDates)
{
    const QString longName = "Evening in Harbour Town Market";
    plat::TListBox list;
    list.setGeometry(0, 0, 360, 200);
    list.show();
    QApplication::processEvents();
    const QDateTime when(QDate(2026, 12, 15), QTime(10, 0));
    gamelist::fill(&list, {{longName, when}, {"Short", when}}, true);
    QApplication::processEvents();
    const QImage img = list.viewport()->grab().toImage();
    const int row = list.row(list.findItems(longName + "\t", Qt::MatchStartsWith).first());
    const int end = nameEnd(img, list.visualItemRect(list.item(row)), 10);
    ASSERT_GT(end, 0);
    // The ink of the name reaches its full width (an elided name stops short).
    EXPECT_GE(end, list.fontMetrics().horizontalAdvance(longName) - 4);
    EXPECT_EQ(gamelist::nameAt(&list, row, true), longName);
}

} // namespace

// picture_zoom_test.cpp: the zoom and place of the window's picture in its widget, and
// points and rectangles mapped between the two.
#include "platform/picture_zoom.h"

#include <gtest/gtest.h>

namespace morva {
namespace {

TEST(PictureZoom, AutomaticZoomIsTheWholePartOfTheScreensScale) {
    // The ratio is cut to its whole part, not rounded, then held between 1 and 3: 1.99 gives 1,
    // 4.0 gives 3, and 0.75, whose whole part is 0, still gives 1.
    const std::pair<double, int> cases[] = {{1.0, 1}, {1.25, 1}, {1.5, 1}, {1.99, 1}, {2.0, 2},
                                            {2.5, 2}, {3.0, 3},  {4.0, 3}, {0.75, 1}};
    for (const auto& [ratio, zoom] : cases) EXPECT_EQ(AutomaticZoom(ratio), zoom) << ratio;
}

TEST(PictureZoom, LayoutTakesTheLargestZoomThatFitsAndCentresWhereItFits) {
    struct Case {
        const char* Name;
        QSize Contents;
        int Requested;
        PictureLayout Expected;
    };
    const QSize picture(552, 442);
    // The zoom is the larger of the request and the biggest whole factor that fits both ways, held
    // to 1 to 3. Spare space is halved, rounding down, and counts as 0 when the picture is larger
    // than the contents. At 1700 x 1400, three times the picture is 1656 x 1326, leaving 44 and
    // 74, so the corner stands at (22, 37).
    const Case cases[] = {
        {"exactly the picture", {552, 442}, 1, {1, {0, 0}}},
        {"a thin frame took the margin", {548, 420}, 1, {1, {0, 0}}},
        {"wider only: centred across", {600, 420}, 1, {1, {24, 0}}},
        {"maximised on 1280 x 1024", {1276, 976}, 1, {2, {86, 46}}},
        {"large enough for three", {1700, 1400}, 1, {3, {22, 37}}},
        {"never above three", {3000, 3000}, 1, {3, {672, 837}}},
        {"asked for two in a small widget", {800, 600}, 2, {2, {0, 0}}},
        {"asked for two, exactly", {1104, 884}, 2, {2, {0, 0}}},
        {"exactly twice the picture", {1104, 884}, 1, {2, {0, 0}}},
        {"exactly three times the picture", {1656, 1326}, 1, {3, {0, 0}}},
        {"a column short of twice", {1103, 884}, 1, {1, {275, 221}}},
        {"a row short of twice", {1104, 883}, 1, {1, {276, 220}}},
        {"a column short of three times", {1655, 1326}, 2, {2, {275, 221}}},
        {"odd spare pixel goes right", {555, 443}, 1, {1, {1, 0}}},
        {"requests out of range", {552, 442}, 7, {3, {0, 0}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LayOutPicture(c.Contents, picture, c.Requested), c.Expected) << c.Name;
    }
}

TEST(PictureZoom, PointsMapBackToThePixelUnderThemAndOutsideBeyondTheEdges) {
    const PictureLayout layout{2, {10, 4}};
    struct Case {
        QPoint Contents;
        QPoint Picture;
    };
    // The division must round down, not towards zero, or the points just left of the picture would
    // land on column 0. For x = 7 it is (7 - 10) / 2 = -1.5, which gives -2.
    const Case cases[] = {
        {{10, 4}, {0, 0}}, {{11, 5}, {0, 0}},  {{12, 4}, {1, 0}}, {{75, 69}, {32, 32}},
        {{9, 4}, {-1, 0}}, {{8, 3}, {-1, -1}}, {{7, 4}, {-2, 0}}, {{0, 0}, {-5, -2}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PicturePoint(layout, c.Contents), c.Picture)
            << c.Contents.x() << "," << c.Contents.y();
    }
    // A default layout has zoom 1 and no offset, so points pass through unchanged.
    EXPECT_EQ(PicturePoint({}, QPoint(5, 7)), QPoint(5, 7)) << "unzoomed";
}

TEST(PictureZoom, RectanglesMapBothWaysAndCoverPartlyShownPixels) {
    const PictureLayout layout{3, {5, 2}};
    const QSize picture(100, 80);
    // The corner goes to 5 + 3 * 1 = 8 and 2 + 3 * 2 = 8, and the size 4 x 3 becomes 12 x 9.
    EXPECT_EQ(ContentsRect(layout, QRect(1, 2, 4, 3)), QRect(8, 8, 12, 9));
    struct Case {
        const char* Name;
        QRect Contents;
        QRect Picture;
    };
    // A picture pixel counts as soon as part of its block is touched, and the result is clipped to
    // the picture. Columns 10 and 11 fall in picture columns 1 and 2, since (10 - 5) / 3 = 1 and
    // (11 - 5) / 3 = 2. From 300 the first column is 98, which leaves 2 of the 100.
    const Case cases[] = {
        {"exactly one pixel", {8, 8, 3, 3}, {1, 2, 1, 1}},
        {"parts of four pixels", {10, 10, 2, 2}, {1, 2, 2, 2}},
        {"left of the picture", {0, 0, 4, 40}, {}},
        {"across the left edge", {0, 2, 9, 3}, {0, 0, 2, 1}},
        {"beyond the far edge", {300, 230, 50, 50}, {98, 76, 2, 4}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PictureRectCovering(layout, c.Contents, picture), c.Picture) << c.Name;
    }
}

}  // namespace
}  // namespace morva

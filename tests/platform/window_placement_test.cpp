/*
 * Runs placeOnDisplay over a table of usable areas, window sizes and borders and compares each
 * resulting rectangle exactly. The size and the result mean the content without its frame, but the
 * frame takes part when the spare room is shared out.
 */
#include "platform/window.h"

#include <gtest/gtest.h>

namespace curtain::test {
namespace {

using platform::PixelRect;
using platform::WindowBorders;

TEST(WindowPlacement, CentresWhatFitsAndStartsWhatDoesNotAtTheTopOrLeftOfTheUsableArea)
{
    struct Case {
        const char* what;
        PixelRect area;
        platform::PixelSize size;
        WindowBorders borders;
        PixelRect placed;
    };
    // In "a frame that fits" the framed height is 30 + 640 + 2 = 672, which leaves 96 pixels: 48
    // go above the frame, and the top border of 30 puts the content at y = 78.
    const Case cases[] = {
        {"fits", {0, 0, 1024, 768}, {640, 480}, {}, {192, 144, 640, 480}},
        {"an odd pixel to spare goes after it", {0, 0, 1025, 769}, {640, 480}, {}, {192, 144, 640, 480}},
        {"the default portrait, too tall", {0, 0, 1024, 768}, {640, 960}, {}, {192, 0, 640, 960}},
        {"the default turned", {0, 0, 1024, 768}, {960, 640}, {}, {32, 64, 960, 640}},
        {"too wide and too tall", {100, 50, 800, 600}, {1000, 900}, {}, {100, 50, 1000, 900}},
        {"a second display under a panel", {1920, 28, 1280, 996}, {640, 960}, {}, {2240, 46, 640, 960}},
        {"a frame that fits", {0, 0, 1024, 768}, {960, 640}, {30, 2, 2, 2}, {32, 78, 960, 640}},
        {"a title bar kept in sight", {0, 24, 1024, 744}, {640, 960}, {30, 4, 4, 4}, {192, 54, 640, 960}},
        {"a frame that no longer fits", {0, 0, 1024, 768}, {1020, 700}, {30, 4, 4, 4}, {4, 47, 1020, 700}},
    };
    for (const Case& c : cases) {
        const PixelRect placed = platform::placeOnDisplay(c.area, c.size, c.borders);
        EXPECT_EQ(placed, c.placed) << c.what << ": " << placed.x << ", " << placed.y;
    }
}

} // namespace
} // namespace curtain::test

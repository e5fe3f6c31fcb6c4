#include <gtest/gtest.h>

#include <limits>

#include "host/ScreenBounds.h"

namespace {

// A window dragged to any size, on a display that reports any density, still gives the game a screen it plays
// on (so that a recording of it replays), and a screen already within the bounds is left as it is.
TEST(ScreenBounds, AWindowOfAnySizeGivesAPlayableScreen) {
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        host::ScreenInfo window;
        host::ScreenInfo screen;
    } table[] = {
        {{540, 960, 160}, {540, 960, 160}},
        {{8192, 2731, 30}, {8192, 2731, 30}},
        {{1, 1, 160}, {240, 240, 160}},
        {{0, -5, 160}, {240, 240, 160}},
        {{100000, 100, 5}, {720, 240, 30}},
        {{180, 20000, 96}, {240, 720, 96}},
        {{300, 600, 5000}, {500, 600, 1000}},
        {{540, 960, inf}, {540, 960, 160}},
        {{540, 960, std::numeric_limits<float>::quiet_NaN()}, {540, 960, 160}},
    };
    for (const auto& c : table) {
        const host::ScreenInfo s = host::withinScreenBounds(c.window);
        EXPECT_EQ(host::screenProblem(s), "") << c.window.width << "x" << c.window.height << " " << c.window.dpi;
        EXPECT_EQ(s.width, c.screen.width) << c.window.width << "x" << c.window.height;
        EXPECT_EQ(s.height, c.screen.height) << c.window.width << "x" << c.window.height;
        EXPECT_EQ(s.dpi, c.screen.dpi) << c.window.dpi;
    }
}

}  // namespace

/*
 * Checks the screen layout at two levels: the numbers the pure layout function gives over a sweep
 * of shapes, and the boxes that texts and button really take in a running game scene. For the
 * scene, every item is turned into a box in window pixels, through the canvas or the camera, so
 * that HUD, hint and coral can be compared with each other. The screen must be set, and a frame
 * run, before the boxes are measured.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/ScreenLayout.h"
#include "host/Camera.h"
#include "host/ScreenBounds.h"
#include "host/sdl/Fonts.h"
#include "host/sdl/SdlRenderer.h"
#include "support/GameFixture.h"

namespace {

using host::Vec2;
using sharkpack::ScreenLayout;

// Window pixels, origin bottom-left.
struct Box {
    Vec2 min, max;
    // Strict comparisons: boxes that only share an edge do not overlap, so [0, 10] and [10, 20]
    // along x are clear of each other.
    bool overlaps(const Box& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    // Edges count as inside, so an item may touch the border of the screen.
    bool inside(const Box& o) const {
        return min.x >= o.min.x && min.y >= o.min.y && max.x <= o.max.x && max.y <= o.max.y;
    }
};

std::string describe(const Box& b) {
    return "[" + std::to_string(b.min.x) + ", " + std::to_string(b.min.y) + "] to [" + std::to_string(b.max.x) +
           ", " + std::to_string(b.max.y) + "]";
}

// Takes the smallest and largest coordinates over the corners, so their order does not matter and
// a turned quad gets its upright enclosing box.
Box boundsOf(const host::Quad& quad) {
    Box b{quad[0], quad[0]};
    for (const Vec2& p : quad) {
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    return b;
}

// The box the text's lines are drawn in, as the renderer places them in the rect.
Box drawnExtent(const host::Text& text, const host::ScreenMapping& mapping) {
    const host::TextLayout& layout = text.layout();
    const host::GameObject& o = text.object();
    const Vec2 min = o.rectMin(), size = o.rectSize();
    // The alignment is read as a cell of a 3 by 3 grid numbered row by row from the top left: 5
    // gives column 2 and row 1, text at the right and centred vertically.
    const int column = static_cast<int>(text.align) % 3, row = static_cast<int>(text.align) / 3;
    const float height = layout.height(), width = layout.width();
    const float top = row == 0 ? min.y + size.y : row == 1 ? min.y + size.y - (size.y - height) / 2 : min.y + height;
    const float left = column == 0 ? min.x : column == 1 ? min.x + (size.x - width) / 2 : min.x + size.x - width;
    return boundsOf(host::screenQuad(o, {left, top - height}, {left + width, top}, mapping));
}

// Every shape from the tallest phone to the widest game area, as the pure layout places things on it.
TEST(ScreenLayout, TheHudTheBoardTheHintAndTheBeachesClearEachOtherAtEveryShape) {
    const float squattest = 1 / host::kWidestGameAspect;
    // The aspect here is height over width, the inverse of the host's constant. The small slack on
    // the limit absorbs the rounding that builds up from adding 0.01 repeatedly.
    for (float aspect = squattest; aspect <= 21.0f / 9 + 1e-3f; aspect += 0.01f) {
        // Rounding the height up keeps the screen from coming out wider than the widest game area.
        const int width = 1080, height = static_cast<int>(std::ceil(width * aspect));
        const ScreenLayout l = sharkpack::layoutForScreen(width, height);
        const float top = l.cameraY + l.cameraHalfHeight, bottom = l.cameraY - l.cameraHalfHeight;
        const std::string shape = std::to_string(width) + "x" + std::to_string(height);
        // The left side is the visible width in world units. At 1080x1920 it must be 9 + 1.125 =
        // 10.125, which means a half height of 9.
        EXPECT_NEAR(l.cameraHalfHeight * 2 * width / height, 9 + 2.0f * width / height, 1e-3) << shape;
        EXPECT_GE(l.hudBottom, sharkpack::kCoralEdge) << shape << ": the score rows stay above the coral";
        EXPECT_GE(l.hudScale, 0.85f) << shape << ": the HUD shrinks only a little";
        // The hint is taken to reach 0.6 units, times its scale, above and below its centre.
        EXPECT_LE(l.hintY + 0.6f * l.hintScale, -sharkpack::kCoralEdge + 1e-4f) << shape << ": the hint below the coral";
        EXPECT_GE(l.hintY - 0.6f * l.hintScale, bottom + 0.3f) << shape << ": and above the waves at the bottom";
        EXPECT_GE(l.topBeachEdge, top) << shape << ": no sea above the top beach";
        EXPECT_LE(l.bottomBeachEdge, bottom) << shape << ": nor below the bottom one";
        EXPECT_NEAR(l.topBeachEdge - l.topSandLength, sharkpack::kCoralEdge, 0.2f) << shape << ": sand meets the coral";
        EXPECT_NEAR(l.bottomBeachEdge + l.bottomSandLength, -sharkpack::kCoralEdge, 0.2f) << shape;
        if (l.topDecorationShown) {
            EXPECT_LT(l.topDecorationY, l.hudBottom) << shape;
        }
        // 10:16 (1.6) counts as squat, 9:16 (about 1.78) does not.
        EXPECT_EQ(l.squat, aspect < 1.7f) << shape;
    }
    const ScreenLayout phone = sharkpack::layoutForScreen(540, 960);
    EXPECT_EQ(phone.cameraY, 0) << "a phone's board sits in the middle";
    EXPECT_EQ(phone.hudScale, 1);
    EXPECT_TRUE(phone.topDecorationShown && phone.bottomDecorationShown) << "a phone shows both beaches' decorations";
}

// The real game scene, headless, on the game area each window shape gives: the HUD's texts, as the text layout
// draws them, stay inside the screen, off the board's coral and off each other, and so does the first turn's hint.
struct Shape {
    int width, height;
};

class ScreenShapesTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        host::installFontMetrics();  // the widths the renderer draws with
    }

    // The scene gets the game area cut from the window, not the window's own size, so the checks
    // hold for the area alone.
    static host::ScreenInfo areaOf(Shape window) {
        const host::PixelRect area = host::gameAreaIn(window.width, window.height);
        return {area.width, area.height, 160};
    }

    host::Text& text(const char* name) { return *host->scene()->find(name)->get<host::Text>(); }

    // Reads the screen and camera as they are at the call, and needs the first turn's hint to be
    // showing; without it the check stops there.
    void expectClearLayout(const std::string& shape) {
        const host::ScreenInfo& screen = host->screen();
        const host::ScreenMapping hud = host::ScreenMapping::forScreenCanvas(screen);
        const host::ScreenMapping world = host::ScreenMapping::forCamera(*host->mainCamera());
        const Box onScreen{{0, 0}, {static_cast<float>(screen.width), static_cast<float>(screen.height)}};
        const float edge = sharkpack::kCoralEdge;
        const Box coral{world.toPixels({-edge, -edge}), world.toPixels({edge, edge})};
        struct Named {
            const char* name;
            Box box;
        };
        std::vector<Named> items;
        for (const char* name : {"ScoreText", "ScoreLabel", "BestScoreLabel"})
            items.push_back({name, drawnExtent(text(name), hud)});
        items.push_back({"MenuButton", boundsOf(host::screenRect(*host->scene()->find("MenuButton"), hud))});
        const host::GameObject* hint = game().hints().instructLabel();
        ASSERT_NE(hint, nullptr) << shape << ": a first game shows how to aim";
        // The hint lives in the world, so it goes through the camera's mapping, unlike the HUD
        // items above.
        items.push_back({"hint", drawnExtent(*hint->get<host::Text>(), world)});
        for (size_t i = 0; i < items.size(); ++i) {
            const Named& a = items[i];
            EXPECT_TRUE(a.box.inside(onScreen)) << shape << ": " << a.name << " at " << describe(a.box);
            EXPECT_FALSE(a.box.overlaps(coral))
                << shape << ": " << a.name << " at " << describe(a.box) << " on the coral at " << describe(coral);
            // Starting at i + 1 compares each pair once: five items make ten pairs.
            for (size_t j = i + 1; j < items.size(); ++j)
                EXPECT_FALSE(a.box.overlaps(items[j].box))
                    << shape << ": " << a.name << " at " << describe(a.box) << " on " << items[j].name << " at "
                    << describe(items[j].box);
        }
    }
};

const Shape kWindows[] = {
    {420, 980},   // 9:21
    {540, 960},   // 9:16
    {600, 960},   // 10:16
    {720, 960},   // 3:4
    {1280, 720},  // 16:9
    {960, 720},   // 4:3
};

// The screen is set before the game starts, so this covers the layout made at the start.
TEST_F(ScreenShapesTest, EveryWindowShapeLaysTheHudOutClearOfTheBoard) {
    for (const Shape& window : kWindows) {
        const std::string shape = std::to_string(window.width) + "x" + std::to_string(window.height);
        host->setScreen(areaOf(window));
        startGame();
        runFor(1);  // the round starts and shows its hint
        expectClearLayout(shape + " from the start");
    }
}

// One game goes through all the shapes in turn, and a single frame after each change must be
// enough to lay it out again.
TEST_F(ScreenShapesTest, AWindowReshapedMidGameIsLaidOutAgain) {
    startGame();
    runFor(1);
    for (const Shape& window : kWindows) {
        host->setScreen(areaOf(window));
        frames(1);
        expectClearLayout(std::to_string(window.width) + "x" + std::to_string(window.height) + " after a resize");
    }
}

}  // namespace

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstring>
#include <functional>
#include <sstream>
#include <string>

#include "app/Autoplay.h"
#include "host/Camera.h"
#include "host/sdl/Fonts.h"
#include "host/sdl/OffscreenRenderer.h"
#include "support/GameFixture.h"
#include "themes/ThemeManager.h"

namespace {

constexpr host::ScreenInfo kWindow{360, 640, 160};

// Where two pictures first differ, as "x,y: one colour against the other"; empty when they are the same.
std::string firstDifference(const SDL_Surface& a, const SDL_Surface& b) {
    if (a.w != b.w || a.h != b.h) return "sizes differ";
    for (int y = 0; y < a.h; ++y) {
        const auto* rowA = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(a.pixels) + y * a.pitch);
        const auto* rowB = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(b.pixels) + y * b.pitch);
        if (std::memcmp(rowA, rowB, static_cast<size_t>(a.w) * sizeof(Uint32)) == 0) continue;
        int x = 0;
        while (rowA[x] == rowB[x]) ++x;
        std::ostringstream at;
        at << x << ',' << y << ": " << std::hex << rowA[x] << " against " << rowB[x];
        return at.str();
    }
    return "";
}

// The real game played by the built-in player, every frame drawn twice: keeping the board in the renderer's
// layer, and drawing every item every frame.
class BoardLayerTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        host->setScreen(kWindow);
    }

    // Draws the frame both ways; the first difference, if any.
    std::string drawBothWays() {
        cached.render(*host->scene());
        uncached.render(*host->scene());
        return firstDifference(cached.picture(), uncached.picture());
    }

    host::OffscreenRenderer cached{kWindow, true};
    host::OffscreenRenderer uncached{kWindow, false};
};

TEST_F(BoardLayerTest, EveryFrameOfAPlayedGameIsTheSameWithTheLayerAsWithout) {
    constexpr int kFrames = 2400;
    constexpr int kResizeAt = 700, kResizeBackAt = 1000, kThemeAt = 1300;
    std::ostringstream log;
    app::Autoplay player(log, {}, 11);
    startGame();
    for (int frame = 0; frame < kFrames; ++frame) {
        player.beforeFrame(*host);
        if (frame == kResizeAt) host->setScreen({400, 640, 160});  // shown scaled in the window
        if (frame == kResizeBackAt) host->setScreen(kWindow);
        if (frame == kThemeAt) {
            sharkpack::ThemeManager::getInstance().ToggleTheme();
            game().ThemeChanged();
        }
        frames(1);
        const std::string difference = drawBothWays();
        ASSERT_EQ(difference, "") << "frame " << frame;
    }
    EXPECT_GE(player.watch().turns(), 4) << "the game went through turns, shots and bites";
}

// One picture on a board the camera keeps in the layer, drawn both ways.
class BoardLayerPictureTest : public testing_support::HostTest {
protected:
    void SetUp() override {
        host::installFontMetrics();
        load([this](host::Scene& s) {
            host::GameObject& camera = s.create("Main Camera");
            camera.setTag("MainCamera");
            auto& c = camera.add<host::Camera>();
            c.backgroundColor = {0.1f, 0.3f, 0.5f, 1};
            c.cachedLayerBelowOrder = 10;
            picture = &s.create("picture").add<host::SpriteRenderer>();
            picture->sprite = host::makeSprite({.image = "art/world/coral.svg", .size = {2, 2}});
        });
        frames(1);
    }

    std::string drawFrames(int n) {
        for (int i = 0; i < n; ++i) {
            frames(1);
            cached.render(*host->scene());
            uncached.render(*host->scene());
            if (std::string d = firstDifference(cached.picture(), uncached.picture()); !d.empty()) return d;
        }
        return "";
    }

    host::SpriteRenderer* picture = nullptr;
    host::OffscreenRenderer cached{host->screen(), true};
    host::OffscreenRenderer uncached{host->screen(), false};
};

TEST_F(BoardLayerPictureTest, ASettledPictureThatChangesIsDrawnAnew) {
    const struct {
        const char* change;
        std::function<void(host::SpriteRenderer&)> apply;
    } cases[] = {
        {"another picture of the same size",
         [](host::SpriteRenderer& r) { r.sprite = host::makeSprite({.image = "art/world/cave.svg", .size = {2, 2}}); }},
        {"a tint", [](host::SpriteRenderer& r) { r.setColor({1, 0.5f, 0.5f, 1}); }},
        {"a pixel to the side", [](host::SpriteRenderer& r) { r.object().setPosition({1.0f / 96, 0, 0}); }},
        {"turned over", [](host::SpriteRenderer& r) { r.flipX = true; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        ASSERT_EQ(drawFrames(60), "") << "settled into the layer";
        c.apply(*picture);
        EXPECT_EQ(drawFrames(1), "");
    }
}

// A picture crossing a settled one of each way SDL draws: the layer under it is drawn again where it passed, and
// must come out as every item drawn in order, also where SDL samples differently under a clip.
TEST_F(BoardLayerPictureTest, APictureCrossingTheBoardLeavesItAsDrawnInOrder) {
    const struct {
        const char* below;
        host::SpriteRef sprite;
        float degrees;
    } cases[] = {
        {"a picture", host::makeSprite({.image = "art/world/cave.svg", .size = {2, 2}}), 0},
        {"a stretched disc", host::makeSprite({.image = "", .shape = host::Sprite::Shape::Circle, .size = {2, 2}}), 0},
        {"a rectangle at a slant", host::makeSprite({.image = "", .size = {2, 2}}), 30},
    };
    auto& moving = host->scene()->create("moving").add<host::SpriteRenderer>();
    moving.sprite = host::makeSprite({.image = "art/world/coral.svg", .size = {1, 1}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.below);
        picture->sprite = c.sprite;
        picture->object().setRotation(c.degrees);
        moving.object().setPosition({-2, 0.3f, 0});
        ASSERT_EQ(drawFrames(60), "") << "settled into the layer";
        for (int step = 0; step < 40; ++step) {
            moving.object().setPosition({-2 + step * 0.1f, 0.3f, 0});
            ASSERT_EQ(drawFrames(1), "") << "step " << step;
        }
    }
}

}  // namespace

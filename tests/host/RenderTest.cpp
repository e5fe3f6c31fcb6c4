#include <SDL2/SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "host/Camera.h"
#include "host/Canvas.h"
#include "host/Render.h"
#include "host/headless/HeadlessBackend.h"
#include "host/sdl/Fonts.h"
#include "host/Assets.h"
#include "host/sdl/OffscreenRenderer.h"
#include "host/sdl/Rasters.h"
#include "support/HostFixture.h"
#include "Allocations.h"

namespace {

using host::Color;
using host::GameObject;
using host::SpriteRenderer;
using host::Vec2;

constexpr Color kBackground{0, 0, 1, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kWhite{1, 1, 1, 1};

bool near(Color a, Color b) {
    return std::abs(a.r - b.r) < 0.02f && std::abs(a.g - b.g) < 0.02f && std::abs(a.b - b.b) < 0.02f;
}

// Keeps the debug log's lines for the test instead of printing them.
struct LogCapture {
    std::vector<std::string> lines;
    int handle = host::debuglog::listen([this](const std::string& line) { lines.push_back(line); });
    LogCapture() { host::debuglog::setQuiet(true); }
    ~LogCapture() {
        host::debuglog::setQuiet(false);
        host::debuglog::unlisten(handle);
    }
};

// A PNG read back, its pixels counted from the top-left.
class Picture {
public:
    explicit Picture(const std::string& path) {
        if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
            rgba_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
        EXPECT_NE(rgba_, nullptr) << path << ": " << IMG_GetError();
    }
    ~Picture() { SDL_FreeSurface(rgba_); }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    int width() const { return rgba_ ? rgba_->w : 0; }
    int height() const { return rgba_ ? rgba_->h : 0; }
    Color at(int x, int yFromTop) const {
        const auto* p = static_cast<const Uint8*>(rgba_->pixels) + yFromTop * rgba_->pitch + x * 4;
        return Color{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1};
    }
    std::array<int, 3> bytes(int x, int yFromTop) const {
        const auto* p = static_cast<const Uint8*>(rgba_->pixels) + yFromTop * rgba_->pitch + x * 4;
        return {p[0], p[1], p[2]};
    }

private:
    SDL_Surface* rgba_ = nullptr;
};

// A 540 × 960 screen seen by a camera of orthographic size 5: 96 pixels per world unit, the world origin
// at pixel (270, 480).
class RenderTest : public testing_support::HostTest {
protected:
    static constexpr Vec2 kCentre{270, 480};
    static constexpr float kPixelsPerUnit = 96;

    host::OffscreenRenderer renderer{host->screen()};

    void SetUp() override {
        host::installFontMetrics();
        load([](host::Scene& s) {
            GameObject& camera = s.create("Main Camera");
            camera.setTag("MainCamera");
            camera.add<host::Camera>().backgroundColor = kBackground;
        });
    }

    host::Scene& scene() { return *host->scene(); }

    SpriteRenderer& square(Vec2 at, float size, Color color, int order = 0) {
        GameObject& o = scene().create("square");
        o.setPosition({at.x, at.y, 0});
        auto& r = o.add<SpriteRenderer>();
        r.sprite = host::makeSprite({.image = {}, .size = {size, size}});
        r.setColor(color);
        r.sortingOrder = order;
        return r;
    }

    GameObject& canvas(host::Canvas::Mode mode) {
        GameObject& o = scene().create("canvas");
        o.add<host::Canvas>(mode);
        return o;
    }

    GameObject& uiBox(GameObject& parent, Vec2 size) {
        GameObject& o = scene().create("box", &parent);
        o.makeRect().sizeDelta = size;
        return o;
    }

    host::Text& label(const std::string& text, Vec2 box, float fontSize) {
        GameObject& o = uiBox(canvas(host::Canvas::Mode::ScreenSpace), box);
        auto& t = o.add<host::Text>();
        t.text = text;
        t.fontSize = fontSize;
        return t;
    }

    Color pixelAtWorld(Vec2 world) {
        const Vec2 p = kCentre + world * kPixelsPerUnit;
        return renderer.pixel(static_cast<int>(p.x), static_cast<int>(p.y));
    }

    void render() { renderer.render(scene()); }

    // The frame just drawn, as a screenshot read back.
    std::string shot(const std::string& name) {
        const std::string path = ::testing::TempDir() + "sharkpack-render-" + name + ".png";
        EXPECT_TRUE(renderer.saveScreenshot(path));
        return path;
    }

    SpriteRenderer& picture(const std::string& image, Vec2 size) {
        SpriteRenderer& r = square({0, 0}, 1, kWhite);
        r.sprite = host::makeSprite({.image = image, .size = size});
        return r;
    }

    // Pixels that differ from the background inside a box of window pixels (origin bottom-left).
    int inkIn(Vec2 min, Vec2 max) {
        int ink = 0;
        for (int y = static_cast<int>(min.y); y < static_cast<int>(max.y); ++y)
            for (int x = static_cast<int>(min.x); x < static_cast<int>(max.x); ++x)
                ink += !near(renderer.pixel(x, y), kBackground);
        return ink;
    }
};

TEST_F(RenderTest, SquareInTheMiddleReachesTheSavedScreenshot) {
    square({0, 0}, 2, kRed);
    host::HeadlessBackend backend(host->screen(), 1.0f / 60);
    host::Renderer& offscreen = *backend.offscreenRenderer();
    {
        LogCapture log;
        EXPECT_FALSE(offscreen.saveScreenshot(::testing::TempDir() + "sharkpack-render-none.png"));
        EXPECT_EQ(log.lines.size(), 1u) << "nothing drawn yet, and it says so";
    }
    offscreen.render(scene());
    const std::string path = ::testing::TempDir() + "sharkpack-render-square.png";
    ASSERT_TRUE(offscreen.saveScreenshot(path));

    const Picture shot(path);
    ASSERT_EQ(shot.width(), 540);
    ASSERT_EQ(shot.height(), 960);
    EXPECT_TRUE(near(shot.at(270, 480), kRed));
    EXPECT_TRUE(near(shot.at(270 + 90, 480 - 90), kRed)) << "the square spans 2 units = 192 pixels";
    for (auto [x, y] : {std::pair{0, 0}, {539, 0}, {0, 959}, {539, 959}, {270 + 100, 480}})
        EXPECT_TRUE(near(shot.at(x, y), kBackground)) << x << "," << y;
}

// A headless run in a landscape window plays in the game area that window would give, and its picture is the
// whole window, the frame between bars of the camera's background colour.
TEST_F(RenderTest, AHeadlessWindowShowsItsGameAreaBetweenBars) {
    host::HeadlessBackend backend({1280, 720, 160}, 1.0f / 60);
    const host::ScreenInfo area = backend.screen();
    EXPECT_EQ(area.width, 504) << "7:10 of the window's height";
    EXPECT_EQ(area.height, 720);
    host->setScreen(area);
    square({0, 0}, 2, kRed);
    GameObject& far = square({0, 0}, 0.5f, kGreen).object();
    far.setPosition({4.9f * 504 / 720, 0, 0});  // just inside the game area's right edge
    backend.offscreenRenderer()->render(scene());
    const std::string path = ::testing::TempDir() + "sharkpack-render-window.png";
    ASSERT_TRUE(backend.offscreenRenderer()->saveScreenshot(path));
    const Picture shot(path);
    ASSERT_EQ(shot.width(), 1280);
    ASSERT_EQ(shot.height(), 720);
    EXPECT_TRUE(near(shot.at(640, 360), kRed)) << "the frame sits in the middle";
    EXPECT_TRUE(near(shot.at(640 + 245, 360), kGreen)) << "at its own scale";
    for (auto [x, y] : {std::pair{0, 360}, {130, 0}, {1279, 719}, {640 + 260, 360}})
        EXPECT_TRUE(near(shot.at(x, y), kBackground)) << x << "," << y;
}

TEST_F(RenderTest, ScreenshotIntoAMissingFolderFailsAndSaysWhy) {
    square({0, 0}, 2, kRed);
    render();
    LogCapture log;
    EXPECT_FALSE(renderer.saveScreenshot("/nonexistent-folder/shot.png"));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("/nonexistent-folder/shot.png"), std::string::npos);
}

TEST_F(RenderTest, DrawOrderFollowsSortingOrderThenTreeOrder) {
    struct Case {
        int redOrder, greenOrder;
        Color expected;
    };
    for (const Case& c : {Case{1, 0, kRed}, Case{0, 1, kGreen}, Case{0, 0, kGreen}, Case{-5, -6, kRed}}) {
        SpriteRenderer& red = square({0, 0}, 2, kRed, c.redOrder);
        SpriteRenderer& green = square({0.5f, 0}, 2, kGreen, c.greenOrder);  // created later: on top when tied
        render();
        EXPECT_TRUE(near(pixelAtWorld({0.25f, 0}), c.expected)) << c.redOrder << " vs " << c.greenOrder;
        EXPECT_TRUE(near(pixelAtWorld({-0.9f, 0}), kRed));
        red.object().destroy();
        green.object().destroy();
        frames(1);
    }
}

TEST_F(RenderTest, ScreenCanvasDrawsOverEverySpriteAndWorldCanvasSortsWithThem) {
    square({0, 0}, 2, kRed, 100);
    GameObject& world = canvas(host::Canvas::Mode::WorldSpace);
    world.get<host::Canvas>()->sortingOrder = 50;
    uiBox(world, {1, 1}).add<host::Image>().setColor(kGreen);  // over the red sprite? no: 50 < 100
    GameObject& screen = canvas(host::Canvas::Mode::ScreenSpace);
    GameObject& corner = uiBox(screen, {100, 100});  // reference pixels: 50 window pixels at 540 wide
    corner.add<host::Image>().setColor(kWhite);
    render();
    EXPECT_TRUE(near(pixelAtWorld({0, 0}), kWhite));
    EXPECT_TRUE(near(pixelAtWorld({0.4f, 0}), kRed)) << "the world canvas sorts under the order-100 sprite";
    world.get<host::Canvas>()->sortingOrder = 200;
    render();
    EXPECT_TRUE(near(pixelAtWorld({0.4f, 0}), kGreen));
    EXPECT_TRUE(near(pixelAtWorld({0.8f, 0}), kRed));
}

// Quads along the axes are drawn as copies, any other turn as triangles: both land where the transform says.
TEST_F(RenderTest, TurnedSpritesCoverTheirTurnedBox) {
    const struct {
        float degrees;
        Vec2 inside, outside;  // world points 0.8 along the bar's length, and across it
    } cases[] = {
        {0, {0.8f, 0}, {0, 0.8f}},    {90, {0, 0.8f}, {0.8f, 0}},  {180, {-0.8f, 0}, {0, -0.8f}},
        {270, {0, -0.8f}, {0.8f, 0}}, {30, {0.69f, 0.4f}, {-0.4f, 0.69f}},
    };
    SpriteRenderer& bar = square({0, 0}, 1, kRed);
    bar.sprite = host::makeSprite({.image = {}, .size = {2, 0.5f}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.degrees);
        bar.object().setRotation(c.degrees);
        render();
        EXPECT_TRUE(near(pixelAtWorld(c.inside), kRed));
        EXPECT_TRUE(near(pixelAtWorld(c.outside), kBackground));
    }
}

// A picture turned by a quarter shows the same ink, row for row, as the upright one does column for column.
TEST_F(RenderTest, APictureTurnedByAQuarterIsTheUprightOneTurned) {
    SpriteRenderer& rope = square({0, 0}, 1, kWhite);
    rope.sprite = host::makeSprite({.image = "art/world/rope.svg", .size = {3, 0.22f}});
    const auto profile = [&](bool upright) {
        std::vector<int> ink;
        for (int i = -150; i < 150; i += 10) {
            const Vec2 at = kCentre + (upright ? Vec2{static_cast<float>(i), 0} : Vec2{0, static_cast<float>(i)});
            ink.push_back(upright ? inkIn({at.x, at.y - 15}, {at.x + 10, at.y + 15})
                                  : inkIn({at.x - 15, at.y}, {at.x + 15, at.y + 10}));
        }
        return ink;
    };
    render();
    const std::vector<int> upright = profile(true);
    rope.object().setRotation(90);
    render();
    const std::vector<int> turned = profile(false);
    ASSERT_EQ(upright.size(), turned.size());
    // Resampling differs a little between the two; a smeared or misplaced picture differs wholesale.
    for (size_t i = 0; i < upright.size(); ++i) EXPECT_NEAR(turned[i], upright[i], 4 + upright[i] / 6) << "slice " << i;
}

TEST_F(RenderTest, MaskClipsInsideOrOutside) {
    GameObject& mask = scene().create("mask");
    mask.add<host::SpriteMask>().sprite = host::makeSprite({.image = {}, .size = {2, 2}});
    SpriteRenderer& big = square({0, 0}, 6, kRed);
    struct Case {
        SpriteRenderer::MaskInteraction interaction;
        Color centre, outside;
    };
    using I = SpriteRenderer::MaskInteraction;
    for (const Case& c : {Case{I::None, kRed, kRed}, Case{I::VisibleInsideMask, kRed, kBackground},
                          Case{I::VisibleOutsideMask, kBackground, kRed}}) {
        big.maskInteraction = c.interaction;
        render();
        EXPECT_TRUE(near(pixelAtWorld({0.9f, -0.9f}), c.centre)) << static_cast<int>(c.interaction);
        for (Vec2 p : {Vec2{1.2f, 0}, Vec2{-1.2f, 0}, Vec2{0, 1.2f}, Vec2{0, -1.2f}, Vec2{2, 2}})
            EXPECT_TRUE(near(pixelAtWorld(p), c.outside)) << static_cast<int>(c.interaction) << " at " << p.x << ","
                                                          << p.y;
    }
    mask.setActive(false);
    big.maskInteraction = I::VisibleInsideMask;
    render();
    EXPECT_TRUE(near(pixelAtWorld({0, 0}), kBackground)) << "inside a mask that is not there: hidden";
}

// A list's window clips what scrolls under it, nested windows clip to their overlap, and the window's own
// picture is not clipped by itself.
TEST_F(RenderTest, RectMasksClipTheUiUnderThem) {
    GameObject& root = canvas(host::Canvas::Mode::ScreenSpace);
    GameObject& window = uiBox(root, {400, 400});  // 200 × 200 window pixels around the centre
    window.add<host::Image>().setColor(kGreen);
    GameObject& inner = uiBox(window, {800, 200});  // wider than the window: 400 × 100 pixels
    GameObject& content = uiBox(inner, {1000, 1000});
    content.add<host::Image>().setColor(kRed);
    const auto at = [&](Vec2 offset) { return renderer.pixel(static_cast<int>(kCentre.x + offset.x),
                                                             static_cast<int>(kCentre.y + offset.y)); };
    render();
    EXPECT_TRUE(near(at({0, 0}), kRed)) << "no mask yet: the content covers everything";
    EXPECT_TRUE(near(at({240, 0}), kRed));

    window.add<host::RectMask>();
    render();
    EXPECT_TRUE(near(at({90, 0}), kRed)) << "inside the window";
    EXPECT_TRUE(near(at({110, 0}), kBackground)) << "right of the window";
    EXPECT_TRUE(near(at({0, -120}), kBackground)) << "below the window";

    inner.add<host::RectMask>();
    render();
    EXPECT_TRUE(near(at({90, 40}), kRed)) << "inside both";
    EXPECT_TRUE(near(at({0, 70}), kGreen)) << "inside the window, above the inner mask: the window's own picture";
    EXPECT_TRUE(near(at({150, 0}), kBackground)) << "inside the inner mask, outside the window";

    inner.get<host::RectMask>()->setEnabled(false);
    window.get<host::RectMask>()->setEnabled(false);
    render();
    EXPECT_TRUE(near(at({240, 0}), kRed)) << "disabled masks clip nothing";
}

TEST_F(RenderTest, TextInEveryScriptLeavesInk) {
    for (const char* text : {"Hello", "你好世界", "こんにちは", "안녕하세요", "Привет"}) {
        host::Text& t = label(text, {600, 200}, 80);
        t.setColor(kWhite);
        render();
        // The box is 300 × 100 window pixels around the centre (the canvas scales 1080 to 540).
        EXPECT_GT(inkIn(kCentre - Vec2{150, 50}, kCentre + Vec2{150, 50}), 200) << text;
        t.object().parent()->destroy();
        frames(1);
    }
}

// White text on white shows only through its outline, which fades with the text.
TEST_F(RenderTest, AnOutlineRimsTheGlyphsInItsColourAndFadesWithTheText) {
    square({0, 0}, 4, kWhite);
    host::Text& t = label("88", {400, 200}, 120);
    t.setColor(kWhite);
    t.bold = true;
    const auto dark = [&] {
        int count = 0;
        for (int y = 430; y < 530; ++y)
            for (int x = 170; x < 370; ++x)
                count += near(renderer.pixel(x, y), kRed);
        return count;
    };
    render();
    EXPECT_EQ(dark(), 0) << "no outline without a width";
    t.outlineColor = kRed;
    t.outlineWidth = 6;  // 3 window pixels: the canvas scales 1080 to 540
    render();
    EXPECT_GT(dark(), 150) << "a rim of the outline colour round the digits";
    t.setColor(kWhite.withAlpha(0));
    render();
    EXPECT_EQ(dark(), 0) << "a faded-out text takes its outline with it";
}

// The ink box is where the glyphs land: layouts are checked against it, so it must hold what is drawn and no more
// than a pixel or two besides, in every script and alignment.
TEST_F(RenderTest, TextInkLiesInItsInkBox) {
    using Align = host::Text::Align;
    for (Align align : {Align::UpperCenter, Align::MiddleLeft, Align::LowerRight}) {
        for (const char* text : {"Score: 12", "得分：", "Ёжик gyp", "スコア", "점수"}) {
            host::Text& t = label(text, {700, 300}, 90);
            t.align = align;
            t.setColor(kWhite);
            render();
            const host::Text::Box ink = t.inkBox();
            const host::Quad q = host::screenQuad(t.object(), ink.min, ink.max,
                                                  host::ScreenMapping::forScreenCanvas(host->screen()));
            const Vec2 lo = q[0], hi = q[2];
            const Vec2 rect = kCentre - Vec2{175, 75};  // the 700 × 300 box is 350 × 150 window pixels
            EXPECT_EQ(inkIn(rect, {lo.x - 1, rect.y + 150}) + inkIn({hi.x + 1, rect.y}, rect + Vec2{350, 150}) +
                          inkIn(rect, {rect.x + 350, lo.y - 1}) + inkIn({rect.x, hi.y + 1}, rect + Vec2{350, 150}),
                      0)
                << text << ": ink outside its box";
            EXPECT_GT(inkIn({lo.x, lo.y}, {hi.x, lo.y + 3}), 0) << text << ": the box's bottom is the ink's";
            EXPECT_GT(inkIn({lo.x, hi.y - 3}, {hi.x, hi.y}), 0) << text << ": the box's top is the ink's";
            t.object().parent()->destroy();
            frames(1);
        }
    }
}

// A canvas inside another that overrides sorting draws among the root canvases by its own order.
TEST_F(RenderTest, ANestedCanvasThatOverridesSortingDrawsByItsOwnOrder) {
    GameObject& low = canvas(host::Canvas::Mode::ScreenSpace);
    low.get<host::Canvas>()->sortingOrder = 1;
    GameObject& layer = uiBox(low, {200, 200});
    auto& own = layer.add<host::Canvas>();
    own.overrideSorting = true;
    own.sortingOrder = 3;
    layer.add<host::Image>().setColor(kRed);
    GameObject& high = canvas(host::Canvas::Mode::ScreenSpace);
    high.get<host::Canvas>()->sortingOrder = 2;
    uiBox(high, {400, 400}).add<host::Image>().setColor(kGreen);
    render();
    EXPECT_TRUE(near(renderer.pixel(270, 480), kRed)) << "order 3 over order 2";
    EXPECT_TRUE(near(renderer.pixel(270 + 80, 480), kGreen));
    EXPECT_FLOAT_EQ(layer.rectSize().x, 200) << "laid out as part of its outer canvas, not over the screen";
    own.overrideSorting = false;
    render();
    EXPECT_TRUE(near(renderer.pixel(270, 480), kGreen)) << "without the override it is part of order 1";
}

TEST_F(RenderTest, WorldCanvasTextIsRasterizedAtItsScreenSize) {
    GameObject& board = canvas(host::Canvas::Mode::WorldSpace);
    board.makeRect().sizeDelta = {9, 9};
    auto& t = uiBox(board, {1, 1}).add<host::Text>();
    t.text = "8";
    t.fontSize = 0.5f;  // 48 pixels at 96 per unit
    render();
    int top = -1, bottom = -1;
    for (int y = 380; y < 580; ++y)
        for (int x = 222; x < 318; ++x)
            if (!near(renderer.pixel(x, y), kBackground)) {
                if (bottom < 0) bottom = y;
                top = y;
            }
    ASSERT_GE(bottom, 0);
    EXPECT_GT(top - bottom, 24) << "a digit is about 0.7 em tall";
    EXPECT_LT(top - bottom, 48);
}

// --- Rasters: pictures drawn at the exact size they appear, with steady tints, flips and turns baked in. ---

int largestDifference(const Picture& a, const Picture& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const auto p = a.bytes(x, y), q = b.bytes(x, y);
            for (int c = 0; c < 3; ++c) largest = std::max(largest, std::abs(p[c] - q[c]));
        }
    return largest;
}

// A tint, flip or quarter turn baked into a raster shows the pixels SDL draws tinting, flipping and turning the
// untinted raster itself (as it does while the picture changes), within SDL's own blending rounding.
TEST_F(RenderTest, BakedTintsFlipsAndTurnsDrawWhatSdlsOwnDraw) {
    struct Case {
        const char* image;
        Color tint;
        bool flipX, flipY;
        float degrees;
    };
    const Case cases[] = {
        {"art/world/shark.svg", {1, 0.5f, 0.25f, 1}, false, false, 0},
        {"art/people/galSun.svg", {0.8f, 0.9f, 1, 0.6f}, true, false, 0},
        {"art/world/coral.svg", {0.3f, 0.7f, 0.5f, 1}, true, true, 90},
        {"art/world/shark.svg", {1, 1, 1, 0.8f}, false, true, 180},
        {"art/people/guyRead.svg", {0.2f, 1, 0.6f, 0.9f}, true, false, 270},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.image + std::string(" at ") + std::to_string(c.degrees));
        SpriteRenderer& r = picture(c.image, {2.03f, 1.51f});
        r.object().setPosition({0.3f, -0.2f, 0});
        render();  // the untinted upright raster
        r.setColor(kGreen);
        render();  // changing: tinted by SDL
        r.setColor(c.tint);
        r.flipX = c.flipX;
        r.flipY = c.flipY;
        r.object().setRotation(c.degrees);
        render();
        const Picture tintedBySdl(shot("sdl-tinted"));
        for (int frame = 0; frame < 30; ++frame) render();  // held for half a second: baked
        const Picture baked(shot("baked"));
        EXPECT_LE(largestDifference(tintedBySdl, baked), 2);
        r.object().destroy();
        frames(1);
    }
}

// Drawn at 301 or 1449 pixels, a picture's pixels are those of the picture rasterized at just that size: a
// raster of another size scaled to it would blur and move its strokes.
TEST_F(RenderTest, APictureIsDrawnFromARasterOfTheSizeItAppears) {
    struct Case {
        const char* image;
        int width, height;
    };
    for (const Case& c : {Case{"art/world/coral.svg", 301, 301}, Case{"art/world/shark.svg", 1449, 966}}) {
        SCOPED_TRACE(c.image);
        SpriteRenderer& r = picture(c.image, Vec2{static_cast<float>(c.width), static_cast<float>(c.height)} / kPixelsPerUnit);
        render();
        render();
        const Picture drawn(shot("exact"));
        SDL_RWops* file = SDL_RWFromFile(host::assetPath(c.image).c_str(), "rb");
        SDL_Surface* loaded = IMG_LoadSizedSVG_RW(file, c.width, c.height);
        SDL_RWclose(file);
        ASSERT_NE(loaded, nullptr);
        SDL_Surface* expected = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        ASSERT_EQ(expected->w, c.width);
        ASSERT_EQ(expected->h, c.height);
        // The picture over the background, where its corner lands (whole pixels, rounded either way).
        const auto worstAt = [&](int left, int top) {
            int worst = 0;
            for (int y = std::max(top, 0); y < std::min(top + c.height, drawn.height()); ++y)
                for (int x = std::max(left, 0); x < std::min(left + c.width, drawn.width()); ++x) {
                    const auto* p = static_cast<const Uint8*>(expected->pixels) + (y - top) * expected->pitch +
                                    (x - left) * 4;
                    const float a = p[3] / 255.0f;
                    const std::array<float, 3> under{0, 0, 255};
                    const auto got = drawn.bytes(x, y);
                    for (int k = 0; k < 3; ++k)
                        worst = std::max(worst, static_cast<int>(std::lround(std::abs(p[k] * a + under[k] * (1 - a) - got[k]))));
                }
            return worst;
        };
        int best = 255;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                best = std::min(best, worstAt(static_cast<int>(kCentre.x) - c.width / 2 + dx,
                                              480 - c.height / 2 + dy));
        EXPECT_LE(best, 2);
        SDL_FreeSurface(expected);
        r.object().destroy();
        frames(1);
    }
}

// Drawn at forty sizes, a picture's rasters stay within the screen's budget, each size still drawn whole.
TEST_F(RenderTest, RastersOfManySizesStayWithinTheBudgetAndDrawRight) {
    const std::size_t budget = host::rasterBudget(540, 960);
    SpriteRenderer& r = picture("art/world/lightningMask.svg", {1, 1});
    std::size_t held = 0;
    for (int pixels = 300; pixels < 500; pixels += 5) {
        SCOPED_TRACE(pixels);
        r.sprite = host::makeSprite({.image = "art/world/lightningMask.svg", .size = Vec2{1, 1} * (pixels / kPixelsPerUnit)});
        render();
        render();
        EXPECT_LE(renderer.rasterBytes(), budget);
        held = std::max(held, renderer.rasterBytes());
        int across = 0;
        for (int x = 0; x < 540; ++x) across += near(renderer.pixel(x, 480), kWhite);
        EXPECT_NEAR(across, std::min(pixels, 540), 1);
    }
    EXPECT_GT(held, budget / 2) << "the budget was reached";
}

// A picture fading out is tinted by SDL from one raster once the fade is under way (a raster a tint would make
// and drop one a frame), and baked with its tint once that holds for half a second.
TEST_F(RenderTest, AFadingPictureIsDrawnFromOneRaster) {
    SpriteRenderer& r = picture("art/world/coral.svg", {2, 2});
    const auto fadeTo = [&](int frame) {
        r.setColor(kWhite.withAlpha(1 - frame / 31.0f));
        render();
    };
    render();
    fadeTo(1);  // the fade's first tint could be a steady one
    fadeTo(2);
    const std::size_t underWay = renderer.rasterBytes();
    for (int frame = 3; frame <= 20; ++frame) {
        fadeTo(frame);
        EXPECT_EQ(renderer.rasterBytes(), underWay) << "frame " << frame;
    }
    for (int frame = 0; frame < 28; ++frame) fadeTo(20);  // 29 frames of one tint
    EXPECT_EQ(renderer.rasterBytes(), underWay) << "a tint held for a moment, as in a slow fade, is not baked";
    fadeTo(20);
    EXPECT_GT(renderer.rasterBytes(), underWay) << "held for half a second, the last tint is baked";
}

// The centre of a picture's ink, in its own pixels from its centre (rows down), rasterized at width × height.
Vec2 inkCentreOf(const std::string& image, int width, int height) {
    SDL_RWops* file = SDL_RWFromFile(host::assetPath(image).c_str(), "rb");
    SDL_Surface* loaded = IMG_LoadSizedSVG_RW(file, width, height);
    SDL_RWclose(file);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    double count = 0, x = 0, y = 0;
    for (int v = 0; v < rgba->h; ++v)
        for (int u = 0; u < rgba->w; ++u) {
            if (static_cast<const Uint8*>(rgba->pixels)[v * rgba->pitch + u * 4 + 3] < 8) continue;
            ++count;
            x += u + 0.5;
            y += v + 0.5;
        }
    SDL_FreeSurface(rgba);
    return {static_cast<float>(x / count - width / 2.0), static_cast<float>(y / count - height / 2.0)};
}

// A picture at a free angle is drawn from a raster turned beforehand: its ink where the picture's own ink lies
// turned about the sprite's pivot, within a pixel, and covering what the triangles of the frame before did.
TEST_F(RenderTest, APictureAtAFreeAngleIsTurnedAboutItsPosition) {
    SpriteRenderer& shark = square({0.37f, -0.52f}, 1, kWhite);
    // 192 × 128 pixels, turning about a point 48 pixels behind its middle, so that a wrong turn shows.
    shark.sprite = host::makeSprite({.image = "art/world/shark.svg", .size = {2, 1.33f}, .pivot = {0.25f, 0.5f}});
    const Vec2 pivot{kCentre.x + 0.37f * kPixelsPerUnit, 960 - (kCentre.y - 0.52f * kPixelsPerUnit)};
    const Vec2 ink = inkCentreOf("art/world/shark.svg", 192, 128) + Vec2{48, 0};
    struct Ink {
        double count = 0, x = 0, y = 0;
        std::vector<bool> mask;
    };
    const auto inkOf = [&](const Picture& p) {
        Ink found;
        for (int y = 0; y < p.height(); ++y)
            for (int x = 0; x < p.width(); ++x) {
                const bool inked = !near(p.at(x, y), kBackground);
                found.mask.push_back(inked);
                if (!inked) continue;
                ++found.count;
                found.x += x + 0.5;
                found.y += y + 0.5;
            }
        found.x /= std::max(found.count, 1.0);
        found.y /= std::max(found.count, 1.0);
        return found;
    };
    for (float degrees : {33.75f, 140.625f, 202.5f, 331.875f}) {  // whole steps of 360 / 64
        SCOPED_TRACE(degrees);
        shark.object().setRotation(degrees + 10);
        render();
        shark.object().setRotation(degrees);
        render();  // still turning: drawn as triangles
        const Ink triangles = inkOf(Picture(shot("triangles")));
        render();
        const Ink turned = inkOf(Picture(shot("turned")));
        // Counterclockwise on a screen whose rows run down.
        const float c = std::cos(degrees * host::kDegToRad), s = std::sin(degrees * host::kDegToRad);
        const Vec2 expected = pivot + Vec2{ink.x * c + ink.y * s, -ink.x * s + ink.y * c};
        EXPECT_LT((Vec2{static_cast<float>(turned.x), static_cast<float>(turned.y)} - expected).length(), 1);
        double both = 0, either = 0;
        for (size_t i = 0; i < turned.mask.size(); ++i) {
            both += turned.mask[i] && triangles.mask[i];
            either += turned.mask[i] || triangles.mask[i];
        }
        EXPECT_GT(both / either, 0.9);
        shark.object().setRotation(0);
        frames(1);
    }
}

// --- Layout: pure measurement, no drawing. ---

class TextLayoutTest : public RenderTest {};

TEST_F(TextLayoutTest, PreferredWidthGrowsWithTextAndFontSize) {
    host::Text& t = label("a", {1000, 100}, 40);
    float previous = 0;
    for (const char* text : {"a", "aaaa", "aaaa aaaa", "aaaa aaaa aaaa aaaa"}) {
        t.text = text;
        EXPECT_GT(t.preferredWidth(), previous) << text;
        previous = t.preferredWidth();
    }
    t.fontSize = 80;
    EXPECT_NEAR(t.preferredWidth(), 2 * previous, previous * 0.01f);
    t.text = "aaaa";
    const float fourAs = t.preferredWidth();
    t.text = "aa\naaaa\na";
    EXPECT_FLOAT_EQ(t.preferredWidth(), fourAs) << "the widest line counts";
}

// A raft's life or the pack's count changes its label on a shot's frames: laying out a text that changes to
// values measured before keeps the layout's storage.
TEST_F(TextLayoutTest, ACounterCountingDownAgainLaysOutWithoutAllocating) {
    if (!bench::allocationsCounted())
        GTEST_SKIP() << "AddressSanitizer replaces operator new: allocations are not counted in this build";
    host::Text& t = label("100", {300, 100}, 40);
    const auto countDown = [&] {
        const long long before = bench::allocationCount();
        for (int value = 100; value >= 0; --value) {
            t.text = "Sharks: " + std::to_string(value);
            EXPECT_EQ(t.layout().lines.size(), 1u);
        }
        return bench::allocationCount() - before;
    };
    countDown();
    EXPECT_EQ(countDown(), 0);
}

TEST_F(TextLayoutTest, WrapsOnSpacesAndBetweenCjkCharacters) {
    struct Case {
        const char* text;
        int minLines;
    };
    for (const Case& c : {Case{"one two three four five six seven eight", 3},
                          Case{"这是一个很长的中文句子没有空格", 2},
                          // seven characters fit a line; the full stop must not start the next one
                          Case{"これは長い日本。語の文です", 2}}) {
        host::Text& t = label(c.text, {300, 1000}, 40);
        const host::TextLayout& layout = t.layout();
        EXPECT_GE(static_cast<int>(layout.lines.size()), c.minLines) << c.text;
        std::string joined;
        for (const auto& line : layout.lines) {
            EXPECT_LE(line.width, 300.5f) << line.text;
            EXPECT_FALSE(line.text.starts_with(" ") || line.text.ends_with(" ")) << line.text;
            EXPECT_FALSE(line.text.starts_with("。")) << "no line starts with closing punctuation";
            joined += line.text;
        }
        std::string expected = c.text;
        std::erase(expected, ' ');
        std::erase(joined, ' ');
        EXPECT_EQ(joined, expected) << "nothing is lost but the spaces at breaks";
        t.object().parent()->destroy();
    }
}

TEST_F(TextLayoutTest, AutoSizeShrinksToFitButNeverGrows) {
    host::Text& t = label("A rather long caption that cannot fit one line at this size", {400, 120}, 60);
    t.autoSize = true;
    t.minSize = 10;
    const host::TextLayout& shrunk = t.layout();
    EXPECT_LT(shrunk.fontSize, 60);
    EXPECT_GE(shrunk.fontSize, 10);
    EXPECT_LE(shrunk.width(), 400.5f);
    EXPECT_LE(shrunk.height(), 120.5f);
    const host::TextLayout bigger = host::MeasuredText(t.text, false).wrap(shrunk.fontSize * 1.05f, 400);
    EXPECT_TRUE(bigger.width() > 400 || bigger.height() > 120) << "close to the largest size that fits";

    t.text = "Hi";
    EXPECT_FLOAT_EQ(t.layout().fontSize, 60) << "short text keeps its size";
    t.maxSize = 30;
    EXPECT_FLOAT_EQ(t.layout().fontSize, 30);
    t.text = std::string(400, 'x');
    EXPECT_FLOAT_EQ(t.layout().fontSize, 10) << "never below minSize";
}

}  // namespace

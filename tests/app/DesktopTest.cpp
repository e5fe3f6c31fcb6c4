#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <tuple>
#include <vector>

#include "host/ScreenBounds.h"
#include "host/sdl/SdlWindowBackend.h"
#include "support/HostFixture.h"

namespace {

using host::Key;
using host::PixelRect;

// The real window backend on SDL's dummy video driver: SDL events go in, host input comes out.
class DesktopTest : public testing_support::HostTest {
protected:
    std::unique_ptr<host::SdlWindowBackend> backend;

    void SetUp() override {
        // Only for this process's own window: the game processes other tests start must not inherit it.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        backend = std::make_unique<host::SdlWindowBackend>("Sharkpack", host::ScreenInfo{540, 960, 160});
        load([](host::Scene&) {});
        pump();
    }
    void TearDown() override {
        backend.reset();
        unsetenv("SDL_VIDEODRIVER");
        HostTest::TearDown();
    }
    // Hands SDL's events to the host and runs a frame, as the game loop does.
    void pump() {
        backend->pumpEvents(*host);
        frames(1);
    }
    void resize(int width, int height) {
        SDL_SetWindowSize(backend->window(), width, height);
        pump();
    }
    void mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        e.button.windowID = SDL_GetWindowID(backend->window());
        SDL_PushEvent(&e);
        pump();
    }
    void key(Uint32 type, SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        e.key.keysym.mod = mod;
        e.key.windowID = SDL_GetWindowID(backend->window());
        SDL_PushEvent(&e);
    }
    void window(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        e.window.windowID = SDL_GetWindowID(backend->window());
        SDL_PushEvent(&e);
    }
};

TEST_F(DesktopTest, TheGameAreaKeepsThePortraitBoardWholeAndTouchesMapIntoIt) {
    const struct {
        int width, height;
        PixelRect area;  // expected, in window pixels from the top-left
    } table[] = {
        {540, 960, {0, 0, 540, 960}},      // the phone shape: no bars
        {700, 1000, {0, 0, 700, 1000}},    // just as wide as the board allows, 0.7 exactly
        {768, 1024, {25, 0, 717, 1024}},   // a 3:4 tablet: narrow bars
        {1920, 1080, {582, 0, 756, 1080}},  // landscape: bars at the sides
        {1000, 1000, {150, 0, 700, 1000}},
        {400, 1200, {0, 0, 400, 1200}},    // taller than a phone: the sea goes on
    };
    for (const auto& c : table) {
        resize(c.width, c.height);
        EXPECT_EQ(host->screen().width, c.area.width) << c.width << "x" << c.height;
        EXPECT_EQ(host->screen().height, c.area.height) << c.width << "x" << c.height;
        // A press near the area's top-left corner, dragged to near its bottom-right one.
        mouse(SDL_MOUSEBUTTONDOWN, c.area.x + 10, c.area.y + 20);
        ASSERT_EQ(host->input().touchCount(), 1);
        EXPECT_EQ(host->input().touch(0)->position, (host::Vec2{10, c.area.height - 20.0f}));
        mouse(SDL_MOUSEBUTTONUP, c.area.x + c.area.width - 1, c.area.y + c.area.height - 1);
        EXPECT_EQ(host->input().touch(0)->position, (host::Vec2{c.area.width - 1.0f, 1}));
        frames(1);
        if (c.area.x > 0) {
            mouse(SDL_MOUSEBUTTONDOWN, c.area.x / 2, c.height / 2);
            EXPECT_EQ(host->input().touchCount(), 0) << "a press in the bar is no touch";
            mouse(SDL_MOUSEBUTTONUP, c.area.x / 2, c.height / 2);
        }
    }
    // A screen set from elsewhere (a monkey's resize, a replay's recorded size) is shown scaled to fit: touches
    // land where its frame is drawn.
    resize(540, 960);
    host->setScreen({1080, 1920, 160});
    mouse(SDL_MOUSEBUTTONDOWN, 10, 20);
    ASSERT_EQ(host->input().touchCount(), 1);
    EXPECT_EQ(host->input().touch(0)->position, (host::Vec2{20, 1880}));
}

// A window dragged smaller or narrower than any display still gives the game a screen it plays on (so that a
// recording of it replays), shown scaled in the window: a press in the middle of the window is one in the
// middle of the screen.
TEST_F(DesktopTest, AWindowDraggedBeyondTheScreenBoundsGivesAPlayableScreen) {
    const struct {
        int width, height;
    } table[] = {{100, 100}, {20, 600}, {300, 2000}, {2000, 60}};
    for (const auto& c : table) {
        resize(c.width, c.height);
        const host::ScreenInfo screen = host->screen();
        EXPECT_EQ(host::screenProblem(screen), "") << c.width << "x" << c.height;
        mouse(SDL_MOUSEBUTTONDOWN, c.width / 2, c.height / 2);
        ASSERT_EQ(host->input().touchCount(), 1) << c.width << "x" << c.height;
        const host::Vec2 at = host->input().touch(0)->position;
        EXPECT_NEAR(at.x, screen.width / 2.0f, screen.width / 50.0f) << c.width << "x" << c.height;
        EXPECT_NEAR(at.y, screen.height / 2.0f, screen.height / 50.0f) << c.width << "x" << c.height;
        mouse(SDL_MOUSEBUTTONUP, c.width / 2, c.height / 2);
        frames(1);
    }
}

TEST_F(DesktopTest, KeysBecomeHostKeysAndWindowKeysStayWithTheWindow) {
    key(SDL_KEYDOWN, SDLK_RIGHT);
    key(SDL_KEYDOWN, SDLK_LSHIFT);
    pump();
    EXPECT_TRUE(host->input().keyPressed(Key::Right));
    EXPECT_TRUE(host->input().keyHeld(Key::Shift));
    pump();
    EXPECT_FALSE(host->input().keyPressed(Key::Right)) << "pressed for one frame";
    EXPECT_TRUE(host->input().keyHeld(Key::Right));
    key(SDL_KEYUP, SDLK_RIGHT);
    key(SDL_KEYDOWN, SDLK_ESCAPE);
    pump();
    EXPECT_FALSE(host->input().keyHeld(Key::Right));
    EXPECT_TRUE(host->input().keyPressed(Key::Escape));
    EXPECT_FALSE(host->input().backPressed()) << "Escape is a key of its own: the controls decide what it does";
    key(SDL_KEYUP, SDLK_ESCAPE);
    key(SDL_KEYDOWN, SDLK_AC_BACK);
    pump();
    EXPECT_TRUE(host->input().backPressed()) << "a device's back button is the back key";

    key(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT);
    pump();
    EXPECT_FALSE(host->input().keyPressed(Key::Enter)) << "Alt+Enter is the window's";
    EXPECT_TRUE(SDL_GetWindowFlags(backend->window()) & SDL_WINDOW_FULLSCREEN_DESKTOP);
    key(SDL_KEYDOWN, SDLK_F11);
    pump();
    EXPECT_FALSE(SDL_GetWindowFlags(backend->window()) & SDL_WINDOW_FULLSCREEN_DESKTOP);

    // Losing focus lets go of everything held, touches too: their releases would never come.
    int width = 0, height = 0;
    SDL_GetWindowSize(backend->window(), &width, &height);
    mouse(SDL_MOUSEBUTTONDOWN, width / 2, height / 2);
    ASSERT_EQ(host->input().touchCount(), 1);
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    pump();
    EXPECT_FALSE(host->input().keyHeld(Key::Shift));
    ASSERT_EQ(host->input().touchCount(), 1);
    EXPECT_EQ(host->input().touch(0)->phase, host::TouchPhase::Canceled);
}

// Without a window manager fullscreen sends no size event: the host's screen follows the drawable by itself.
TEST_F(DesktopTest, TheScreenFollowsTheDrawableWhenNoSizeEventComes) {
    SDL_SetWindowSize(backend->window(), 700, 1000);
    SDL_FlushEvent(SDL_WINDOWEVENT);
    pump();
    EXPECT_EQ(host->screen().width, 700);
    EXPECT_EQ(host->screen().height, 1000);

    key(SDL_KEYDOWN, SDLK_F11);
    backend->pumpEvents(*host);
    SDL_Rect display;
    ASSERT_EQ(SDL_GetDisplayBounds(0, &display), 0);
    const PixelRect area = host::gameAreaIn(display.w, display.h);
    EXPECT_EQ(host->screen().width, area.width) << "the display's game area, at once";
    EXPECT_EQ(host->screen().height, area.height);
}

// Records what the scene's behaviours are told of the application.
struct AppEvents : host::Behaviour {
    std::vector<bool> focus;
    void OnApplicationFocus(bool hasFocus) override { focus.push_back(hasFocus); }
};

// The window's close button ends the run the way losing focus does on a phone, which is where the game saves.
TEST_F(DesktopTest, TheCloseButtonQuitsThroughThePausePath) {
    AppEvents& events = host->scene()->create("events").add<AppEvents>();
    frames(1);  // it starts
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    backend->pumpEvents(*host);
    EXPECT_TRUE(host->quitRequested());
    EXPECT_EQ(events.focus, std::vector<bool>{false});
}

TEST_F(DesktopTest, AVirtualGameControllerAimsShootsAndGoesBack) {
    // The dummy driver's window never has the keyboard focus, without which SDL holds controller events back.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    const int device = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(device, 0) << SDL_GetError();
    ASSERT_TRUE(SDL_IsGameController(device));
    SDL_Joystick* stick = SDL_JoystickOpen(device);
    ASSERT_TRUE(stick) << SDL_GetError();
    pump();  // the backend opens the controller it is told about

    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, -16384);
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, -32768);  // pushed up
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 1);
    pump();
    EXPECT_NEAR(host->input().axis(host::Axis::LeftX), -0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(host->input().axis(host::Axis::LeftY), 1) << "up is positive";
    EXPECT_TRUE(host->input().keyPressed(Key::PadA));

    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 0);
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_B, 1);
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_START, 1);
    pump();
    EXPECT_FALSE(host->input().keyHeld(Key::PadA));
    EXPECT_TRUE(host->input().backPressed()) << "B is the back key";
    EXPECT_TRUE(host->input().keyPressed(Key::PadStart));

    SDL_JoystickClose(stick);
    SDL_JoystickDetachVirtual(device);
    pump();
    EXPECT_EQ(host->input().axis(host::Axis::LeftX), 0) << "an unplugged stick lets go";
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_ResetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS);
}

TEST(GameArea, FramesFitCentredWithTheirAspectKept) {
    const struct {
        int frameWidth, frameHeight, width, height;
        PixelRect expected;
    } table[] = {
        {540, 960, 540, 960, {0, 0, 540, 960}},
        {540, 960, 1080, 1920, {0, 0, 1080, 1920}},  // a recorded screen shown on a bigger window
        {540, 960, 1920, 1080, {656, 0, 608, 1080}},
        {1000, 500, 500, 1000, {0, 375, 500, 250}},
    };
    for (const auto& c : table) {
        const PixelRect r = host::fitCentred(c.frameWidth, c.frameHeight, c.width, c.height);
        EXPECT_EQ((std::tuple{r.x, r.y, r.width, r.height}),
                  (std::tuple{c.expected.x, c.expected.y, c.expected.width, c.expected.height}));
    }
}

}  // namespace

/*
 * Opens an SDL window with a renderer, turns its events into input for a Host, and times the
 * frames. The constructor settles on an accelerated or a software renderer and builds the
 * SdlRenderer that draws on it. From then on pumpEvents drains the event queue and nextFrameDelta
 * measures, and where needed waits out, the time between frames. Positions go from window units to
 * drawable pixels to the host's own pixels, whose origin is bottom-left. Held keys, the held mouse
 * button and live fingers are remembered here, so that repeated or stray events are dropped and
 * everything can be let go at once. Teardown runs from the SdlRenderer down to SDL's subsystems,
 * and the constructor's own failures have to follow that order too.
 */
#include "host/sdl/SdlWindowBackend.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "host/Host.h"
#include "host/ScreenBounds.h"
#include "host/sdl/PresentPath.h"

namespace host {

namespace {

// Used when SDL reports no density for the display, or one that is not positive.
constexpr float kDefaultDpi = 160;
// Seconds. The longest step a frame may report: after a 2 s stall the game moves on by 0.25 s, not
// by 2.
constexpr float kMaxFrameDelta = 0.25f;
constexpr float kAxisRange = 32767;

// Unscoped, so that the values convert to the int that pointer() takes.
enum PointerKind { kDown, kMove, kUp };

// The default argument is evaluated at each call, so it picks up SDL's error as it stands there;
// call this before other SDL calls can replace it.
std::runtime_error windowError(const std::string& why = SDL_GetError()) {
    return std::runtime_error("cannot open a window: " + why + "; no display? run with --headless");
}

// Without a display SDL falls back to drivers that show nothing; only take them when asked for by name.
bool fellBackToInvisibleDriver() {
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    const char* driver = SDL_GetCurrentVideoDriver();
    // A variable that is set but empty counts as not asked.
    if ((asked && *asked) || !driver) return false;
    return std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy";
}

#if defined(__linux__) && !defined(__ANDROID__) && !defined(__EMSCRIPTEN__)
constexpr bool kLinuxDesktop = true;
#else
constexpr bool kLinuxDesktop = false;
#endif
// GL_RENDERER, for glGetString.
constexpr unsigned kGlRendererName = 0x1F01;

std::string askedRenderDriver() {
    const char* asked = std::getenv("SDL_RENDER_DRIVER");
    return asked ? asked : "";
}

// A GPU driver gives a render node (Mesa's and most others) or, for NVIDIA's own driver, its device. Elsewhere
// than on a Linux desktop the platform's renderer is taken as it comes.
bool gpuDriverPresent() {
    if (!kLinuxDesktop) return true;
    // With an error_code a missing /dev/dri gives an empty walk instead of an exception, and the
    // answer is then false.
    std::error_code error;
    if (std::filesystem::exists("/dev/nvidiactl", error)) return true;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error))
        if (entry.path().filename().string().starts_with("renderD")) return true;
    return false;
}

// What the renderer's GL context runs on; empty when the renderer is not GL or cannot say.
std::string glRendererName(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    // The prefix takes in the GL ES renderers too, such as "opengles2".
    const bool gl = SDL_GetRendererInfo(renderer, &info) == 0 && std::string_view(info.name).starts_with("opengl");
    if (!gl) return {};
    using GetString = const unsigned char* (*)(unsigned);
    // Looked up through SDL, so nothing here links against GL. The renderer's context has to exist
    // by now, which is why this runs only after open().
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRendererName) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

// Goes by keycode, not scancode, so A and D follow the letters of the keyboard layout and not
// their place on it. Nullopt means the game has no use for the key.
std::optional<Key> keyFor(SDL_Keycode code) {
    switch (code) {
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_a: return Key::A;
    case SDLK_d: return Key::D;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return Key::Shift;
    case SDLK_SPACE: return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_ESCAPE: return Key::Escape;
    default: return std::nullopt;
    }
}

// Button B is missing on purpose: handleController turns it into a back press before asking here.
std::optional<Key> keyFor(SDL_GameControllerButton button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return Key::PadA;
    case SDL_CONTROLLER_BUTTON_START: return Key::PadStart;
    default: return std::nullopt;
    }
}

bool isFullscreenToggle(const SDL_Keysym& key) {
    return key.sym == SDLK_F11 || ((key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) && (key.mod & KMOD_ALT));
}

// The counters are unsigned, so `from` must not be later than `to`; otherwise the difference wraps
// to a huge value.
double secondsBetween(std::uint64_t from, std::uint64_t to) {
    return static_cast<double>(to - from) / static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

// The destructor does not run when a constructor throws, so each failing step below gives back
// what has been opened so far before the exception leaves.
SdlWindowBackend::SdlWindowBackend(const std::string& title, ScreenInfo requested) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw windowError();
    if (fellBackToInvisibleDriver()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw windowError("only SDL's invisible video drivers are available");
    }
    // Controllers are a bonus: the game plays without them.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        debuglog::write(std::string("no game controllers: ") + SDL_GetError());
    const std::string asked = askedRenderDriver();
    PresentChoice choice = choosePresentPath(asked, gpuDriverPresent());
    open(title, requested, choice.path);
    // Which GL is in use can only be asked of a live context, so the accelerated window is opened
    // first, and closed and opened again as a software one if its GL turns out to run on the CPU.
    if (kLinuxDesktop && sdl_ && choice.path == PresentPath::Accelerated) {
        if (const std::string gl = glRendererName(sdl_); softwareIsCheaper(asked, gl)) {
            choice = {PresentPath::Software, "GL runs on the CPU rasterizer " + gl};
            closeWindow();
            open(title, requested, choice.path);
        }
    }
    if (!sdl_) {
        // The error is taken before close(), whose SDL calls could overwrite the message.
        const std::runtime_error error = windowError();
        close();
        throw error;
    }
    SDL_RendererInfo info;
    // Only what the renderer claims; nextFrameDelta checks against the clock whether presenting
    // really waits.
    vsync_ = SDL_GetRendererInfo(sdl_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
    debuglog::write(std::string("renderer: ") + info.name + " (" + choice.why + ")" +
                    (vsync_ ? ", vsync claimed" : ", no vsync"));
    // SdlRenderer throws when it finds no font; the window and the subsystems must not outlive
    // that.
    try {
        renderer_ = std::make_unique<SdlRenderer>(sdl_, true);
    } catch (...) {
        close();
        throw;
    }
    // The starting point for followDrawable: the host's screen is left alone until the drawable
    // differs from this size.
    followedDrawable_ = drawableSize();
    lastCounter_ = SDL_GetPerformanceCounter();
}

SdlWindowBackend::~SdlWindowBackend() { close(); }

// Software frames go to the window's own surface, not through a texture of a GL context SDL would make for it.
void SdlWindowBackend::open(const std::string& title, ScreenInfo requested, PresentPath path) {
    if (path == PresentPath::Software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, requested.width,
                               requested.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // sdl_ stays null here, which is how the constructor learns of the failure.
    if (!window_) return;
    if (path == PresentPath::Accelerated)
        sdl_ = SDL_CreateRenderer(window_, -1,
                                  SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    // Past this point either software was chosen or the accelerated renderer could not be made;
    // both end in a software renderer on the same window.
    if (sdl_) return;
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Vsync is tried first and given up if that fails: a renderer without it still works, since
    // frames are then paced by waitForTick.
    sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_PRESENTVSYNC);
    if (!sdl_) sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
}

// The renderer goes before the window it draws to. The pointers are nulled so that open() can
// start afresh and a second call does nothing. Once renderer_ exists it must be reset first, as
// close() does.
void SdlWindowBackend::closeWindow() {
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (window_) SDL_DestroyWindow(window_);
    sdl_ = nullptr;
    window_ = nullptr;
}

void SdlWindowBackend::close() {
    renderer_.reset();  // its textures belong to the SDL renderer
    for (const auto& [id, controller] : controllers_) SDL_GameControllerClose(controller);
    controllers_.clear();
    closeWindow();
    // The controller subsystem may have failed to start, and then there is nothing to quit.
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Renderer* SdlWindowBackend::renderer() { return renderer_.get(); }

// Without a window manager nobody answers SDL's request to fill the display: the window is given the display's
// bounds itself first, and its own place back when it leaves fullscreen.
void SdlWindowBackend::toggleFullscreen() {
    const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Rect display;
    if (!full) {
        // Saved before the window is stretched over the display below; afterwards its own place
        // could no longer be asked for.
        SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
        SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
        if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &display) == 0) {
            SDL_SetWindowPosition(window_, display.x, display.y);
            SDL_SetWindowSize(window_, display.w, display.h);
        }
    }
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        debuglog::warn(std::string("cannot toggle fullscreen: ") + SDL_GetError());
    // A width of 0 would mean that no windowed place was ever saved.
    if (full && windowed_.w > 0) {
        SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
        SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    }
}

// In pixels, which on a high-density display can be more than the window size SDL reports for the
// same window.
Vec2 SdlWindowBackend::drawableSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

// The screen the game should have for the present drawable: the game area without its side bars,
// at the display's density, passed through withinScreenBounds.
ScreenInfo SdlWindowBackend::screen() const {
    const Vec2 size = drawableSize();
    const PixelRect a = gameAreaIn(static_cast<int>(size.x), static_cast<int>(size.y));
    float dpi = 0;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &dpi, nullptr, nullptr) != 0 || dpi <= 0)
        dpi = kDefaultDpi;
    return withinScreenBounds({a.width, a.height, dpi});
}

// Where the host's frame is shown (see SdlRenderer's present), scaled to the frame's pixels; in play that is
// the game area itself, and it stays right when the host's screen was set otherwise (a monkey's resize).
Vec2 SdlWindowBackend::fromDrawable(Vec2 drawable, const ScreenInfo& game) const {
    const Vec2 size = drawableSize();
    const PixelRect shown = fitCentred(game.width, game.height, static_cast<int>(size.x), static_cast<int>(size.y));
    // At least 1, so that a drawable with no area does not divide by zero.
    const float scale = static_cast<float>(game.width) / static_cast<float>(std::max(shown.width, 1));
    return {(drawable.x - static_cast<float>(shown.x)) * scale,
            static_cast<float>(game.height) - (drawable.y - static_cast<float>(shown.y)) * scale};
}

// Mouse positions come in window units: with a window of 800 and a drawable of 1600 across, x =
// 100 is drawable pixel 200.
Vec2 SdlWindowBackend::toPixels(float x, float y, const ScreenInfo& game) const {
    int w = 1, h = 1;
    SDL_GetWindowSize(window_, &w, &h);
    const Vec2 size = drawableSize();
    const Vec2 scale{size.x / static_cast<float>(std::max(w, 1)), size.y / static_cast<float>(std::max(h, 1))};
    return fromDrawable({x * scale.x, y * scale.y}, game);
}

bool SdlWindowBackend::inside(Vec2 pixels, const ScreenInfo& game) {
    // Both edges count as inside: the topmost row of the frame maps to y equal to the height
    // exactly.
    return pixels.x >= 0 && pixels.y >= 0 && pixels.x <= static_cast<float>(game.width) &&
           pixels.y <= static_cast<float>(game.height);
}

int SdlWindowBackend::fingerFor(std::int64_t sdlFinger) {
    if (auto it = fingers_.find(sdlFinger); it != fingers_.end()) return it->second;
    // Id 0 is the mouse. With fingers 1, 2 and 3 down, lifting 2 makes the next new finger 2
    // again.
    int id = 1;  // the lowest free one, so that ids stay small
    while (std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& f) { return f.second == id; })) ++id;
    fingers_[sdlFinger] = id;
    return id;
}

void SdlWindowBackend::cancelTouches(Host& host) {
    if (mouseHeld_) host.input().pointerCancel(0);
    mouseHeld_ = false;
    for (const auto& [sdlFinger, id] : fingers_) host.input().pointerCancel(id);
    fingers_.clear();
}

// Keys let go while the window had no focus never send their release.
void SdlWindowBackend::releaseKeys(Host& host) {
    // Clearing the set afterwards also makes setKey drop a release that still arrives late.
    for (Key key : heldKeys_) host.input().keyUp(key);
    heldKeys_.clear();
}

void SdlWindowBackend::pumpEvents(Host& host) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) watchOnly_ ? watch(event) : handle(event, host);
    if (!watchOnly_) followDrawable(host);
}

// The host's screen follows the drawable whenever its size changes: a resize, fullscreen (which without a window
// manager sends no size event), a move to a display of another density. A screen the host was given otherwise (a
// monkey's resize) stays until the drawable itself changes.
void SdlWindowBackend::followDrawable(Host& host) {
    const Vec2 size = drawableSize();
    if (size == followedDrawable_) return;
    followedDrawable_ = size;
    host.setScreen(screen());
}

// All that a watched replay takes from the window.
void SdlWindowBackend::watch(const SDL_Event& event) {
    if (event.type == SDL_QUIT) closeRequested_ = true;
    if (event.type == SDL_KEYDOWN && !event.key.repeat && isFullscreenToggle(event.key.keysym)) toggleFullscreen();
}

void SdlWindowBackend::pointer(int kind, int finger, Vec2 at, Host& host) {
    Input& input = host.input();
    if (kind == kDown) input.pointerDown(finger, at);
    if (kind == kMove) input.pointerMove(finger, at);
    if (kind == kUp) input.pointerUp(finger, at);
}

void SdlWindowBackend::handle(const SDL_Event& event, Host& host) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // Touches also arrive as synthetic mouse events; the finger events below already carry them.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
        const Vec2 at = toPixels(static_cast<float>(event.button.x), static_cast<float>(event.button.y), host.screen());
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        // Drops a repeated press or release, and a press in the bars. As such a press never sets
        // mouseHeld_, its release is dropped too, while a press made inside is released wherever
        // the button comes up.
        if (down == mouseHeld_ || (down && !inside(at, host.screen()))) break;
        mouseHeld_ = down;
        pointer(down ? kDown : kUp, 0, at, host);
        break;
    }
    case SDL_MOUSEMOTION:
        // Only drags are passed on; moving the mouse with the button up means nothing to the game.
        if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseHeld_) break;
        pointer(kMove, 0,
                toPixels(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y), host.screen()), host);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        const Vec2 size = drawableSize();
        // SDL gives finger positions as fractions from 0 to 1, so they are scaled straight to the
        // drawable.
        const Vec2 at = fromDrawable({event.tfinger.x * size.x, event.tfinger.y * size.y}, host.screen());
        const bool known = fingers_.count(event.tfinger.fingerId) > 0;
        // A finger that went down in the bars is never entered in fingers_, so its later moves and
        // its lift are ignored. A known finger may slide out of the frame and is still followed.
        if (event.type == SDL_FINGERDOWN ? known || !inside(at, host.screen()) : !known) break;
        const int id = fingerFor(event.tfinger.fingerId);
        pointer(event.type == SDL_FINGERDOWN ? kDown : event.type == SDL_FINGERMOTION ? kMove : kUp, id, at, host);
        // Only after the lift has been sent, since the id is free for another finger from here on.
        if (event.type == SDL_FINGERUP) fingers_.erase(event.tfinger.fingerId);
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: handleKey(event, host); break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERAXISMOTION: handleController(event, host); break;
    case SDL_WINDOWEVENT: handleWindowEvent(event, host); break;
    case SDL_QUIT: host.quit(); break;
    default: break;
    }
}

void SdlWindowBackend::handleKey(const SDL_Event& event, Host& host) {
    const SDL_Keysym& sym = event.key.keysym;
    const bool down = event.type == SDL_KEYDOWN;
    if (down && event.key.repeat) return;
    if (isFullscreenToggle(sym)) {
        if (down) {
            toggleFullscreen();
            // Done at once and not just at the end of pumpEvents, so that events still in the
            // queue are mapped with the new screen.
            followDrawable(host);
        }
        // Alt+Enter never marks Enter as held, so if Alt is let go first, the release of Enter
        // that follows is dropped in setKey.
        return;
    }
    if (sym.sym == SDLK_AC_BACK) {
        if (down) host.input().pressBack();
        return;
    }
    if (const std::optional<Key> key = keyFor(sym.sym)) setKey(*key, down, host);
}

void SdlWindowBackend::setKey(Key key, bool down, Host& host) {
    // Passes on changes only. Keyboard and controller buttons share heldKeys_, so releaseKeys lets
    // go of both.
    if (down == (heldKeys_.count(key) > 0)) return;
    if (down) {
        heldKeys_.insert(key);
        host.input().keyDown(key);
    } else {
        heldKeys_.erase(key);
        host.input().keyUp(key);
    }
}

void SdlWindowBackend::handleController(const SDL_Event& event, Host& host) {
    Input& input = host.input();
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
        // `which` is a device index in this event but an instance id in the removal event, so the
        // map is keyed by the instance id.
        if (SDL_GameController* c = SDL_GameControllerOpen(event.cdevice.which))
            controllers_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c))] = c;
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        if (auto it = controllers_.find(event.cdevice.which); it != controllers_.end()) {
            SDL_GameControllerClose(it->second);
            controllers_.erase(it);
            // Centres the stick, so that a tilt held while unplugging does not stay on in the
            // input.
            input.moveAxis(Axis::LeftX, 0);
            input.moveAxis(Axis::LeftY, 0);
        }
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
        const auto button = static_cast<SDL_GameControllerButton>(event.cbutton.button);
        if (button == SDL_CONTROLLER_BUTTON_B) {
            if (down) input.pressBack();
            break;
        }
        if (const std::optional<Key> key = keyFor(button)) setKey(*key, down, host);
        break;
    }
    case SDL_CONTROLLERAXISMOTION: {
        // SDL's axes run from -32768 to 32767, so the lowest value would land just below -1
        // without the clamp.
        const float value = std::clamp(static_cast<float>(event.caxis.value) / kAxisRange, -1.0f, 1.0f);
        if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) input.moveAxis(Axis::LeftX, value);
        if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) input.moveAxis(Axis::LeftY, -value);  // SDL's y points down
        break;
    }
    default: break;
    }
}

void SdlWindowBackend::handleWindowEvent(const SDL_Event& event, Host& host) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // Pointers and keys are let go before the host hears of the lost focus. Pointers are
        // cancelled, not lifted, so the game can tell this from a finished tap.
        cancelTouches(host);
        releaseKeys(host);
        host.setFocus(false);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: host.setFocus(true); break;
    case SDL_WINDOWEVENT_MINIMIZED:
        minimized_ = true;
        host.setPaused(true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
        // SDL also sends this when a maximized window goes back to its normal size; only the end
        // of a minimize may resume the host.
        if (!minimized_) break;
        minimized_ = false;
        host.setPaused(false);
        break;
    default: break;
    }
}

double SdlWindowBackend::refreshPeriod() const {
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(window_);
    // SDL uses a rate of 0 for an unknown one, so a failed query is passed on the same way.
    return refreshPeriodOf(display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 ? mode.refresh_rate : 0);
}

// Seconds since the previous call, including any wait made here. With pacedElsewhere_ set it only
// measures and never waits.
float SdlWindowBackend::nextFrameDelta() {
    std::uint64_t now = SDL_GetPerformanceCounter();
    if (!pacedElsewhere_) {
        const double period = refreshPeriod();
        // A claimed vsync is put to the test: pacing_ is shown the time each frame took next to
        // the display's period, and once it says to pace ourselves, the wait below is made despite
        // the claim.
        if (vsync_ && pacing_.presented(secondsBetween(lastCounter_, now), period))
            debuglog::write("vsync does not wait; pacing frames to the display's " +
                            std::to_string(std::lround(1 / period)) + " Hz");
        // `now` moves to the end of the wait, so the delta covers it and the next frame is
        // measured from there.
        if (!vsync_ || pacing_.paceOurselves()) now = waitForTick(now, period);
    }
    const float delta = std::clamp(static_cast<float>(secondsBetween(lastCounter_, now)), 0.0f, kMaxFrameDelta);
    lastCounter_ = now;
    return delta;
}

// Waits for the next tick of a steady clock at the display's rate; returns when the frame goes on.
std::uint64_t SdlWindowBackend::waitForTick(std::uint64_t now, double period) {
    // The period in counter units: at 60 Hz with a counter of 1,000,000,000 per second,
    // 16,666,666.
    const auto ticks = static_cast<std::uint64_t>(period * static_cast<double>(SDL_GetPerformanceFrequency()));
    // 0 means no tick has been set yet. The first is due one period after the previous frame;
    // lastCounter_ still holds that frame's time, as nextFrameDelta updates it only after this
    // returns.
    if (nextTick_ == 0) nextTick_ = lastCounter_ + ticks;
    if (const std::uint64_t wait = frameWait(now, nextTick_); wait > 0) {
        // Whole milliseconds, rounded down: a wait of 4.7 ms asks for 4. The sleep may still run
        // over, so the clock is read again.
        SDL_Delay(static_cast<Uint32>(secondsBetween(0, wait) * 1000));
        now = SDL_GetPerformanceCounter();
    }
    nextTick_ = nextDue(now, nextTick_, ticks);
    return now;
}

}  // namespace host

#pragma once

#include <SDL2/SDL_rect.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "host/Backend.h"
#include "host/Input.h"
#include "host/Math.h"
#include "host/sdl/PresentPacing.h"
#include "host/sdl/PresentPath.h"
#include "host/sdl/SdlRenderer.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;
struct _SDL_GameController;

namespace host {

// A resizable, HiDPI-aware window with the title the app gives and a vsynced renderer: SDL's software renderer
// drawing into the window's own surface when the machine has no GPU driver (or GL runs on a CPU rasterizer, or
// no accelerated renderer can be had), else an accelerated one; SDL_RENDER_DRIVER, when set, picks it. The game
// draws in the window's game area (gameAreaIn: the portrait board stays whole in any window shape) and the
// host's screen is that area. Mouse and touch become host touches in the pixels of the host's screen where its
// frame is shown, origin bottom-left: the left button is finger 0, touch fingers are 1 and up; presses in the
// bars beside it are ignored. Keys and game controllers feed the host's key and axis state; Escape and a
// controller's B are the back key; F11 and Alt+Enter toggle desktop fullscreen.
class SdlWindowBackend : public Backend {
public:
    // `requested` is the window size in points. Throws std::runtime_error when no window can be opened.
    SdlWindowBackend(const std::string& title, ScreenInfo requested);
    ~SdlWindowBackend() override;
    SdlWindowBackend(const SdlWindowBackend&) = delete;
    SdlWindowBackend& operator=(const SdlWindowBackend&) = delete;

    // The game area in drawable pixels and the display's dpi (160 when it reports none), within the screen
    // bounds (a window dragged smaller still plays, its frame shown scaled down).
    ScreenInfo screen() const override;
    Renderer* renderer() override;
    // The window's own renderer: screenshots read back the last frame it drew.
    Renderer* offscreenRenderer() override { return renderer(); }
    void pumpEvents(Host& host) override;
    // Real seconds since the previous call, within [0, 0.25]. Without vsync, or when the intervals between presents
    // show that the driver claims it but does not wait, it waits for the next tick of a steady clock at the
    // display's refresh rate (60 Hz when it reports none), so waits never add up.
    float nextFrameDelta() override;

    // The caller calls once per display frame (a browser's animation frame): nothing to wait for.
    void framesPacedElsewhere() { pacedElsewhere_ = true; }
    // For showing a replay: the window still resizes, goes fullscreen and closes, but gives the host nothing.
    void watchOnly() { watchOnly_ = true; }
    // The window was closed while watching.
    bool closeRequested() const { return closeRequested_; }
    void toggleFullscreen();
    SDL_Window* window() const { return window_; }

private:
    void open(const std::string& title, ScreenInfo requested, PresentPath path);
    void closeWindow();
    void close();
    double refreshPeriod() const;
    std::uint64_t waitForTick(std::uint64_t now, double period);
    void handle(const SDL_Event& event, Host& host);
    void handleWindowEvent(const SDL_Event& event, Host& host);
    void handleKey(const SDL_Event& event, Host& host);
    void handleController(const SDL_Event& event, Host& host);
    void watch(const SDL_Event& event);
    void setKey(Key key, bool down, Host& host);
    void pointer(int kind, int finger, Vec2 at, Host& host);
    void cancelTouches(Host& host);
    void releaseKeys(Host& host);
    void followDrawable(Host& host);
    // Window points or drawable pixels (origin top-left) to the pixels of the host's screen (origin bottom-left).
    Vec2 toPixels(float x, float y, const ScreenInfo& game) const;
    Vec2 fromDrawable(Vec2 drawable, const ScreenInfo& game) const;
    static bool inside(Vec2 pixels, const ScreenInfo& game);
    Vec2 drawableSize() const;
    int fingerFor(std::int64_t sdlFinger);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    std::map<std::int32_t, _SDL_GameController*> controllers_;  // by joystick instance id
    bool vsync_ = false;
    bool pacedElsewhere_ = false;
    PresentPacing pacing_;
    bool mouseHeld_ = false;
    bool minimized_ = false;
    bool watchOnly_ = false;
    bool closeRequested_ = false;
    Vec2 followedDrawable_;
    SDL_Rect windowed_{};  // the window's place before fullscreen  // the drawable size the host's screen was last set from
    std::map<std::int64_t, int> fingers_;  // SDL finger id to host finger id
    std::set<Key> heldKeys_;
    std::uint64_t lastCounter_ = 0;
    std::uint64_t nextTick_ = 0;  // when the next frame is due while pacing frames itself
};

}  // namespace host

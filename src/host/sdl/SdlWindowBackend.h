#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "host/Backend.h"
#include "host/Math.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace host {

class SdlRenderer;

// A resizable, HiDPI-aware window titled "Sharkpack" with a vsynced renderer (software when no
// accelerated one can be had). Mouse and touch become host touches in drawable pixels, origin bottom-left:
// the left button is finger 0, touch fingers are 1 and up.
class SdlWindowBackend : public Backend {
public:
    // `requested` is the window size in points. Throws std::runtime_error when no window can be opened.
    explicit SdlWindowBackend(ScreenInfo requested);
    ~SdlWindowBackend() override;
    SdlWindowBackend(const SdlWindowBackend&) = delete;
    SdlWindowBackend& operator=(const SdlWindowBackend&) = delete;

    // The drawable size in pixels and the display's dpi (160 when it reports none).
    ScreenInfo screen() const override;
    Renderer* renderer() override;
    // The window's own renderer: screenshots read back the last frame it drew.
    Renderer* offscreenRenderer() override { return renderer(); }
    void pumpEvents(Host& host) override;
    // Real seconds since the previous call, within [0, 0.25]; without vsync it waits out the rest of 1/60 s.
    float nextFrameDelta() override;

private:
    void close();
    void handle(const SDL_Event& event, Host& host);
    void handleWindowEvent(const SDL_Event& event, Host& host);
    void cancelTouches(Host& host);
    // Window points (origin top-left) to drawable pixels (origin bottom-left).
    Vec2 toPixels(float x, float y) const;
    Vec2 drawableSize() const;
    int fingerFor(std::int64_t sdlFinger);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    bool vsync_ = false;
    bool mouseHeld_ = false;
    bool minimized_ = false;
    std::map<std::int64_t, int> fingers_;  // SDL finger id to host finger id
    std::uint64_t lastCounter_ = 0;
};

}  // namespace host

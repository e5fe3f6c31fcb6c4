#include "host/sdl/SdlWindowBackend.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "host/Host.h"
#include "host/sdl/SdlRenderer.h"

namespace host {

namespace {

constexpr float kDefaultDpi = 160;
constexpr float kMaxFrameDelta = 0.25f;
constexpr float kFrameWithoutVsync = 1.0f / 60;

std::runtime_error windowError(const std::string& why = SDL_GetError()) {
    return std::runtime_error("cannot open a window: " + why + "; no display? run with --headless");
}

// Without a display SDL falls back to drivers that show nothing; only take them when asked for by name.
bool fellBackToInvisibleDriver() {
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    const char* driver = SDL_GetCurrentVideoDriver();
    if ((asked && *asked) || !driver) return false;
    return std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy";
}

}  // namespace

SdlWindowBackend::SdlWindowBackend(ScreenInfo requested) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw windowError();
    if (fellBackToInvisibleDriver()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw windowError("only SDL's invisible video drivers are available");
    }
    window_ = SDL_CreateWindow("Sharkpack", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, requested.width,
                               requested.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_)
        sdl_ = SDL_CreateRenderer(window_, -1,
                                  SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    if (window_ && !sdl_) sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!sdl_) {
        const std::runtime_error error = windowError();
        close();
        throw error;
    }
    SDL_RendererInfo info;
    vsync_ = SDL_GetRendererInfo(sdl_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
    try {
        renderer_ = std::make_unique<SdlRenderer>(sdl_, true);
    } catch (...) {
        close();
        throw;
    }
    lastCounter_ = SDL_GetPerformanceCounter();
}

SdlWindowBackend::~SdlWindowBackend() { close(); }

void SdlWindowBackend::close() {
    renderer_.reset();  // its textures belong to the SDL renderer
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (window_) SDL_DestroyWindow(window_);
    sdl_ = nullptr;
    window_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Renderer* SdlWindowBackend::renderer() { return renderer_.get(); }

Vec2 SdlWindowBackend::drawableSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

ScreenInfo SdlWindowBackend::screen() const {
    const Vec2 size = drawableSize();
    float dpi = 0;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &dpi, nullptr, nullptr) != 0 || dpi <= 0)
        dpi = kDefaultDpi;
    return {static_cast<int>(size.x), static_cast<int>(size.y), dpi};
}

Vec2 SdlWindowBackend::toPixels(float x, float y) const {
    int w = 1, h = 1;
    SDL_GetWindowSize(window_, &w, &h);
    const Vec2 size = drawableSize();
    return {x * size.x / static_cast<float>(std::max(w, 1)), size.y - y * size.y / static_cast<float>(std::max(h, 1))};
}

int SdlWindowBackend::fingerFor(std::int64_t sdlFinger) {
    if (auto it = fingers_.find(sdlFinger); it != fingers_.end()) return it->second;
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

void SdlWindowBackend::pumpEvents(Host& host) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event, host);
}

void SdlWindowBackend::handle(const SDL_Event& event, Host& host) {
    Input& input = host.input();
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Touches also arrive as synthetic mouse events; the finger events below already carry them.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
        mouseHeld_ = event.type == SDL_MOUSEBUTTONDOWN;
        if (mouseHeld_)
            input.pointerDown(0, toPixels(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
        else
            input.pointerUp(0, toPixels(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseHeld_) break;
        input.pointerMove(0, toPixels(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        const Vec2 size = drawableSize();
        const Vec2 at{event.tfinger.x * size.x, (1 - event.tfinger.y) * size.y};
        const int id = fingerFor(event.tfinger.fingerId);
        if (event.type == SDL_FINGERDOWN) input.pointerDown(id, at);
        if (event.type == SDL_FINGERMOTION) input.pointerMove(id, at);
        if (event.type == SDL_FINGERUP) {
            input.pointerUp(id, at);
            fingers_.erase(event.tfinger.fingerId);
        }
        break;
    }
    case SDL_KEYDOWN:
        if (!event.key.repeat && (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK))
            input.pressBack();
        break;
    case SDL_WINDOWEVENT:
        handleWindowEvent(event, host);
        break;
    case SDL_QUIT:
        host.quit();
        break;
    default:
        break;
    }
}

void SdlWindowBackend::handleWindowEvent(const SDL_Event& event, Host& host) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
        cancelTouches(host);
        host.setFocus(false);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        host.setFocus(true);
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        minimized_ = true;
        host.setPaused(true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
        if (!minimized_) break;
        minimized_ = false;
        host.setPaused(false);
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        host.setScreen(screen());
        break;
    default:
        break;
    }
}

float SdlWindowBackend::nextFrameDelta() {
    const auto seconds = [&](std::uint64_t now) {
        return static_cast<float>(static_cast<double>(now - lastCounter_) /
                                  static_cast<double>(SDL_GetPerformanceFrequency()));
    };
    std::uint64_t now = SDL_GetPerformanceCounter();
    if (!vsync_ && seconds(now) < kFrameWithoutVsync) {
        SDL_Delay(static_cast<Uint32>((kFrameWithoutVsync - seconds(now)) * 1000));
        now = SDL_GetPerformanceCounter();
    }
    const float delta = std::clamp(seconds(now), 0.0f, kMaxFrameDelta);
    lastCounter_ = now;
    return delta;
}

}  // namespace host

/*
 * Reports as the screen the game area cut from a fixed window size, kept within the screen bounds,
 * and owns the renderer for offscreen pictures.
 */
#include "host/headless/HeadlessBackend.h"

#include "host/ScreenBounds.h"
#include "host/sdl/OffscreenRenderer.h"
#include "host/sdl/SdlRenderer.h"

namespace host {

HeadlessBackend::HeadlessBackend(ScreenInfo window, float frameStep) : window_(window), frameStep_(frameStep) {}

HeadlessBackend::~HeadlessBackend() = default;

ScreenInfo HeadlessBackend::screen() const {
    const PixelRect area = gameAreaIn(window_.width, window_.height);
    return withinScreenBounds({area.width, area.height, window_.dpi});
}

Renderer* HeadlessBackend::offscreenRenderer() {
    // Created at the first request with the whole window's size, then reused.
    if (!offscreen_) offscreen_ = std::make_unique<OffscreenRenderer>(window_);
    return offscreen_.get();
}

}  // namespace host

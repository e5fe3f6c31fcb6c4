#include "host/headless/HeadlessBackend.h"

#include "host/sdl/OffscreenRenderer.h"

namespace host {

HeadlessBackend::HeadlessBackend(ScreenInfo screen, float frameStep) : screen_(screen), frameStep_(frameStep) {}

HeadlessBackend::~HeadlessBackend() = default;

Renderer* HeadlessBackend::offscreenRenderer() {
    if (!offscreen_) offscreen_ = std::make_unique<OffscreenRenderer>(screen_);
    return offscreen_.get();
}

}  // namespace host

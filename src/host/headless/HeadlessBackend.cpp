#include "host/headless/HeadlessBackend.h"

#include "host/Renderer.h"

namespace host {

HeadlessBackend::HeadlessBackend(ScreenInfo screen, float frameStep) : screen_(screen), frameStep_(frameStep) {}

HeadlessBackend::~HeadlessBackend() = default;

Renderer* HeadlessBackend::offscreenRenderer() { return offscreen_.get(); }

}  // namespace host

#pragma once

#include <memory>

#include "host/Backend.h"

namespace host {

// No window: frames advance by a fixed step of simulated
// time and never sleep. Pictures are drawn offscreen only when asked for.
class HeadlessBackend : public Backend {
public:
    HeadlessBackend(ScreenInfo screen, float frameStep);
    ~HeadlessBackend() override;

    ScreenInfo screen() const override { return screen_; }
    Renderer* renderer() override { return nullptr; }
    Renderer* offscreenRenderer() override;
    void pumpEvents(Host&) override {}
    float nextFrameDelta() override { return frameStep_; }

private:
    ScreenInfo screen_;
    float frameStep_;
    std::unique_ptr<Renderer> offscreen_;
};

}  // namespace host

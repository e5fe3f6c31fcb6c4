#pragma once

#include <memory>

#include "host/Backend.h"

namespace host {

// No window: frames advance by a fixed step of simulated time and never sleep. The game gets the game area a
// window of the given size would give it (gameAreaIn), and pictures, drawn offscreen only when asked for, show
// the whole window: the frame between bars of the sea colour.
class HeadlessBackend : public Backend {
public:
    HeadlessBackend(ScreenInfo window, float frameStep);
    ~HeadlessBackend() override;

    ScreenInfo screen() const override;
    Renderer* renderer() override { return nullptr; }
    Renderer* offscreenRenderer() override;
    void pumpEvents(Host&) override {}
    float nextFrameDelta() override { return frameStep_; }

private:
    ScreenInfo window_;
    float frameStep_;
    std::unique_ptr<Renderer> offscreen_;
};

}  // namespace host

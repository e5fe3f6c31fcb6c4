#pragma once

namespace host {

// The two clocks. Game time is scaled by timeScale (0 freezes physics, fixed
// steps, game-time tweens and waits); real time is never scaled.
struct Time {
    static constexpr float fixedDeltaTime = 0.02f;
    // Most game time one frame may advance, so that a stall cannot spiral.
    static constexpr float maxGameDeltaPerFrame = 1.0f / 3.0f;

    double time = 0;          // game clock, seconds (inside a fixed step, the time that step reaches)
    double unscaledTime = 0;  // real-time clock, seconds
    float deltaTime = 0;      // game seconds of the current frame (fixedDeltaTime inside a fixed step)
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    long long frameCount = 0;
    bool inFixedStep = false;
};

}  // namespace host

#pragma once

#include <string>

namespace host {

class Scene;

// Draws a scene with its main camera. The SDL backend draws to a window or,
// headless, to an offscreen surface.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void render(Scene& scene) = 0;
    // Writes the last rendered frame as PNG; false (and a logged reason) on failure.
    virtual bool saveScreenshot(const std::string& path) = 0;
};

}  // namespace host

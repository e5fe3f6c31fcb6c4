#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "host/Math.h"
#include "host/Platform.h"
#include "host/Renderer.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace host {

class SdlRenderer;
bool boardLayerWanted();

// Draws without a display: SDL's software renderer, no video subsystem, so it runs headless and in tests.
// Frames take the host's screen size when they are drawn and are shown in a window-sized picture as a window
// shows them (fitted and centred between bars of the camera's background colour); screenshots hold that picture.
class OffscreenRenderer : public Renderer {
public:
    // Throws std::runtime_error when SDL cannot make a software renderer or no font can be found.
    explicit OffscreenRenderer(ScreenInfo window, bool boardLayer = boardLayerWanted());
    ~OffscreenRenderer() override;
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    void render(Scene& scene) override;
    bool saveScreenshot(const std::string& path) override;

    // A pixel of the last frame, origin bottom-left; transparent black outside it or before any frame.
    Color pixel(int x, int y) const;
    // The whole picture, as a screenshot holds it.
    const SDL_Surface& picture() const { return *surface_; }
    // The bytes of pictures held at the exact size they are drawn (within rasterBudget of the screen).
    std::size_t rasterBytes() const;

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<SdlRenderer> drawer_;
    bool drawn_ = false;
};

}  // namespace host

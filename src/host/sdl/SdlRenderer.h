#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "host/Math.h"
#include "host/Renderer.h"
#include "host/ScreenBounds.h"

struct SDL_Renderer;

namespace host {

// A rectangle of drawable pixels, origin top-left.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

// A frame scaled to fit the drawable with its aspect kept, centred.
PixelRect fitCentred(int frameWidth, int frameHeight, int drawableWidth, int drawableHeight);
// The area the game draws in: the whole drawable up to kWidestGameAspect, centred between bars beyond it.
PixelRect gameAreaIn(int drawableWidth, int drawableHeight);

// Draws scenes with an SDL renderer (see host/Render.h for the order). Each frame is drawn into a texture
// of the host's screen size, so that the last frame can be read back at any time for a screenshot; in a
// window that texture is then copied into the game area (fitCentred), between bars of the camera's background
// colour, and presented (with vsync when the renderer has it).
// Images, shapes and text lines are rasterized at the size they appear and cached, so a steady frame reads
// no files and makes no new textures; what goes unused for a few seconds is released.
class SdlRenderer : public Renderer {
public:
    // `renderer` is not owned and must outlive this. Installs the real font metrics for text layout;
    // throws std::runtime_error when no font can be found.
    SdlRenderer(SDL_Renderer* renderer, bool presentToWindow);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void render(Scene& scene) override;
    bool saveScreenshot(const std::string& path) override;

    // A pixel of the last frame, origin bottom-left; transparent black outside it or before any frame.
    Color pixel(int x, int y) const;
    // The bytes of pictures held at the exact size they are drawn (within rasterBudget of the screen).
    std::size_t rasterBytes() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace host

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

// Whether frames keep the board in a layer of its own (see BoardLayer.h): yes, unless the environment sets
// SHARKPACK_NO_BOARD_LAYER=1 (to measure the difference).
bool boardLayerWanted();

// Draws scenes with an SDL renderer (see host/Render.h for the order). Each frame is recorded as SDL commands,
// then drawn straight into its place on the output (fitCentred), between bars of the camera's background
// colour; a frame shown at another size than its own is drawn into a texture of its own first and copied
// scaled. In a window the output is then presented (with vsync when the renderer has it); a screenshot draws
// the recorded frame again into a texture and reads that.
// The world items below the camera's cachedLayerBelowOrder are kept in a layer texture, drawn again where they change.
// Images, shapes and text lines are rasterized at the size they appear and cached, so a steady frame reads
// no files and makes no new textures; what goes unused for a few seconds is released.
class SdlRenderer : public Renderer {
public:
    // `renderer` is not owned and must outlive this. Without `presentToWindow` the output is a surface that keeps
    // its picture (it is read back from there). Installs the real font metrics for text layout; throws
    // std::runtime_error when no font can be found.
    SdlRenderer(SDL_Renderer* renderer, bool presentToWindow, bool boardLayer = boardLayerWanted());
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

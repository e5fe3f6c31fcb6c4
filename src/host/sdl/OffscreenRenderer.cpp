/*
 * Draws scenes with SDL's software renderer into a surface in memory and saves that surface as a
 * PNG. The constructor makes the surface, the renderer on it and the drawer on that, and the
 * destructor releases them in reverse. Drawing and pixel queries pass to the drawer, while drawn_
 * notes that a frame was rendered, which saveScreenshot() checks before it writes the surface.
 */
#include "host/sdl/OffscreenRenderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <stdexcept>

#include "host/Platform.h"
#include "host/sdl/SdlRenderer.h"

namespace host {

OffscreenRenderer::OffscreenRenderer(ScreenInfo window, bool boardLayer) {
    // Frames are drawn onto this surface, the window, where they stay.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(window.width, 1), std::max(window.height, 1), 32,
                                              SDL_PIXELFORMAT_ARGB8888);
    sdl_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (!sdl_) {
        // Copied before the surface is freed, since a later SDL call may replace the error text.
        const std::string why = SDL_GetError();
        if (surface_) SDL_FreeSurface(surface_);
        throw std::runtime_error("cannot make an offscreen renderer: " + why);
    }
    try {
        drawer_ = std::make_unique<SdlRenderer>(sdl_, false, boardLayer);
    } catch (...) {
        // A constructor that throws gets no destructor call, so the raw handles are released here.
        SDL_DestroyRenderer(sdl_);
        SDL_FreeSurface(surface_);
        throw;
    }
}

OffscreenRenderer::~OffscreenRenderer() {
    drawer_.reset();  // its textures belong to the renderer
    SDL_DestroyRenderer(sdl_);
    SDL_FreeSurface(surface_);
}

void OffscreenRenderer::render(Scene& scene) {
    drawer_->render(scene);
    drawn_ = true;
}

bool OffscreenRenderer::saveScreenshot(const std::string& path) {
    if (!drawn_) return drawer_->saveScreenshot(path);  // which says that nothing has been drawn
    if (IMG_SavePNG(surface_, path.c_str()) == 0) return true;
    debuglog::warn("screenshot " + path + ": " + SDL_GetError());
    return false;
}

Color OffscreenRenderer::pixel(int x, int y) const { return drawer_->pixel(x, y); }

std::size_t OffscreenRenderer::rasterBytes() const { return drawer_->rasterBytes(); }

}  // namespace host

#include "host/sdl/OffscreenRenderer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <stdexcept>

#include "host/sdl/SdlRenderer.h"

namespace host {

OffscreenRenderer::OffscreenRenderer(ScreenInfo screen) {
    // Frames are drawn into a texture of their own; this surface only has to be the renderer's output.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(screen.width, 1), std::max(screen.height, 1), 32,
                                              SDL_PIXELFORMAT_ARGB8888);
    sdl_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (!sdl_) {
        const std::string why = SDL_GetError();
        if (surface_) SDL_FreeSurface(surface_);
        throw std::runtime_error("cannot make an offscreen renderer: " + why);
    }
    try {
        drawer_ = std::make_unique<SdlRenderer>(sdl_, false);
    } catch (...) {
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

void OffscreenRenderer::render(Scene& scene) { drawer_->render(scene); }

bool OffscreenRenderer::saveScreenshot(const std::string& path) { return drawer_->saveScreenshot(path); }

Color OffscreenRenderer::pixel(int x, int y) const { return drawer_->pixel(x, y); }

}  // namespace host

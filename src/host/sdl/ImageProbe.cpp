/*
 * Decodes an image asset without a renderer and reports its size and how much of it is visible.
 * Failures to read or decode come back as text in the probe, with loaded set only on success.
 */
#include "host/sdl/ImageProbe.h"

#include <SDL2/SDL.h>
#include <algorithm>
#include <SDL2/SDL_image.h>

#include "host/Assets.h"

namespace host::sdl {

namespace {

// Any alpha above 0 counts as covered: 25 such pixels in a 10 by 10 image give 0.25.
float opaqueShare(SDL_Surface* surface) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return 0;
    long covered = 0;
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are stepped by pitch, which may exceed four bytes per pixel times the width.
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) covered += row[x * 4 + 3] != 0;
    }
    const float share = static_cast<float>(covered) / static_cast<float>(std::max(1, rgba->w * rgba->h));
    SDL_FreeSurface(rgba);
    return share;
}

}  // namespace

ImageProbe probeImage(const std::string& assetRelativePath, int widthPixels) {
    ImageProbe probe;
    const std::string file = assetPath(assetRelativePath);
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw) {
        probe.error = "cannot read " + file;
        return probe;
    }
    const bool svg = file.size() >= 4 && file.compare(file.size() - 4, 4, ".svg") == 0;
    // An SVG is drawn at the requested width, its height following in proportion; other formats
    // ignore widthPixels. The 0 for IMG_Load_RW leaves closing the stream to the next line.
    SDL_Surface* surface = svg ? IMG_LoadSizedSVG_RW(rw, widthPixels, 0) : IMG_Load_RW(rw, 0);
    SDL_RWclose(rw);
    if (!surface) {
        probe.error = std::string("cannot decode: ") + IMG_GetError();
        return probe;
    }
    probe.loaded = true;
    probe.width = surface->w;
    probe.height = surface->h;
    probe.coverage = opaqueShare(surface);
    SDL_FreeSurface(surface);
    return probe;
}

}  // namespace host::sdl

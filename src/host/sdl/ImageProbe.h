#pragma once

#include <string>

namespace host::sdl {

// How an image asset rasterizes at `widthPixels` wide, as the renderer would draw it.
struct ImageProbe {
    bool loaded = false;
    int width = 0, height = 0;
    float coverage = 0;  // share of pixels that are not fully transparent
    std::string error;   // why it did not load
};

ImageProbe probeImage(const std::string& assetRelativePath, int widthPixels);

}  // namespace host::sdl

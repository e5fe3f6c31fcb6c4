/*
 * Chooses between accelerated and software frames from strings and a flag alone, without opening
 * anything. choosePresentPath() decides before a renderer exists, and softwareIsCheaper() judges
 * the GL name of one that is open. In both, a driver asked for by name settles the matter first.
 */
#include "host/sdl/PresentPath.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace host {

namespace {

constexpr std::string_view kSoftwareDriver = "software";
// What CPU rasterizers call themselves in GL_RENDERER (Mesa's llvmpipe and softpipe, its classic
// "Software Rasterizer", SwiftShader, Apple's software renderer), in lower case.
constexpr std::array<std::string_view, 4> kCpuRasterizers = {"llvmpipe", "softpipe", "software", "swiftshader"};

std::string lowered(std::string_view text) {
    std::string lower(text);
    // The unsigned char parameter keeps bytes above 127 from reaching std::tolower as negative
    // values, which is undefined.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

}  // namespace

PresentChoice choosePresentPath(std::string_view askedDriver, bool gpuDriverPresent) {
    if (!askedDriver.empty()) {
        const bool software = lowered(askedDriver) == kSoftwareDriver;
        return {software ? PresentPath::Software : PresentPath::Accelerated,
                "SDL_RENDER_DRIVER=" + std::string(askedDriver)};
    }
    if (!gpuDriverPresent) return {PresentPath::Software, "no GPU driver"};
    return {PresentPath::Accelerated, "a GPU driver is present"};
}

bool softwareIsCheaper(std::string_view askedDriver, std::string_view glRenderer) {
    if (!askedDriver.empty()) return false;
    // Searched as a substring, since the name may carry more text around it. An empty name
    // contains no entry, so a renderer that is not GL is kept.
    const std::string renderer = lowered(glRenderer);
    return std::any_of(kCpuRasterizers.begin(), kCpuRasterizers.end(),
                       [&](std::string_view name) { return renderer.find(name) != std::string::npos; });
}

}  // namespace host

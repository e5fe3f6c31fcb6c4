#pragma once

#include <string>
#include <string_view>

namespace host {

// How a frame reaches the window: through an accelerated renderer (a GL context and its driver), or drawn by
// SDL's software renderer into the window's own surface (X11 shared memory on Linux), with no GL context at all.
enum class PresentPath { Accelerated, Software };

struct PresentChoice {
    PresentPath path = PresentPath::Accelerated;
    std::string why;  // for the debug log
};

// The path to open the window with. `askedDriver` is SDL_RENDER_DRIVER from the environment (empty when unset),
// which always wins; without it, software when the machine has no GPU driver, since GL would then run on a
// CPU rasterizer that costs more memory and start-up than SDL's own software renderer.
PresentChoice choosePresentPath(std::string_view askedDriver, bool gpuDriverPresent);

// Once an accelerated renderer is open: whether to give it up for software frames because its GL renderer
// (`glRenderer`, GL_RENDERER; empty when it is not GL) is a CPU rasterizer after all, as under a virtual display
// on a machine with a GPU. A driver asked for by name is kept.
bool softwareIsCheaper(std::string_view askedDriver, std::string_view glRenderer);

}  // namespace host

#pragma once

#include "host/Platform.h"

namespace host {

class Host;
class Renderer;

// What the frame loop needs from a platform: a screen, a renderer, events
// and a frame clock (audio devices are chosen separately). SDL drives a real window; headless simulates time.
class Backend {
public:
    virtual ~Backend() = default;

    virtual ScreenInfo screen() const = 0;
    // The renderer, or none when this backend does not draw every frame.
    virtual Renderer* renderer() = 0;
    // A renderer for pictures on request (screenshots); may be created on first use.
    virtual Renderer* offscreenRenderer() = 0;
    // Feeds window and input events to the host (touches, back key, focus, quit).
    virtual void pumpEvents(Host& host) = 0;
    // Real seconds since the previous frame; headless returns its fixed step without sleeping.
    virtual float nextFrameDelta() = 0;
};

}  // namespace host

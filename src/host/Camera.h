#pragma once

#include <limits>

#include "host/Component.h"
#include "host/Math.h"

namespace host {

struct ScreenInfo;

// The orthographic camera. Its object's position is the centre of the view;
// the orthographic size is half the visible height in world units.
class Camera : public Component {
public:
    float orthographicSize = 5;
    Color backgroundColor{0, 0, 0, 1};
    // World items sorted below this order may be kept by the renderer in a cached layer while they stay the
    // same (the static board); by default none are.
    int cachedLayerBelowOrder = std::numeric_limits<int>::min();

    // Pixels with the origin at the bottom-left, the touch convention.
    Vec2 worldToScreen(Vec2 world) const;
    Vec2 screenToWorld(Vec2 pixels) const;
    // Half the visible width in world units.
    float halfWidth() const;
};

// Centre of an object in window pixels (origin bottom-left): through the
// camera for world objects and world-space canvases, directly for objects on
// a screen-space canvas, whose world units are pixels.
Vec2 screenPointOf(const GameObject& object);

}  // namespace host

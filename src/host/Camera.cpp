/*
 * Converts between world units and window pixels for a view centred on the camera's object.
 */
#include "host/Camera.h"

#include "host/Canvas.h"
#include "host/GameObject.h"
#include "host/Host.h"

namespace host {

float Camera::halfWidth() const {
    const ScreenInfo& s = host().screen();
    return orthographicSize * static_cast<float>(s.width) / static_cast<float>(s.height);
}

Vec2 Camera::worldToScreen(Vec2 world) const {
    const ScreenInfo& s = host().screen();
    const Vec3 centre = object().position();
    // With size 5 in an 800 by 400 window halfWidth is 10, so a point 5 units right of the centre
    // lands at x = 5 / 10 * 400 + 400 = 600.
    return {(world.x - centre.x) / halfWidth() * s.width * 0.5f + s.width * 0.5f,
            (world.y - centre.y) / orthographicSize * s.height * 0.5f + s.height * 0.5f};
}

// The inverse of worldToScreen: pixel 600 there gives back 5 units right.
Vec2 Camera::screenToWorld(Vec2 pixels) const {
    const ScreenInfo& s = host().screen();
    const Vec3 centre = object().position();
    return {(pixels.x - s.width * 0.5f) / (s.width * 0.5f) * halfWidth() + centre.x,
            (pixels.y - s.height * 0.5f) / (s.height * 0.5f) * orthographicSize + centre.y};
}

Vec2 screenPointOf(const GameObject& object) {
    const Canvas* canvas = Canvas::of(object);
    const Vec3 p = object.position();
    if (canvas && canvas->mode == Canvas::Mode::ScreenSpace) return {p.x, p.y};
    const Camera* camera = object.host().mainCamera();
    // Without a main camera the world position is returned unconverted.
    return camera ? camera->worldToScreen({p.x, p.y}) : Vec2{p.x, p.y};
}

}  // namespace host

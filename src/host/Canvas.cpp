/*
 * Fits screen-space canvases to the window by scaling from a reference resolution.
 */
#include "host/Canvas.h"

#include <cmath>

#include "host/GameObject.h"
#include "host/Host.h"

namespace host {

void Canvas::onAttached() {
    object().makeRect();
    layout(host().screen());
}

void Canvas::layout(const ScreenInfo& screen) {
    // The search starts at the parent, because of() looks at the object itself first and would
    // find this canvas. A canvas under another one is left as it is.
    if (mode != Mode::ScreenSpace || (object().parent() && of(*object().parent()))) return;
    const float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
    // Interpolated in log space, as canvas scalers do, so that width and height weigh alike.
    const float logScale = lerp(std::log2(w / referenceResolution.x), std::log2(h / referenceResolution.y),
                                matchWidthOrHeight);
    // With a window twice the reference width, half its height and a match of 0.5, the logs 1 and
    // -1 average to 0: scale 1, where a plain average gives 1.25.
    scaleFactor_ = std::exp2(logScale);
    GameObject& o = object();
    RectTransform& r = o.makeRect();
    r.anchorMin = r.anchorMax = r.pivot = {0.5f, 0.5f};
    r.sizeDelta = {w / scaleFactor_, h / scaleFactor_};
    o.setLocalPosition({w * 0.5f, h * 0.5f, 0});
    o.setLocalScale({scaleFactor_, scaleFactor_, 1});
}

const Canvas* Canvas::of(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent())
        if (auto* c = o->get<Canvas>()) return c;
    return nullptr;
}

void layoutCanvases(Scene& scene) {
    const ScreenInfo& screen = scene.host().screen();
    scene.forEachObject([&](GameObject& o) {
        if (auto* c = o.get<Canvas>()) c->layout(screen);
    });
}

}  // namespace host

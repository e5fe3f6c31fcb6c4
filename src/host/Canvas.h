#pragma once

#include "host/Component.h"
#include "host/Math.h"

namespace host {

class Scene;
struct ScreenInfo;

// Root of a UI tree. A screen-space canvas covers the window: its world
// units are pixels (origin bottom-left) and its scaler matches the reference
// resolution on width, so UI sizes are in reference pixels. A world-space
// canvas is an ordinary object whose box is sized in world units. A canvas
// inside another is laid out as part of it; with overrideSorting it draws as a
// layer of its own, sorted by its sortingOrder among the canvases of its pass.
class Canvas : public Component {
public:
    enum class Mode { ScreenSpace, WorldSpace };

    explicit Canvas(Mode m = Mode::ScreenSpace) : mode(m) {}

    const Mode mode;
    Vec2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0;  // 0 matches width, 1 height
    int sortingOrder = 0;
    bool overrideSorting = false;  // only for a canvas inside another

    // Fits a screen-space canvas to the screen; world-space and nested canvases are left alone.
    void layout(const ScreenInfo& screen);

    // The nearest canvas at or above an object, or none.
    static const Canvas* of(const GameObject& object);

protected:
    void onAttached() override;

private:
    float scaleFactor_ = 1;  // reference pixels to window pixels (1 for a world-space canvas)
};

// Re-fits every canvas of a scene, after the screen size changed.
void layoutCanvases(Scene& scene);

}  // namespace host

#pragma once

#include "host/Math.h"

namespace host {
class GameObject;
class SpriteRenderer;
}  // namespace host

namespace sharkpack {

// Screen scaling and colour helpers shared by the game's subsystems.
class Utilities {
public:
    static Utilities& getInstance();
    static void resetInstance();

    // Density assumed when the device reports none (or 0 dots per inch).
    static constexpr float kFallbackDpi = 160;

    // Dots per inch ÷ 160, fixed when the instance is created.
    float screenDensity = 1;

    // Pixels to points.
    float screenScale(float val) const { return val / screenDensity; }
    bool isSquatDevice() const;
    // Height / width below 1.7: a tablet or a wide window rather than a phone.
    static bool isSquatShape(int width, int height);
    // Sets the alpha of the object's sprite renderer (or of the renderer itself), keeping its colour.
    static void setAlpha(host::GameObject& gObj, float val);
    static void setAlpha(host::SpriteRenderer& rend, float val);

    Utilities();
};

}  // namespace sharkpack

#pragma once

#include "host/Component.h"
#include "host/Math.h"
#include "host/Sprite.h"

namespace sharkpack {

// Switches its object's picture (a sprite renderer's, else a UI image's) between the two themes, and shifts
// the object when the special picture sits differently. The object is laid out in its regular look.
class ThemeImageSwapper : public host::Behaviour {
public:
    host::SpriteRef regularSprite, halloweenSprite;  // either may be none: the object then turns transparent
    host::Vec2 halloweenShift;                        // added in the special theme, taken back in the regular
    host::Vec2 canvasSizeReg, canvasSizeSpecial;      // UI image sizes; a zero canvasSizeReg never resizes
    bool showingSpecialThemeImage = false;

    void Start() override { SwapImage(); }
    void SwapImage();
};

}  // namespace sharkpack

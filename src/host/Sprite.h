#pragma once

#include <memory>
#include <string>

#include "host/Math.h"

namespace host {

// A picture to draw: an image asset (SVG or PNG under assets/, rasterized at
// the size it is drawn) or, without one, a plain shape in the renderer's colour.
struct Sprite {
    enum class Shape { Rect, Circle };

    std::string image;  // path relative to the asset folder; empty draws `shape`
    Shape shape = Shape::Rect;
    Vec2 size{1, 1};  // world units at scale 1
    Vec2 pivot{0.5f, 0.5f};
};

using SpriteRef = std::shared_ptr<const Sprite>;

inline SpriteRef makeSprite(Sprite sprite) { return std::make_shared<const Sprite>(std::move(sprite)); }

}  // namespace host

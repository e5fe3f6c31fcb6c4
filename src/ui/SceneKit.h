#pragma once

#include <string>

#include "host/GameObject.h"
#include "host/Render.h"
#include "host/Scene.h"
#include "host/Sprite.h"

namespace ui {

// Draw order of the world pass, back to front.
namespace order {
constexpr int kBeach = 0;
constexpr int kBeachDecoration = 1;
constexpr int kWaves = 2;
constexpr int kCave = 3;
constexpr int kCoral = 4;
constexpr int kRope = 5;
constexpr int kPickup = 8;
constexpr int kRaft = 10;
constexpr int kShark = 20;
constexpr int kAim = 25;
constexpr int kEffects = 30;
constexpr int kHint = 40;
}  // namespace order

// Draw order of the screen canvases.
namespace canvasOrder {
constexpr int kHud = 10;
constexpr int kDialog = 20;
// Achievement banners: over a dialog's cover, which would dim them, and under the menu, which pauses them.
constexpr int kBanner = 25;
constexpr int kMenu = 30;
}  // namespace canvasOrder

// A picture of ours, assets/art/NAME.svg, drawn `size` world units (or canvas units) at scale 1.
host::SpriteRef art(const std::string& name, host::Vec2 size, host::Vec2 pivot = {0.5f, 0.5f});

// A world sprite object.
host::GameObject& spriteObject(host::Scene& scene, const std::string& name, host::GameObject* parent,
                               host::SpriteRef sprite, host::Color color, int sortingOrder, host::Vec3 at = {});
// Adds a sprite renderer to an object a template is building.
host::SpriteRenderer& addSprite(host::GameObject& o, host::SpriteRef sprite, host::Color color, int sortingOrder);

// A UI element anchored at `anchor` (a point of the parent's box), `size` canvas units, pivot at its centre.
host::GameObject& uiObject(host::Scene& scene, const std::string& name, host::GameObject& parent, host::Vec2 anchor,
                           host::Vec2 position, host::Vec2 size);
host::Text& uiText(host::Scene& scene, const std::string& name, host::GameObject& parent, host::Vec2 anchor,
                   host::Vec2 position, host::Vec2 size, float fontSize, host::Text::Align align);

}  // namespace ui

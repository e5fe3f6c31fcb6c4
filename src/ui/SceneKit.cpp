/*
 * Builds the sprites, world objects and UI elements that templates and screens are put together
 * from. The object helpers return a reference for the caller to go on with; spriteObject builds on
 * addSprite, and uiText on uiObject.
 */
#include "ui/SceneKit.h"

namespace ui {

host::SpriteRef art(const std::string& name, host::Vec2 size, host::Vec2 pivot) {
    host::Sprite s;
    s.image = "art/" + name + ".svg";
    s.size = size;
    s.pivot = pivot;
    return host::makeSprite(s);
}

host::SpriteRenderer& addSprite(host::GameObject& o, host::SpriteRef sprite, host::Color color, int sortingOrder) {
    auto& r = o.add<host::SpriteRenderer>();
    r.sprite = std::move(sprite);
    r.setColor(color);
    r.sortingOrder = sortingOrder;
    return r;
}

host::GameObject& spriteObject(host::Scene& scene, const std::string& name, host::GameObject* parent,
                               host::SpriteRef sprite, host::Color color, int sortingOrder, host::Vec3 at) {
    host::GameObject& o = scene.create(name, parent);
    o.setLocalPosition(at);
    addSprite(o, std::move(sprite), color, sortingOrder);
    return o;
}

host::GameObject& uiObject(host::Scene& scene, const std::string& name, host::GameObject& parent, host::Vec2 anchor,
                           host::Vec2 position, host::Vec2 size) {
    host::GameObject& o = scene.create(name, &parent);
    host::RectTransform& r = o.makeRect();
    // Equal anchors keep the box from stretching with its parent, so sizeDelta is its full size.
    // Anchor {0.5, 0}, position {0, 110} and size {400, 140} span 40 to 180 units above the
    // parent's foot.
    r.anchorMin = r.anchorMax = anchor;
    r.anchoredPosition = position;
    r.sizeDelta = size;
    return o;
}

host::Text& uiText(host::Scene& scene, const std::string& name, host::GameObject& parent, host::Vec2 anchor,
                   host::Vec2 position, host::Vec2 size, float fontSize, host::Text::Align align) {
    // The words and the colour are left to the caller.
    auto& text = uiObject(scene, name, parent, anchor, position, size).add<host::Text>();
    text.fontSize = fontSize;
    text.align = align;
    return text;
}

}  // namespace ui

#pragma once

// What gets drawn, and in which order.
//
// Draw order, back to front:
//   1. The world pass: every active SpriteRenderer and ParticleSystem, and every world-space canvas as
//      one unit, sorted by sortingOrder (a canvas uses Canvas::sortingOrder); equal orders keep tree order
//      (depth-first, parents before children).
//   2. Screen-space canvases, sorted by Canvas::sortingOrder, then tree order.
// Inside a canvas everything draws in tree order, so children draw over their parents; the sortingOrder of
// sprites under a canvas is not used, and a canvas nested in another is part of the outer one, unless it
// overrides sorting: then its subtree sorts as a canvas of its own in the outer one's pass. A disabled
// Canvas component hides its subtree.
//
// Masks: the first active SpriteMask in tree order is the scene's mask. Its area is the axis-aligned box
// around its sprite's rectangle on screen. A SpriteRenderer that is VisibleInsideMask draws clipped to that
// box (nothing at all while there is no mask); one that is VisibleOutsideMask draws everywhere but the box.
// UI input hits the same order from the front: the topmost raycast target under a touch takes it.
//
// Rect masks: the UI under an object with an enabled RectMask (not the object's own) draws clipped to the
// screen box around that object's rect, and to every rect mask above it; touches outside it do not hit it.

#include <array>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "host/Component.h"
#include "host/Math.h"
#include "host/Sprite.h"
#include "host/Text.h"

namespace host {

class Camera;
class Canvas;
class Scene;
struct ScreenInfo;

// A component with a colour that multiplies what it draws (tweens fade through it).
class Tinted : public Component {
public:
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }

private:
    Color color_;
};

// Draws a sprite at its object: sprite.size × the object's lossy scale, turned by its world rotation,
// placed so that sprite.pivot sits on the object's position.
class SpriteRenderer : public Tinted {
public:
    enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

    SpriteRef sprite;  // none draws nothing
    int sortingOrder = 0;
    bool flipX = false, flipY = false;
    MaskInteraction maskInteraction = MaskInteraction::None;
};

// Marks the area masked sprites are clipped to: its sprite's rectangle at the object (not drawn).
class SpriteMask : public Component {
public:
    SpriteRef sprite;
};

// Clips the UI drawn by the object's descendants to the object's rect (a scrolling list's window).
class RectMask : public Component {};

// A UI picture filling its object's rect: the sprite, or without one a rectangle of its colour.
class Image : public Tinted {
public:
    SpriteRef sprite;
    bool preserveAspect = false;  // fit the sprite inside the rect instead of stretching it
    bool raycastTarget = true;    // takes touches, so that what lies under it does not get them
};

// A UI label laid out in its object's rect. Sizes are in canvas units: reference pixels on a screen-space
// canvas, world units on a world-space one; the renderer rasterizes at the size it appears on screen.
class Text : public Tinted {
public:
    enum class Align {
        UpperLeft, UpperCenter, UpperRight,
        MiddleLeft, MiddleCenter, MiddleRight,
        LowerLeft, LowerCenter, LowerRight,
    };

    std::string text;
    float fontSize = 36;
    Align align = Align::MiddleCenter;
    bool bold = false;
    // Shrinks the font, down to minSize at most, until the wrapped text fits the rect; it never grows
    // above fontSize or maxSize.
    bool autoSize = false;
    float minSize = 0;
    float maxSize = std::numeric_limits<float>::max();
    // A rim of outlineColor round every glyph, outlineWidth canvas units thick (0: none), so that the text
    // reads on a background of any colour. It fades with the text's own alpha.
    Color outlineColor{0, 0, 0, 1};
    float outlineWidth = 0;

    // Width of the text on one line (only newlines break it) at fontSize.
    float preferredWidth() const;
    // Height of the text wrapped to the rect's width at fontSize.
    // The lines as drawn: wrapped to the rect's width at the fitted size. Cached until something changes.
    const TextLayout& layout() const;
    // Where a run `width` wide on line `line` of layout() is drawn, in the object's local units: its left end
    // (x) and its baseline (y), as the alignment places the lines in the rect.
    Vec2 lineOrigin(size_t line, float width) const;
    // The box the glyphs cover (from their ink's reach, across their lines' widths), in local units; an empty
    // box at the rect's centre without text.
    struct Box {
        Vec2 min, max;
    };
    Box inkBox() const;

private:
    const MeasuredText& measured() const;

    mutable MeasuredText measured_;
    mutable int measuredGeneration_ = -1;
    mutable TextLayout layout_;
    mutable bool layoutValid_ = false;
    mutable Vec2 layoutBox_;
    mutable float layoutSizes_[3] = {};  // fontSize, minSize, maxSize the layout was made with
    mutable bool layoutAutoSize_ = false;
};

// A clickable UI element: its listeners run, in the order added, when a touch that began inside its rect
// ends inside it. Pressed, it tints the Image and Text of its object with pressedTint.
class Button : public Component {
public:
    bool interactable = true;
    Color pressedTint{0.78f, 0.78f, 0.78f, 1};

    void addListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    // Runs the listeners now, as a completed click does.
    void click();

    // Held by a touch that is still inside it; set by the UI input dispatch.
    bool pressed() const { return pressed_; }
    void setPressed(bool pressed) { pressed_ = pressed; }
    // The tint of the object's graphic (its Image, else its Text), so that a button fades with it.
    Color color() const;
    void setColor(Color color);

private:
    std::vector<std::function<void()>> listeners_;
    bool pressed_ = false;
};

// How a pass's units map to window pixels (origin bottom-left): through the camera for the world and
// world-space canvases, one to one for screen-space canvases.
struct ScreenMapping {
    Vec2 centre;  // the point at the middle of the window
    float pixelsPerUnit = 1;
    Vec2 screenSize;

    Vec2 toPixels(Vec2 point) const { return (point - centre) * pixelsPerUnit + screenSize * 0.5f; }

    static ScreenMapping forCamera(const Camera& camera);
    static ScreenMapping forScreenCanvas(const ScreenInfo& screen);
};

// Corners of a box on screen, counter-clockwise from the lower-left in the object's own frame.
using Quad = std::array<Vec2, 4>;

// The box [min, max], in the object's local units before scale, in window pixels: scaled by the lossy
// scale, turned by the world rotation, placed at the world position.
Quad screenQuad(const GameObject& object, Vec2 min, Vec2 max, const ScreenMapping& mapping);
// The object's rect (rectMin() to rectMin() + rectSize()) in window pixels.
Quad screenRect(const GameObject& object, const ScreenMapping& mapping);
bool quadContains(const Quad& quad, Vec2 point);

// One thing to draw, or a button to hit-test.
struct DrawItem {
    enum class Kind { Sprite, Particles, Image, Text, Button };

    Kind kind;
    const Component* component;
    bool onScreenCanvas;  // its units are window pixels rather than world units
    const RectMask* clip = nullptr;  // the nearest rect mask above it, if any
    int order = 0;  // the sorting order its pass sorts it by (its canvas's, inside a canvas)
};

// A box on screen in window pixels (origin bottom-left); empty when max is not above min on both axes.
struct PixelBox {
    Vec2 min, max;
    bool contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
};

// Where an item may draw and take touches: the intersection of its rect masks' boxes; none when unclipped.
std::optional<PixelBox> clipBox(const DrawItem& item, const ScreenMapping& mapping);

// The scene's drawables in draw order, rebuilt each frame into reused storage.
class DrawList {
public:
    void build(const Scene& scene);

    const std::vector<DrawItem>& items() const { return items_; }
    // The scene's mask: the first active SpriteMask in tree order, if any.
    const SpriteMask* mask() const { return mask_; }

private:
    // A run of items that sorts as one: a single world drawable or a whole canvas.
    struct Group {
        int order;
        size_t first, count;
    };

    // A canvas inside another that draws as a layer of its own, and the mask it sits in.
    struct Layer {
        const GameObject* object;
        const RectMask* clip;
    };
    void visit(const GameObject& object);
    void visitCanvas(const GameObject& object, const Canvas& canvas, bool screenCanvas, const RectMask* clip);
    void visitInCanvas(const GameObject& object, bool screenCanvas, const RectMask* clip, std::vector<Layer>& layers);
    void addComponents(const GameObject& object, bool inCanvas, bool screenCanvas, const RectMask* clip);

    std::vector<DrawItem> items_;
    std::vector<DrawItem> collected_;
    std::vector<Group> worldGroups_;
    std::vector<Group> screenGroups_;
    const SpriteMask* mask_ = nullptr;
};

}  // namespace host

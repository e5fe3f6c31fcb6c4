/*
 * Lays out UI text, maps boxes to window pixels and turns a scene's object tree into one
 * back-to-front list of items. DrawList::build walks down from the roots: visit covers objects
 * outside canvases, visitCanvas and visitInCanvas those inside, and both append to collected_
 * through addComponents. Groups mark runs of collected_; they are sorted, then copied out into
 * items_. An item inside a canvas carries its nearest rect mask, from which clipBox works out the
 * pixel area. Items point at scene components, so the list must be rebuilt once any of those are
 * freed.
 */
#include "host/Render.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "host/Camera.h"
#include "host/Canvas.h"
#include "host/GameObject.h"
#include "host/Host.h"
#include "host/Particles.h"
#include "host/Scene.h"

namespace host {

namespace {
constexpr float kInfinity = std::numeric_limits<float>::infinity();
}  // namespace

// --- Text ---

const MeasuredText& Text::measured() const {
    // The text is measured again only when the font metrics, the weight or the string changed.
    // layout() compares none of these three itself, so clearing layoutValid_ here is what makes it
    // wrap the new text.
    if (measuredGeneration_ != textMetricsGeneration() || measured_.bold() != bold || measured_.text() != text) {
        measured_.measure(text, bold);
        measuredGeneration_ = textMetricsGeneration();
        layoutValid_ = false;
    }
    return measured_;
}

float Text::preferredWidth() const { return measured().unwrappedWidth(fontSize); }

const TextLayout& Text::layout() const {
    // This call must come before layoutValid_ is read, because it may clear that flag.
    const MeasuredText& m = measured();
    const Vec2 box = object().rectSize();
    const bool same = layoutValid_ && box == layoutBox_ && layoutAutoSize_ == autoSize &&
                      layoutSizes_[0] == fontSize && layoutSizes_[1] == minSize && layoutSizes_[2] == maxSize;
    if (!same) {
        // Auto-sizing searches from minSize up to the lower of fontSize and maxSize: with 36 and
        // 24 the limit is 24. Without autoSize both limits are ignored and fontSize is used as it
        // is.
        const float size = autoSize ? m.fitFontSize(box, minSize, std::min(fontSize, maxSize)) : fontSize;
        m.wrapInto(size, box.x, layout_);
        layoutValid_ = true;
        layoutBox_ = box;
        layoutAutoSize_ = autoSize;
        layoutSizes_[0] = fontSize;
        layoutSizes_[1] = minSize;
        layoutSizes_[2] = maxSize;
    }
    return layout_;
}

Vec2 Text::lineOrigin(size_t line, float width) const {
    const TextLayout& l = layout();
    const Vec2 min = object().rectMin(), size = object().rectSize();
    // Relies on Align listing three columns per row, top row first. LowerCenter is 7, so column is
    // 7 % 3 = 1 (centre) and row is 7 / 3 = 2 (bottom).
    const int column = static_cast<int>(align) % 3, row = static_cast<int>(align) / 3;
    const float boxTop = min.y + size.y;
    // The top edge of the whole block of lines, with y growing upwards. In a rect from 0 to 100
    // with a block 40 high it is 100, 70 or 40 for the upper, middle and lower rows. A block
    // taller than the rect spills over evenly when in the middle row.
    const float top = row == 0 ? boxTop : row == 1 ? boxTop - (size.y - l.height()) / 2 : min.y + l.height();
    const float x = column == 0 ? min.x : column == 1 ? min.x + (size.x - width) / 2 : min.x + size.x - width;
    return {x, top - static_cast<float>(line) * l.lineHeight - textMetrics().baseline() * l.fontSize};
}

Text::Box Text::inkBox() const {
    const TextLayout& l = layout();
    // Starts inside out, so the first line with ink sets all four sides; if no line has any, it
    // stays inside out and the test after the loop catches that.
    Box box{{kInfinity, kInfinity}, {-kInfinity, -kInfinity}};
    for (size_t i = 0; i < l.lines.size(); ++i) {
        const InkExtent reach = textMetrics().ink(l.lines[i].text, bold);
        if (reach.top <= reach.bottom) continue;
        const Vec2 origin = lineOrigin(i, l.lines[i].width);
        // The ink's reach is measured per unit of font size from the baseline, hence the
        // multiplication before it is added to the origin.
        box.min = {std::min(box.min.x, origin.x), std::min(box.min.y, origin.y + reach.bottom * l.fontSize)};
        box.max = {std::max(box.max.x, origin.x + l.lines[i].width), std::max(box.max.y, origin.y + reach.top * l.fontSize)};
    }
    if (box.min.x > box.max.x) {
        const Vec2 centre = object().rectMin() + object().rectSize() * 0.5f;
        return {centre, centre};
    }
    return box;
}

// --- Button ---

void Button::click() {
    const auto listeners = listeners_;  // a listener may add or remove listeners
    // Running the copy means that a listener added during this click waits for the next one, and
    // one removed during it still runs. interactable is not checked here.
    for (const auto& listener : listeners) listener();
}

namespace {
Tinted* graphicOf(const GameObject& object) {
    // The Image wins when an object has both, so fading a button through setColor leaves its Text
    // as it was.
    if (auto* image = object.get<Image>()) return image;
    return object.get<Text>();
}
}  // namespace

Color Button::color() const {
    const Tinted* graphic = graphicOf(object());
    return graphic ? graphic->color() : Color{};
}

void Button::setColor(Color color) {
    if (Tinted* graphic = graphicOf(object())) graphic->setColor(color);
}

// --- Geometry ---

ScreenMapping ScreenMapping::forCamera(const Camera& camera) {
    const ScreenInfo& screen = camera.host().screen();
    const Vec3 centre = camera.object().position();
    const Vec2 size{static_cast<float>(screen.width), static_cast<float>(screen.height)};
    // orthographicSize is half the visible height in world units: 5 on a window 720 pixels high
    // gives 720 / 10 = 72 pixels per unit. The width plays no part in the scale.
    return {{centre.x, centre.y}, size.y / (2 * camera.orthographicSize), size};
}

ScreenMapping ScreenMapping::forScreenCanvas(const ScreenInfo& screen) {
    const Vec2 size{static_cast<float>(screen.width), static_cast<float>(screen.height)};
    // With the centre at half the size and a scale of 1, toPixels subtracts and adds the same
    // offset, so points come out unchanged.
    return {size * 0.5f, 1, size};
}

Quad screenQuad(const GameObject& object, Vec2 min, Vec2 max, const ScreenMapping& mapping) {
    const Vec3 position = object.position();
    const Vec3 scale = object.lossyScale();
    const float radians = object.rotation() * kDegToRad;
    const float c = std::cos(radians), s = std::sin(radians);
    const auto corner = [&](float x, float y) {
        // Scaling comes before turning, so an uneven scale stretches the box along its own axes
        // and not along the screen's.
        const Vec2 v{x * scale.x, y * scale.y};
        return mapping.toPixels({position.x + v.x * c - v.y * s, position.y + v.x * s + v.y * c});
    };
    return {corner(min.x, min.y), corner(max.x, min.y), corner(max.x, max.y), corner(min.x, max.y)};
}

Quad screenRect(const GameObject& object, const ScreenMapping& mapping) {
    const Vec2 min = object.rectMin();
    return screenQuad(object, min, min + object.rectSize(), mapping);
}

// The point is inside when it lies on the same side of all four edges, whichever way round the
// corners run, so a box mirrored by a negative scale still works. A point exactly on an edge gives
// a cross product of 0 and counts as inside.
bool quadContains(const Quad& quad, Vec2 point) {
    bool anyPositive = false, anyNegative = false;
    for (size_t i = 0; i < quad.size(); ++i) {
        const Vec2 a = quad[i], b = quad[(i + 1) % quad.size()];
        const float cross = (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
        anyPositive |= cross > 0;
        anyNegative |= cross < 0;
    }
    return !(anyPositive && anyNegative);
}

// --- Rect masks ---

namespace {

// The rect mask an object's children are clipped by: its own when it has an enabled one, else the one it is in.
const RectMask* childClip(const GameObject& object, const RectMask* clip) {
    const RectMask* own = object.get<RectMask>();
    return own && own->enabled() ? own : clip;
}

// For a turned quad this box is larger than the quad itself, so a rotated mask clips to its bounds
// and not to its slanted edges.
PixelBox boxAround(const Quad& quad) {
    PixelBox box{quad[0], quad[0]};
    for (const Vec2& p : quad) {
        box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y)};
        box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y)};
    }
    return box;
}

}  // namespace

std::optional<PixelBox> clipBox(const DrawItem& item, const ScreenMapping& mapping) {
    // No value means unclipped, which differs from an empty box, where nothing may draw.
    if (!item.clip) return std::nullopt;
    PixelBox box = boxAround(screenRect(item.clip->object(), mapping));
    for (const GameObject* o = item.clip->object().parent(); o && !o->get<Canvas>(); o = o->parent()) {
        const RectMask* outer = o->get<RectMask>();
        if (!outer || !outer->enabled()) continue;
        const PixelBox more = boxAround(screenRect(*o, mapping));
        // Keeps the overlap: x from 0 to 100 with 50 to 150 leaves 50 to 100. Boxes that do not
        // meet leave max below min, and contains() then rejects every point.
        box.min = {std::max(box.min.x, more.min.x), std::max(box.min.y, more.min.y)};
        box.max = {std::min(box.max.x, more.max.x), std::min(box.max.y, more.max.y)};
    }
    return box;
}

// --- Draw order ---

void DrawList::build(const Scene& scene) {
    items_.clear();
    collected_.clear();
    worldGroups_.clear();
    screenGroups_.clear();
    mask_ = nullptr;
    for (const GameObject* root : scene.roots()) visit(*root);

    // `first` grows with tree order, so it breaks ties between equal orders.
    const auto byOrder = [](const Group& a, const Group& b) {
        return a.order != b.order ? a.order < b.order : a.first < b.first;
    };
    std::sort(worldGroups_.begin(), worldGroups_.end(), byOrder);
    std::sort(screenGroups_.begin(), screenGroups_.end(), byOrder);
    // World groups are copied first, so screen canvases end up in front whatever their order. A
    // canvas of order 5 holding items 0 to 2 and a sprite of order 1 at item 3 come out as 3, 0,
    // 1, 2.
    for (const auto* groups : {&worldGroups_, &screenGroups_})
        for (const Group& g : *groups)
            for (size_t i = g.first; i < g.first + g.count; ++i) {
                items_.push_back(collected_[i]);
                items_.back().order = g.order;
            }
}

void DrawList::visit(const GameObject& object) {
    if (!object.alive() || !object.activeSelf()) return;
    if (const Canvas* canvas = object.get<Canvas>()) {
        if (canvas->enabled()) visitCanvas(object, *canvas, canvas->mode == Canvas::Mode::ScreenSpace, nullptr);
        return;
    }
    addComponents(object, false, false, nullptr);
    for (const GameObject* child : object.children()) visit(*child);
}

// One sorted group; the layers found inside it (canvases that override sorting) follow as groups of their own,
// clipped by the masks they sit in.
void DrawList::visitCanvas(const GameObject& object, const Canvas& canvas, bool screenCanvas, const RectMask* clip) {
    Group group{canvas.sortingOrder, collected_.size(), 0};
    std::vector<Layer> layers;
    // The canvas object's own components take the clip passed in, since a mask clips only what is
    // below its object; childClip applies the object's own mask to the children.
    addComponents(object, true, screenCanvas, clip);
    for (const GameObject* child : object.children())
        visitInCanvas(*child, screenCanvas, childClip(object, clip), layers);
    group.count = collected_.size() - group.first;
    (screenCanvas ? screenGroups_ : worldGroups_).push_back(group);
    // Layers wait until the outer group is closed, because their items would otherwise fall within
    // its range in collected_. Starting later also puts them in front of the outer canvas at equal
    // order. They inherit screenCanvas, so a nested canvas's own mode is not read.
    for (const Layer& layer : layers)
        visitCanvas(*layer.object, *layer.object->get<Canvas>(), screenCanvas, layer.clip);
}

void DrawList::visitInCanvas(const GameObject& object, bool screenCanvas, const RectMask* clip,
                             std::vector<Layer>& layers) {
    if (!object.alive() || !object.activeSelf()) return;
    if (const Canvas* canvas = object.get<Canvas>(); canvas && canvas->overrideSorting) {
        // The clip is stored with the object because the layer is visited only after this walk has
        // ended.
        if (canvas->enabled()) layers.push_back({&object, clip});
        return;
    }
    addComponents(object, true, screenCanvas, clip);
    for (const GameObject* child : object.children())
        visitInCanvas(*child, screenCanvas, childClip(object, clip), layers);
}

void DrawList::addComponents(const GameObject& object, bool inCanvas, bool screenCanvas, const RectMask* clip) {
    const auto add = [&](DrawItem::Kind kind, const Component* c, int sortingOrder) {
        // Outside a canvas each item is a group of its own, pushed first so that collected_.size()
        // is the index the item is about to get. Inside one, visitCanvas makes the group and
        // sortingOrder is dropped.
        if (!inCanvas) worldGroups_.push_back({sortingOrder, collected_.size(), 1});
        collected_.push_back({kind, c, screenCanvas, clip});
    };
    for (const auto& owned : object.components()) {
        const Component* c = owned.get();
        if (!c->alive() || !c->enabled()) continue;
        if (auto* sprite = dynamic_cast<const SpriteRenderer*>(c)) {
            add(DrawItem::Kind::Sprite, c, sprite->sortingOrder);
        } else if (auto* particles = dynamic_cast<const ParticleSystem*>(c)) {
            add(DrawItem::Kind::Particles, c, particles->sortingOrder);
        } else if (auto* mask = dynamic_cast<const SpriteMask*>(c)) {
            // Masks only set mask_ and add no item. Later ones are ignored, as are those in
            // subtrees the walk skips.
            if (!mask_) mask_ = mask;
        } else if (inCanvas) {
            if (dynamic_cast<const Image*>(c))
                add(DrawItem::Kind::Image, c, 0);
            else if (dynamic_cast<const Text*>(c))
                add(DrawItem::Kind::Text, c, 0);
            else if (dynamic_cast<const Button*>(c))
                add(DrawItem::Kind::Button, c, 0);
        }
    }
}

}  // namespace host

/*
 * Turns touches into button presses and clicks. dispatch drops presses that belong to another
 * scene or to a finger no longer touching, then passes a starting touch to began, which hit-tests
 * the draw list and records a press, and later phases to follow, which looks only at the button
 * already held. Clicks are queued meanwhile and fired at the end. Presses outlast the call, so a
 * button stays bound to its finger from frame to frame.
 */
#include "host/UiInput.h"

#include <optional>
#include <vector>

#include "host/Camera.h"
#include "host/Canvas.h"
#include "host/Host.h"
#include "host/Render.h"

namespace host {

namespace {

bool usable(const Button* button) { return button && button->interactable && button->activeAndEnabled(); }

// Window pixels of an item's units; none for world-space UI while there is no camera.
std::optional<ScreenMapping> mappingFor(bool onScreenCanvas, const Host& host, const Camera* camera) {
    if (onScreenCanvas) return ScreenMapping::forScreenCanvas(host.screen());
    if (camera) return ScreenMapping::forCamera(*camera);
    return std::nullopt;
}

// Tests the object's own quad only; unlike in hitTest, clip boxes and elements drawn above it do
// not count.
bool inside(const GameObject& object, bool onScreenCanvas, Vec2 point) {
    const Host& host = object.host();
    const auto mapping = mappingFor(onScreenCanvas, host, host.mainCamera());
    return mapping && quadContains(screenRect(object, *mapping), point);
}

bool takesTouches(const DrawItem& item) {
    if (item.kind == DrawItem::Kind::Button) return true;
    return item.kind == DrawItem::Kind::Image && static_cast<const Image*>(item.component)->raycastTarget;
}

// The topmost UI element that takes touches under the point.
const DrawItem* hitTest(const DrawList& list, Vec2 point, const Host& host) {
    const Camera* camera = host.mainCamera();
    const auto& items = list.items();
    // Later items are drawn over earlier ones, so the first match from the back is the topmost.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (!takesTouches(*it)) continue;
        const auto mapping = mappingFor(it->onScreenCanvas, host, camera);
        if (!mapping) continue;
        const std::optional<PixelBox> clip = clipBox(*it, *mapping);
        if (clip && !clip->contains(point)) continue;
        if (quadContains(screenRect(it->component->object(), *mapping), point)) return &*it;
    }
    return nullptr;
}

// The button a hit belongs to: on the object hit or the nearest ancestor up to its canvas.
Button* buttonOf(const GameObject& hit) {
    for (const GameObject* o = &hit; o; o = o->parent()) {
        // A disabled button is passed over and the climb goes on, while an enabled one that is not
        // interactable is returned and ends it, so began then presses nothing rather than a button
        // further up.
        if (auto* button = o->get<Button>(); button && button->enabled()) return button;
        // Checked after the button, so one on the canvas object itself still counts.
        if (o->get<Canvas>()) break;
    }
    return nullptr;
}

bool onScreenCanvas(const Button& button) {
    const Canvas* canvas = Canvas::of(button.object());
    return canvas && canvas->mode == Canvas::Mode::ScreenSpace;
}

}  // namespace

UiInput::Press* UiInput::pressOf(int fingerId) {
    for (auto& p : presses_)
        if (p.fingerId == fingerId) return &p;
    return nullptr;
}

void UiInput::releaseAll() {
    for (auto& p : presses_)
        if (p.button) p.button->setPressed(false);
    presses_.clear();
}

void UiInput::began(Scene& scene, const Touch& touch, bool& listBuilt) {
    std::erase_if(presses_, [&](const Press& p) { return p.fingerId == touch.fingerId; });
    // Built at the first new touch of a dispatch and shared by the others.
    if (!listBuilt) {
        drawList_.build(scene);
        listBuilt = true;
    }
    const DrawItem* hit = hitTest(drawList_, touch.position, scene.host());
    if (!hit) return;
    Button* button = buttonOf(hit->component->object());
    if (!usable(button)) button = nullptr;
    presses_.push_back({touch.fingerId, button});
    if (button) button->setPressed(true);
}

void UiInput::follow(const Touch& touch) {
    Press* press = pressOf(touch.fingerId);
    Button* button = press ? press->button.get() : nullptr;
    if (!button) return;
    // Sliding off shows the button released and sliding back presses it again, since the press
    // keeps it until the touch ends.
    const bool over = usable(button) && inside(button->object(), onScreenCanvas(*button), touch.position);
    const bool ended = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    button->setPressed(over && !ended);
    // A canceled touch releases the button without a click.
    if (over && touch.phase == TouchPhase::Ended) clicks_.emplace_back(button);
    if (ended) press->button = nullptr;
}

void UiInput::dispatch(Scene& scene) {
    const Input& input = scene.host().input();
    if (scene_ != &scene) {
        releaseAll();
        scene_ = &scene;
    }
    std::erase_if(presses_, [&](const Press& p) { return !input.touch(p.fingerId); });

    bool listBuilt = false;
    clicks_.clear();
    for (const Touch& touch : input.touches()) {
        if (touch.phase == TouchPhase::Began)
            began(scene, touch, listBuilt);
        else
            follow(touch);
    }
    // Listeners run after every touch is routed: they may change the UI the routing looks at.
    for (auto& click : clicks_)
        if (Button* button = click.get()) button->click();
    clicks_.clear();
}

}  // namespace host

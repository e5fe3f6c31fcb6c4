#include "host/UiInput.h"

#include <optional>
#include <vector>

#include "host/Camera.h"
#include "host/Canvas.h"
#include "host/Host.h"
#include "host/Render.h"

namespace host {

namespace {

// A touch that began on the UI, and the button it holds, if any.
struct Press {
    int fingerId;
    Ref<Button> button;
};

struct State {
    const Host* host = nullptr;
    const Scene* scene = nullptr;
    std::vector<Press> presses;
    DrawList drawList;
    std::vector<Ref<Button>> clicks;
};

State& state() {
    static State s;
    return s;
}

bool usable(const Button* button) { return button && button->interactable && button->activeAndEnabled(); }

// Window pixels of an item's units; none for world-space UI while there is no camera.
std::optional<ScreenMapping> mappingFor(bool onScreenCanvas, const Host& host, const Camera* camera) {
    if (onScreenCanvas) return ScreenMapping::forScreenCanvas(host.screen());
    if (camera) return ScreenMapping::forCamera(*camera);
    return std::nullopt;
}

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
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (!takesTouches(*it)) continue;
        const auto mapping = mappingFor(it->onScreenCanvas, host, camera);
        if (mapping && quadContains(screenRect(it->component->object(), *mapping), point)) return &*it;
    }
    return nullptr;
}

// The button a hit belongs to: on the object hit or the nearest ancestor up to its canvas.
Button* buttonOf(const GameObject& hit) {
    for (const GameObject* o = &hit; o; o = o->parent()) {
        if (auto* button = o->get<Button>(); button && button->enabled()) return button;
        if (o->get<Canvas>()) break;
    }
    return nullptr;
}

bool onScreenCanvas(const Button& button) {
    const Canvas* canvas = Canvas::of(button.object());
    return canvas && canvas->mode == Canvas::Mode::ScreenSpace;
}

Press* pressOf(State& s, int fingerId) {
    for (auto& p : s.presses)
        if (p.fingerId == fingerId) return &p;
    return nullptr;
}

void releaseAll(State& s) {
    for (auto& p : s.presses)
        if (p.button) p.button->setPressed(false);
    s.presses.clear();
}

void began(State& s, Scene& scene, const Touch& touch, bool& listBuilt) {
    std::erase_if(s.presses, [&](const Press& p) { return p.fingerId == touch.fingerId; });
    if (!listBuilt) {
        s.drawList.build(scene);
        listBuilt = true;
    }
    const DrawItem* hit = hitTest(s.drawList, touch.position, scene.host());
    if (!hit) return;
    Button* button = buttonOf(hit->component->object());
    if (!usable(button)) button = nullptr;
    s.presses.push_back({touch.fingerId, button});
    if (button) button->setPressed(true);
}

void follow(State& s, const Touch& touch) {
    Press* press = pressOf(s, touch.fingerId);
    Button* button = press ? press->button.get() : nullptr;
    if (!button) return;
    const bool over = usable(button) && inside(button->object(), onScreenCanvas(*button), touch.position);
    const bool ended = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    button->setPressed(over && !ended);
    if (over && touch.phase == TouchPhase::Ended) s.clicks.emplace_back(button);
    if (ended) press->button = nullptr;
}

}  // namespace

void dispatchUiInput(Scene& scene) {
    State& s = state();
    const Input& input = scene.host().input();
    if (s.host != &scene.host() || s.scene != &scene) {
        releaseAll(s);
        s.host = &scene.host();
        s.scene = &scene;
    }
    std::erase_if(s.presses, [&](const Press& p) { return !input.touch(p.fingerId); });

    bool listBuilt = false;
    s.clicks.clear();
    for (const Touch& touch : input.touches()) {
        if (touch.phase == TouchPhase::Began)
            began(s, scene, touch, listBuilt);
        else
            follow(s, touch);
    }
    // Listeners run after every touch is routed: they may change the UI the routing looks at.
    for (auto& click : s.clicks)
        if (Button* button = click.get()) button->click();
    s.clicks.clear();
}

bool uiCapturedTouch(int fingerId) {
    State& s = state();
    if (!Host::exists() || s.host != &Host::current()) return false;
    return pressOf(s, fingerId) != nullptr;
}

}  // namespace host

#include <string>
#include <vector>

#include "host/Camera.h"
#include "host/Canvas.h"
#include "host/Render.h"
#include "support/HostFixture.h"

namespace {

using host::Button;
using host::Canvas;
using host::GameObject;
using host::Vec2;

// A 540 × 960 screen: a screen-space canvas scales its 1080-wide reference by 0.5; the camera shows
// 96 pixels per world unit with the world origin at the centre.
class UiInputTest : public testing_support::HostTest {
protected:
    static constexpr Vec2 kCentre{270, 480};
    std::vector<std::string> journal;

    void SetUp() override {
        load([](host::Scene& s) {
            GameObject& camera = s.create("Main Camera");
            camera.setTag("MainCamera");
            camera.add<host::Camera>();
        });
    }

    host::Scene& scene() { return *host->scene(); }

    GameObject& canvas(Canvas::Mode mode = Canvas::Mode::ScreenSpace, int order = 0) {
        GameObject& o = scene().create("canvas");
        o.add<Canvas>(mode).sortingOrder = order;
        return o;
    }

    // A button with an image, `size` canvas units, centred at `at` in its parent's box; clicks go to the journal.
    Button& button(GameObject& parent, const std::string& name, Vec2 size = {200, 100}, Vec2 at = {}) {
        GameObject& o = scene().create(name, &parent);
        o.makeRect().sizeDelta = size;
        o.rect()->anchoredPosition = at;
        o.add<host::Image>();
        auto& b = o.add<Button>();
        b.addListener([this, name] { journal.push_back(name); });
        return b;
    }

    void tap(Vec2 down, Vec2 up, int finger = 0) {
        host->input().pointerDown(finger, down);
        frames(1);
        host->input().pointerUp(finger, up);
        frames(1);
    }
};

TEST_F(UiInputTest, ClickNeedsPressAndReleaseInsideAnInteractableButton) {
    struct Case {
        const char* what;
        Vec2 down, up;
        bool interactable;
        std::vector<std::string> expected;
    };
    const Vec2 inside = kCentre + Vec2{45, 20}, outside = kCentre + Vec2{55, 0};  // the button is 100 × 50 pixels
    const std::vector<Case> cases = {
        {"inside, inside", inside, kCentre, true, {"first", "second"}},
        {"released outside", inside, outside, true, {}},
        {"pressed outside", outside, inside, true, {}},
        {"not interactable", inside, inside, false, {}},
    };
    GameObject& root = canvas();
    Button& b = button(root, "first");
    b.addListener([this] { journal.push_back("second"); });
    for (const Case& c : cases) {
        journal.clear();
        b.interactable = c.interactable;
        tap(c.down, c.up);
        EXPECT_EQ(journal, c.expected) << c.what;
    }
}

TEST_F(UiInputTest, TopmostTargetTakesTheTouch) {
    GameObject& front = canvas(Canvas::Mode::ScreenSpace, 1);
    GameObject& back = canvas(Canvas::Mode::ScreenSpace, 0);  // later in the tree, but sorted behind
    button(back, "back");
    button(front, "lower");
    button(front, "upper");  // after its sibling: drawn over it
    tap(kCentre, kCentre);
    EXPECT_EQ(journal, std::vector<std::string>{"upper"});

    GameObject& cover = scene().create("cover", &front);
    cover.makeRect().sizeDelta = {400, 400};
    auto& image = cover.add<host::Image>();
    journal.clear();
    tap(kCentre, kCentre);
    EXPECT_TRUE(journal.empty()) << "a raycast image over the buttons swallows the touch";

    image.raycastTarget = false;
    tap(kCentre, kCentre);
    EXPECT_EQ(journal, std::vector<std::string>{"upper"});
}

// A button scrolled out of a list's window cannot be pressed where it is hidden, only where it shows.
TEST_F(UiInputTest, ARectMaskHidesTheButtonsOutsideItFromTouches) {
    GameObject& root = canvas();
    GameObject& window = scene().create("window", &root);
    window.makeRect().sizeDelta = {200, 200};  // 100 × 100 pixels around the centre
    window.add<host::RectMask>();
    button(window, "row", {400, 100});  // 200 × 50 pixels: it sticks out of the window on both sides
    tap(kCentre + Vec2{70, 0}, kCentre + Vec2{70, 0});
    EXPECT_TRUE(journal.empty()) << "the part outside the window";
    tap(kCentre + Vec2{30, 0}, kCentre + Vec2{30, 0});
    EXPECT_EQ(journal, std::vector<std::string>{"row"});
}

TEST_F(UiInputTest, TouchOnAChildHoldsItsButtonAndClicksItWhereItEnds) {
    Button& b = button(canvas(), "parent");
    GameObject& icon = scene().create("icon", &b.object());
    icon.makeRect().sizeDelta = {40, 40};
    icon.add<host::Image>();

    host->input().pointerDown(0, kCentre);
    host->input().pointerDown(1, {10, 10});
    frames(1);
    EXPECT_TRUE(b.pressed());

    host->input().pointerMove(0, kCentre + Vec2{200, 0});
    frames(1);
    EXPECT_FALSE(b.pressed()) << "the finger left the button";
    host->input().pointerMove(0, kCentre);
    host->input().pointerUp(0, kCentre);
    host->input().pointerUp(1, {10, 10});
    frames(3);
    EXPECT_EQ(journal, std::vector<std::string>{"parent"});
    EXPECT_FALSE(b.pressed());
}

TEST_F(UiInputTest, WorldCanvasButtonsAreHitThroughTheCamera) {
    GameObject& board = canvas(Canvas::Mode::WorldSpace);
    board.rect()->sizeDelta = {9, 9};
    button(board, "cell", {1, 1}, {2, 1});  // world (2, 1): 192 and 96 pixels off the centre
    tap(kCentre, kCentre);
    EXPECT_TRUE(journal.empty());
    const Vec2 cell = kCentre + Vec2{192 + 40, 96 - 40};
    tap(cell, cell);
    EXPECT_EQ(journal, std::vector<std::string>{"cell"});
}

TEST_F(UiInputTest, ListenerMayDestroyItsButton) {
    Button& b = button(canvas(), "once");
    b.addListener([&b] { b.object().destroy(); });
    tap(kCentre, kCentre);
    tap(kCentre, kCentre);
    EXPECT_EQ(journal, std::vector<std::string>{"once"});
}

}  // namespace

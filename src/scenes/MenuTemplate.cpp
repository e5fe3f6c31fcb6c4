#include "scenes/MenuTemplate.h"

#include <functional>

#include "host/AudioSource.h"
#include "host/Canvas.h"
#include "host/Render.h"
#include "localization/LocalizedText.h"
#include "scenes/DialogTemplates.h"
#include "scenes/MenuScript.h"
#include "scenes/SceneKit.h"
#include "scenes/ServiceScreens.h"

namespace scenes {

namespace {

using host::Color;
using host::GameObject;
using host::Vec2;
using sharkpack::LzKey;
using sharkpack::MenuScript;
using Shape = host::Sprite::Shape;

const Color kButton = Color::rgba255(251, 218, 53);
const Color kButtonText = Color::rgba255(31, 67, 89);
const Color kIconButton = Color::rgba255(255, 255, 255, 235);
const Color kPanel = Color::rgba255(255, 255, 255, 60);

void stretch(GameObject& o) {
    host::RectTransform& r = o.makeRect();
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 1};
    r.sizeDelta = {0, 0};
}

host::Button& button(GameObject& o, Color color, std::function<void()> action) {
    o.add<host::Image>().setColor(color);
    auto& b = o.add<host::Button>();
    b.addListener(std::move(action));
    return b;
}

// A wide button: its caption (child 0) and an icon beside it (child 1).
void captionButton(MenuScript& menu, GameObject& parent, const char* name, float y, LzKey caption,
                   void (MenuScript::*action)()) {
    host::Scene& scene = parent.scene();
    GameObject& o = uiObject(scene, name, parent, {0.5f, 0.5f}, {0, y}, {640, 170});
    button(o, kButton, [&menu, action] { (menu.*action)(); });
    auto& text = uiText(scene, "text", o, {0.5f, 0.5f}, {32, 0}, {560, 150}, 64, host::Text::Align::MiddleCenter);
    text.bold = true;
    text.setColor(kButtonText);
    text.object().add<sharkpack::LocalizedText>(caption);
    GameObject& icon = uiObject(scene, "icon", o, {0.5f, 0.5f}, {-200, 0}, {80, 80});
    auto& image = icon.add<host::Image>();
    image.sprite = shape(Shape::Circle, {80, 80});
    image.setColor(kButtonText);
    image.raycastTarget = false;
}

// A round button showing only a picture.
GameObject& iconButton(MenuScript& menu, GameObject& parent, const char* name, Vec2 at, void (MenuScript::*action)()) {
    GameObject& o = uiObject(parent.scene(), name, parent, {0.5f, 0.5f}, at, {170, 170});
    button(o, kIconButton, [&menu, action] { (menu.*action)(); });
    o.get<host::Image>()->sprite = shape(Shape::Circle, {170, 170});
    return o;
}

// "Next objective:" over the achievement to aim for (its child 0).
void buildNextObjectivePanel(GameObject& o) {
    host::RectTransform& r = o.makeRect();
    r.anchoredPosition = {0, 620};
    r.sizeDelta = {900, 90};
    auto& caption = o.add<host::Text>();
    caption.fontSize = 52;
    caption.bold = true;
    o.add<sharkpack::LocalizedText>(LzKey::NextObjective);
    auto& description = uiText(o.scene(), "description", o, {0.5f, 0.5f}, {0, -110}, {900, 130}, 44,
                               host::Text::Align::UpperCenter);
    description.autoSize = true;
    description.minSize = 24;
    GameObject& back = uiObject(o.scene(), "panel", o, {0.5f, 0.5f}, {0, -50}, {960, 300});
    back.add<host::Image>().setColor(kPanel);
    back.get<host::Image>()->raycastTarget = false;
}

void buildMenu(GameObject& o) {
    o.add<host::Canvas>().sortingOrder = canvasOrder::kMenu;
    o.add<host::AudioSource>();
    auto& menu = o.add<MenuScript>(shape(Shape::Circle, {120, 120}), shape(Shape::Rect, {120, 40}),
                                   host::Template{"nextObjective", buildNextObjectivePanel});
    host::Scene& scene = o.scene();
    GameObject& cover = scene.create("CoverScreenM", &o);
    stretch(cover);
    cover.add<host::Image>();
    captionButton(menu, o, "PlayButt", 160, LzKey::Play, &MenuScript::PlayGame);
    captionButton(menu, o, "RestartButt", -70, LzKey::Restart, &MenuScript::RestartGame);
    GameObject& sound = iconButton(menu, o, "Sound", {-300, -360}, &MenuScript::ToggleSound);
    sound.get<host::Image>()->setColor(kIconButton);
    iconButton(menu, o, "ThemeToggle", {-100, -360}, &MenuScript::ToggleTheme);
    iconButton(menu, o, "HighScoresButt", {100, -360}, &MenuScript::HighScores);
    iconButton(menu, o, "AchievementsButt", {300, -360}, &MenuScript::Achievements);
    iconButton(menu, o, "RateButt", {0, -580}, &MenuScript::RateGame);
    GameObject& dialog = scene.create("DialogMenu", &o);
    stretch(dialog);
    dialog.add<sharkpack::DialogScript>(dialogTemplates());
    GameObject& screens = scene.create("ServiceScreens", &o);
    stretch(screens);
    screens.add<sharkpack::ServiceScreens>();
}

}  // namespace

host::Template inGameMenuTemplate() { return {"InGameMenu", buildMenu}; }

}  // namespace scenes

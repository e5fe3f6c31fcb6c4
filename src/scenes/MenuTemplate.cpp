/*
 * Builds the in-game menu under one canvas object, whose controller both receives the button
 * presses and steers the widgets. The controller is added first, since each button's action holds
 * a reference to it; the children follow, back to front, while handles to those it must change are
 * gathered in a refs struct. That struct is handed over at the very end, when it is complete. The
 * next-objective panel is only passed along as a template, to be built later.
 */
#include "scenes/MenuTemplate.h"

#include <functional>
#include <string>

#include "host/AudioSource.h"
#include "host/Canvas.h"
#include "host/Render.h"
#include "localization/LocalizedText.h"
#include "scenes/DialogTemplates.h"
#include "ui/MenuScript.h"
#include "ui/SceneKit.h"
#include "scenes/Sounds.h"
#include "ui/ServiceScreens.h"

namespace scenes {

namespace {

using host::Color;
using host::GameObject;
using host::Vec2;
using sharkpack::LzKey;
using sharkpack::MenuScript;

const Color kButtonText = Color::rgba255(31, 67, 89);
const Color kPictureColours{1, 1, 1, 1};
const Color kIconButton = Color::rgba255(255, 255, 255, 235);
const Color kPanel = Color::rgba255(255, 255, 255, 60);
constexpr Vec2 kCaptionButtonSize{640, 170};
constexpr Vec2 kIconButtonSize{170, 170};
constexpr Vec2 kCaptionIconSize{80, 80};

host::SpriteRef uiArt(const char* name, Vec2 size) { return ui::art(std::string("ui/") + name, size); }

// Anchors on the parent's opposite corners with no extra size make the rectangle follow the
// parent, whatever the screen's shape.
void stretch(GameObject& o) {
    host::RectTransform& r = o.makeRect();
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 1};
    r.sizeDelta = {0, 0};
}

host::Button& button(GameObject& o, host::SpriteRef picture, Color color, std::function<void()> action) {
    auto& image = o.add<host::Image>();
    image.sprite = std::move(picture);
    image.setColor(color);
    auto& b = o.add<host::Button>();
    b.addListener(std::move(action));
    return b;
}

// A wide button: its caption (child 0) and an icon beside it (child 1).
GameObject& captionButton(MenuScript& menu, GameObject& parent, const char* name, float y, LzKey caption,
                          const char* icon, void (MenuScript::*action)()) {
    host::Scene& scene = parent.scene();
    GameObject& o = ui::uiObject(scene, name, parent, {0.5f, 0.5f}, {0, y}, kCaptionButtonSize);
    // The action holds the menu by reference and the method pointer by value, so the menu must
    // live as long as the button. Both belong to the same menu object.
    button(o, uiArt("button", kCaptionButtonSize), kPictureColours, [&menu, action] { (menu.*action)(); });
    // The caption is centred 32 right of the middle to make room for the icon, which spans -240 to
    // -160. The text box itself reaches over the icon, so a caption stays clear of it only up to a
    // width of 384: 32 - 192 = -160.
    auto& text = ui::uiText(scene, "text", o, {0.5f, 0.5f}, {32, 0}, {560, 150}, 64, host::Text::Align::MiddleCenter);
    text.bold = true;
    text.setColor(kButtonText);
    text.object().add<sharkpack::LocalizedText>(caption);
    GameObject& iconObject = ui::uiObject(scene, "icon", o, {0.5f, 0.5f}, {-200, 0}, kCaptionIconSize);
    auto& image = iconObject.add<host::Image>();
    image.sprite = uiArt(icon, kCaptionIconSize);
    // Leaves presses on the icon to the button under it.
    image.raycastTarget = false;
    return o;
}

// A round button showing only a picture (the disc is part of it).
GameObject& iconButton(MenuScript& menu, GameObject& parent, const char* name, const char* picture, Vec2 at,
                       void (MenuScript::*action)()) {
    GameObject& o = ui::uiObject(parent.scene(), name, parent, {0.5f, 0.5f}, at, kIconButtonSize);
    button(o, uiArt(picture, kIconButtonSize), kIconButton, [&menu, action] { (menu.*action)(); });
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
    // The caption above is 90 high and ends at -45; this box, 130 high around -110, starts right
    // there and ends at -175. Upper alignment keeps a one-line description close to its caption.
    auto& description = ui::uiText(o.scene(), "description", o, {0.5f, 0.5f}, {0, -110}, {900, 130}, 44,
                               host::Text::Align::UpperCenter);
    description.autoSize = true;
    description.minSize = 24;
    const Vec2 panelSize{960, 300};
    // Made after the description, which has to stay child 0. Its 300 units around -50 run from 100
    // to -200, enclosing the caption and the description with some margin.
    auto& back = ui::uiObject(o.scene(), "panel", o, {0.5f, 0.5f}, {0, -50}, panelSize).add<host::Image>();
    back.sprite = uiArt("objectivePanel", panelSize);
    back.setColor(kPanel);
    back.raycastTarget = false;
}

// The order of creation matters twice: the controller must exist before any button refers to it,
// and siblings made later draw over earlier ones.
void buildMenu(GameObject& o) {
    o.add<host::Canvas>().sortingOrder = ui::canvasOrder::kMenu;
    o.add<host::AudioSource>().clip = sound("menuBlip");
    auto& menu = o.add<MenuScript>(uiArt("iconSoundOn", kIconButtonSize), uiArt("iconSoundOff", kIconButtonSize),
                                   host::Template{"nextObjective", buildNextObjectivePanel});
    host::Scene& scene = o.scene();
    // A plain wash of the theme's dialog colour over the game: a solid rectangle, no picture.
    sharkpack::MenuRefs refs;
    // The first child, so that it covers the game but lies behind the menu's own buttons.
    GameObject& cover = scene.create("CoverScreenM", &o);
    stretch(cover);
    refs.coverScreen = cover.add<host::Image>();
    // The two wide buttons are 230 apart and 170 high, which leaves a gap of 60. The icon row
    // below steps by 200 with discs 170 wide, a gap of 30.
    refs.playButton = captionButton(menu, o, "PlayButt", 160, LzKey::Play, "iconPlay", &MenuScript::PlayGame);
    refs.restartButton = captionButton(menu, o, "RestartButt", -70, LzKey::Restart, "replay", &MenuScript::RestartGame);
    // The sound button's picture is the menu's to choose (on or off); it starts as "on".
    GameObject& soundButton = iconButton(menu, o, "Sound", "iconSoundOn", {-300, -360}, &MenuScript::ToggleSound);
    // The image that the button helper put on the object; the menu swaps its picture between the
    // two sprites it was constructed with.
    refs.soundImage = soundButton.get<host::Image>();
    refs.themeToggle = iconButton(menu, o, "ThemeToggle", "iconTheme", {-100, -360}, &MenuScript::ToggleTheme);
    // These two are left out of the refs: the menu only receives their presses.
    iconButton(menu, o, "HighScoresButt", "iconLeaderboard", {100, -360}, &MenuScript::HighScores);
    iconButton(menu, o, "AchievementsButt", "iconAchievements", {300, -360}, &MenuScript::Achievements);
    refs.rateButton = iconButton(menu, o, "RateButt", "iconRate", {0, -580}, &MenuScript::RateGame);
    // Holds the next-objective panel the menu adds when it starts: below the dialogs and service screens.
    GameObject& nextObjective = scene.create("NextObjectiveLayer", &o);
    stretch(nextObjective);
    refs.nextObjectiveLayer = nextObjective;
    GameObject& dialog = scene.create("DialogMenu", &o);
    stretch(dialog);
    refs.dialogMenu = dialog.add<sharkpack::DialogScript>(dialogTemplates());
    GameObject& screens = scene.create("ServiceScreens", &o);
    stretch(screens);
    screens.add<sharkpack::ServiceScreens>();
    // Only now does the menu know its widgets, so nothing above may call a method that needs them.
    menu.setRefs(std::move(refs));
}

}  // namespace

host::Template inGameMenuTemplate() { return {"InGameMenu", buildMenu}; }

}  // namespace scenes

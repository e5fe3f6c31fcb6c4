#include "scenes/DialogTemplates.h"

#include <string>

#include "host/Render.h"
#include "ui/SceneKit.h"
#include "themes/ThemeImageSwapper.h"
#include "themes/ThemeManager.h"

namespace scenes {

namespace {

using host::Color;
using host::GameObject;
using host::Vec2;

const Color kPanel = Color::rgba255(255, 255, 255);
const Color kButtonText = Color::rgba255(31, 67, 89);
const Color kPictureColours{1, 1, 1, 1};

// A picture of ours, assets/art/ui/NAME.svg, filling the object's rect.
host::Image& image(GameObject& o, const char* name, Vec2 size, Color color = kPictureColours) {
    o.makeRect().sizeDelta = size;
    auto& img = o.add<host::Image>();
    img.sprite = ui::art(std::string("ui/") + name, size);
    img.setColor(color);
    return img;
}

// A picture with a variant for the special theme, which its swapper shows while that theme is on. It starts in
// the theme in force: the dialog fills in mid-frame, and is drawn before the swapper's first update.
host::Image& themedImage(GameObject& o, const char* regular, const char* special, Vec2 size) {
    host::Image& img = image(o, regular, size);
    auto& swapper = o.add<sharkpack::ThemeImageSwapper>();
    swapper.regularSprite = img.sprite;
    swapper.halloweenSprite = ui::art(std::string("ui/") + special, size);
    swapper.showingSpecialThemeImage = sharkpack::ThemeManager::getInstance().IsSpecialThemeActive();
    if (swapper.showingSpecialThemeImage) img.sprite = swapper.halloweenSprite;
    return img;
}

host::Text& text(GameObject& o, Vec2 size, float fontSize) {
    o.makeRect().sizeDelta = size;
    auto& t = o.add<host::Text>();
    t.fontSize = fontSize;
    return t;
}

// Covers the whole screen and takes every touch, so nothing under the dialog gets one. A plain wash of the
// theme's dialog colour, so it stays a solid rectangle.
void buildCover(GameObject& o) {
    host::RectTransform& r = o.makeRect();
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 1};
    r.sizeDelta = {0, 0};
    o.add<host::Image>();
}

// Light in the regular theme, dark in the special one, where the dialog's text turns white.
void buildPanel(GameObject& o) { themedImage(o, "panel", "panelSpecial", {940, 1320}).setColor(kPanel); }

void buildLifePicture(GameObject& o) { image(o, "lifeRing", {200, 200}); }

void buildSharkPicture(GameObject& o) { themedImage(o, "sharkthing", "sharkthingSpecial", {300, 170}); }

// The title stands on its position: its lowest strokes (descenders, CJK feet) stay above it, clear of the score
// or the message under it. Two lines shrink to the box rather than reach down.
void buildTitle(GameObject& o) {
    auto& t = text(o, {840, 120}, 84);
    t.bold = true;
    t.autoSize = true;
    t.minSize = 40;
    t.align = host::Text::Align::LowerCenter;
    o.makeRect().pivot = {0.5f, 0};
}

// The digits stand on the score's position, so the lines under it never run into them.
void buildScore(GameObject& o) {
    auto& t = text(o, {700, 170}, 110);
    t.bold = true;
    t.align = host::Text::Align::LowerCenter;
    o.makeRect().pivot = {0.5f, 0};
    o.makeRect().anchoredPosition = {0, 20};
}

// Small enough to keep a margin from the panel's rim and from the button under it.
void buildTrophy(GameObject& o) { image(o, "trophy", {120, 136}); }

// A message hangs down from its position, under the title.
void buildMessage(GameObject& o) {
    auto& t = text(o, {840, 300}, 56);
    t.autoSize = true;
    t.minSize = 28;
    t.align = host::Text::Align::UpperCenter;
    o.makeRect().pivot = {0.5f, 1};
}

// A button drawn with one of our button pictures, its caption (set by the dialog) in a child named "text".
void buttonWithPicture(GameObject& o, const char* picture) {
    image(o, picture, {640, 170});
    o.add<host::Button>();
    GameObject& label = o.scene().create("text", &o);
    auto& t = text(label, {600, 150}, 64);
    t.bold = true;
    t.setColor(kButtonText);
}

void buildButton(GameObject& o) { buttonWithPicture(o, "button"); }

void buildSecondaryButton(GameObject& o) { buttonWithPicture(o, "buttonSecondary"); }

void buildPlayAgainSymbol(GameObject& o) {
    image(o, "replay", {56, 56}).raycastTarget = false;
}

host::Template make(const char* name, void (*build)(GameObject&)) { return {name, build}; }

}  // namespace

sharkpack::DialogTemplates dialogTemplates() {
    return {make("cover", buildCover),         make("background", buildPanel),  make("lifePicture", buildLifePicture),
            make("sharkPicture", buildSharkPicture), make("title", buildTitle), make("currentScore", buildScore),
            make("trophy", buildTrophy),       make("message", buildMessage),   make("button", buildButton),
            // Either look makes a "button": what differs is its picture.
            make("button", buildSecondaryButton), make("playAgainSymbol", buildPlayAgainSymbol)};
}

}  // namespace scenes

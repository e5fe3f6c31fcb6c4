#include "scenes/DialogTemplates.h"

#include "host/Render.h"
#include "scenes/SceneKit.h"
#include "themes/ThemeImageSwapper.h"

namespace scenes {

namespace {

using host::Color;
using host::GameObject;
using host::Vec2;
using Shape = host::Sprite::Shape;

const Color kPanel = Color::rgba255(255, 255, 255, 245);
const Color kButton = Color::rgba255(251, 218, 53);
const Color kButtonText = Color::rgba255(31, 67, 89);
const Color kTrophy = Color::rgba255(255, 196, 40);
const Color kPicture = Color::rgba255(96, 112, 128);
const Color kLife = Color::rgba255(255, 120, 96);

host::Image& image(GameObject& o, Vec2 size, Color color, Shape shape = Shape::Rect) {
    o.makeRect().sizeDelta = size;
    auto& img = o.add<host::Image>();
    img.sprite = scenes::shape(shape, size);
    img.setColor(color);
    return img;
}

host::Text& text(GameObject& o, Vec2 size, float fontSize) {
    o.makeRect().sizeDelta = size;
    auto& t = o.add<host::Text>();
    t.fontSize = fontSize;
    return t;
}

// Covers the whole screen and takes every touch, so nothing under the dialog gets one.
void buildCover(GameObject& o) {
    host::RectTransform& r = o.makeRect();
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 1};
    r.sizeDelta = {0, 0};
    o.add<host::Image>();
}

void buildPanel(GameObject& o) { image(o, {940, 1320}, kPanel); }

void buildLifePicture(GameObject& o) { image(o, {200, 200}, kLife, Shape::Circle); }

void buildSharkPicture(GameObject& o) {
    image(o, {300, 170}, kPicture, Shape::Circle);
    o.add<sharkpack::ThemeImageSwapper>();
}

void buildTitle(GameObject& o) {
    auto& t = text(o, {840, 120}, 84);
    t.bold = true;
    t.autoSize = true;
    t.minSize = 40;
}

// The digits stand on the score's position, so the lines under it never run into them.
void buildScore(GameObject& o) {
    auto& t = text(o, {700, 170}, 110);
    t.bold = true;
    t.align = host::Text::Align::LowerCenter;
    o.makeRect().pivot = {0.5f, 0};
    o.makeRect().anchoredPosition = {0, 20};
}

void buildTrophy(GameObject& o) { image(o, {150, 170}, kTrophy); }

// A message hangs down from its position, under the title.
void buildMessage(GameObject& o) {
    auto& t = text(o, {840, 300}, 56);
    t.autoSize = true;
    t.minSize = 28;
    t.align = host::Text::Align::UpperCenter;
    o.makeRect().pivot = {0.5f, 1};
}

void buildButton(GameObject& o) {
    image(o, {640, 170}, kButton);
    o.add<host::Button>();
    o.add<sharkpack::DialogButtonScript>();
    GameObject& label = o.scene().create("text", &o);
    auto& t = text(label, {600, 150}, 64);
    t.bold = true;
    t.setColor(kButtonText);
}

void buildPlayAgainSymbol(GameObject& o) {
    image(o, {56, 56}, kButtonText, Shape::Circle).raycastTarget = false;
}

host::Template make(const char* name, void (*build)(GameObject&)) { return {name, build}; }

}  // namespace

sharkpack::DialogTemplates dialogTemplates() {
    return {make("cover", buildCover),         make("background", buildPanel),  make("lifePicture", buildLifePicture),
            make("sharkPicture", buildSharkPicture), make("title", buildTitle), make("currentScore", buildScore),
            make("trophy", buildTrophy),       make("message", buildMessage),   make("button", buildButton),
            make("playAgainSymbol", buildPlayAgainSymbol)};
}

}  // namespace scenes

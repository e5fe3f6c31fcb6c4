#include "scenes/IntroSceneBuilder.h"

#include "host/AudioSource.h"
#include "host/Camera.h"
#include "host/Canvas.h"
#include "host/Render.h"
#include "scenes/IntroScript.h"
#include "scenes/SceneKit.h"

namespace scenes {

namespace {

using host::Color;
using host::GameObject;
using Shape = host::Sprite::Shape;

const Color kTitleColor = Color::rgba255(255, 255, 255);
const Color kSharkColor = Color::rgba255(96, 112, 128);

// Starts above the screen and drops into place.
void buildTitle(host::Scene& scene) {
    GameObject& title = scene.create("Title");
    title.add<host::Canvas>(host::Canvas::Mode::WorldSpace);
    title.makeRect().sizeDelta = {9, 2.4f};
    title.setPosition({0, 12, 0});
    auto& text = uiText(scene, "TitleText", title, {0.5f, 0.5f}, {}, {9, 2.4f}, 1.6f, host::Text::Align::MiddleCenter);
    text.text = "SHARKPACK";
    text.bold = true;
    text.setColor(kTitleColor);
}

// Starts below the screen and glides up.
void buildShark(host::Scene& scene) {
    spriteObject(scene, "Shark", nullptr, shape(Shape::Circle, {3.2f, 1.6f}), kSharkColor, 0, {0, -12, 0});
}

void buildGlobalSound(GameObject& o) {
    o.add<host::AudioSource>();
    o.add<sharkpack::GlobalSound>();
}

}  // namespace

void buildIntroScene(host::Scene& scene, bool skipIntro) {
    GameObject& camera = scene.create("Main Camera");
    camera.setTag("MainCamera");
    camera.setPosition({0, 0, -10});
    camera.add<host::Camera>().orthographicSize = 9;
    buildTitle(scene);
    buildShark(scene);
    scene.create("IntroScript")
        .add<sharkpack::IntroScript>(host::Template{"GlobalSound", buildGlobalSound}, nullptr, skipIntro);
}

}  // namespace scenes

/*
 * Builds the intro from three root objects: a camera, a world-space canvas with the title picture,
 * and a shark sprite. The sounds are loaded first, then the moving pieces are made and handed to
 * the intro's controller, which gets them through its refs along with its sound and the template
 * for the session's sound object.
 */
#include "scenes/IntroSceneBuilder.h"

#include "host/AudioSource.h"
#include "host/Camera.h"
#include "host/Canvas.h"
#include "host/Render.h"
#include "ui/IntroScript.h"
#include "ui/SceneKit.h"
#include "scenes/Sounds.h"

namespace scenes {

namespace {

using host::Color;
using host::GameObject;
using host::Vec2;

const Color kPictureColours{1, 1, 1, 1};
constexpr Vec2 kTitleSize{9, 2.4f};
constexpr Vec2 kSharkSize{1.9f, 3.6f};  // seen from above, nose up: it swims up the screen

// The lettering, a picture of ours. Starts above the screen and drops into place.
GameObject& buildTitle(host::Scene& scene) {
    GameObject& title = scene.create("Title");
    title.add<host::Canvas>(host::Canvas::Mode::WorldSpace);
    title.makeRect().sizeDelta = kTitleSize;
    // With a height of 2.4 the title's lower edge is at 12 - 1.2 = 10.8, and the shark's nose at
    // -12 + 1.8 = -10.2: both lie beyond the camera's size of 9.
    title.setPosition({0, 12, 0});
    auto& lettering = ui::uiObject(scene, "TitleArt", title, {0.5f, 0.5f}, {}, kTitleSize).add<host::Image>();
    lettering.sprite = ui::art("ui/title", kTitleSize);
    lettering.raycastTarget = false;
    return title;
}

// Starts below the screen and glides up.
GameObject& buildShark(host::Scene& scene) {
    return ui::spriteObject(scene, "Shark", nullptr, ui::art("ui/introShark", kSharkSize), kPictureColours, 0,
                            {0, -12, 0});
}

void buildGlobalSound(GameObject& o) {
    o.add<host::AudioSource>();
    o.add<sharkpack::GlobalSound>();
}

}  // namespace

void buildIntroScene(host::Scene& scene, bool skipIntro) {
    preloadGameSounds();
    GameObject& camera = scene.create("Main Camera");
    camera.setTag("MainCamera");
    camera.setPosition({0, 0, -10});
    camera.add<host::Camera>().orthographicSize = 9;
    sharkpack::IntroRefs refs;
    refs.title = buildTitle(scene);
    refs.shark = buildShark(scene);
    // Comes last because the controller takes over the refs, so the title and shark must exist by
    // now.
    scene.create("IntroScript")
        .add<sharkpack::IntroScript>(host::Template{"GlobalSound", buildGlobalSound}, sound("sharkIntro"), skipIntro,
                                     std::move(refs));
}

}  // namespace scenes

#include "scenes/GameSceneBuilder.h"

#include <string>

#include "game/GameSceneRefs.h"
#include "game/GameSceneScript.h"
#include "core/GameLimits.h"
#include "core/Layers.h"
#include "host/AudioSource.h"
#include "host/Camera.h"
#include "host/Canvas.h"
#include "host/Physics.h"
#include "localization/LocalizedText.h"
#include "scenes/DialogTemplates.h"
#include "scenes/GameTemplates.h"
#include "ui/MenuScript.h"
#include "ui/SceneKit.h"
#include "themes/ThemeImageSwapper.h"

namespace scenes {

namespace {

using host::Color;
using host::GameObject;
using host::Scene;
using host::Vec2;
using host::Vec3;
using Align = host::Text::Align;
using Shape = host::Sprite::Shape;
namespace layer = sharkpack::layers;

const Color kWave = Color::rgba255(57, 188, 234);
const Color kSand = Color::rgba255(219, 212, 178);
const Color kCave = Color::rgba255(20, 101, 114);
const Color kOwnColours{1, 1, 1, 1};
const Color kHudText = Color::rgba255(31, 67, 89);
const Color kScore = Color::rgba255(251, 218, 53);

constexpr float kBeachWidth = 12;

void buildCamera(Scene& scene) {
    GameObject& o = scene.create("Main Camera");
    o.setTag("MainCamera");
    o.setPosition({0, 0, -10});
    // The board under the sharks stays still for most frames: the renderer keeps it in a layer of its own.
    o.add<host::Camera>().cachedLayerBelowOrder = ui::order::kShark;
}

// Soft ripples on the open water; the scene sways them sideways.
GameObject& buildWaves(Scene& scene) {
    GameObject& waves = scene.create("Waves");
    const Vec2 ripples[] = {{-3.6f, 2.7f}, {-0.9f, 3.6f}, {2.4f, 2.2f}, {3.5f, -0.8f}, {-2.6f, -1.4f},
                            {0.8f, -2.9f}, {-3.9f, -3.6f}, {2.9f, -3.8f}, {-1.4f, 0.9f}, {1.6f, 0.6f}};
    for (const Vec2& at : ripples)
        ui::spriteObject(scene, "wave", &waves, ui::art("world/ripple", {0.7f, 0.16f}), kWave.withAlpha(0.55f), ui::order::kWaves,
                     {at.x, at.y, 0});
    return waves;
}

// A beach: child 0 the decoration, children 1 and 2 the sand and its wet edge, white pictures the backdrop
// tints. `down` hangs it from its origin, its pictures flipped so that the wet edge still faces the sea. The
// decoration shown until the backdrop picks the theme's is the regular sand's.
GameObject& buildBeach(Scene& scene, const char* name, bool down, const char* decoration, float decorationHeight) {
    GameObject& beach = scene.create(name);
    const float dir = down ? -1.0f : 1.0f;
    const Vec2 pivot{0.5f, down ? 1.0f : 0.0f};
    // Near the water's edge, clear of the score at the top of the screen.
    ui::spriteObject(scene, "decoration", &beach, ui::art(decoration, {9, decorationHeight}), kOwnColours,
                 ui::order::kBeachDecoration, {0, dir * (down ? 3.0f : 1.6f), 0});
    GameObject& sand =
        ui::spriteObject(scene, "sand", &beach, ui::art("world/sand", {kBeachWidth, 3.6f}, pivot), kSand, ui::order::kBeach);
    GameObject& shore = ui::spriteObject(scene, "shore", &beach, ui::art("world/shore", {kBeachWidth, 0.25f}, pivot), kSand,
                                     ui::order::kBeach, {0, dir * 3.6f, 0});
    sand.get<host::SpriteRenderer>()->flipY = shore.get<host::SpriteRenderer>()->flipY = down;
    return beach;
}

// The cave's rocky mouth is tinted by the theme's cave colour, the ring of ripples round it by the wave colour,
// and the glow between them by the theme's cave rim colour (none until the backdrop sets one).
void buildCave(Scene& scene, sharkpack::GameSceneRefs& refs) {
    GameObject& ripples = ui::spriteObject(scene, "sharknestripples", nullptr, ui::art("world/caveRipples", {1.5f, 1.5f}),
                                           kWave, ui::order::kCave);
    GameObject& rim = ui::spriteObject(scene, "sharknestrim", nullptr, ui::art("world/caveRim", {1.3f, 1.3f}),
                                       Color{0, 0, 0, 0}, ui::order::kCave);
    GameObject& nest =
        ui::spriteObject(scene, "sharknest", nullptr, ui::art("world/cave", {1.0f, 1.0f}), kCave, ui::order::kCave);
    refs.caveOuter = ripples.get<host::SpriteRenderer>();
    refs.caveRim = rim.get<host::SpriteRenderer>();
    refs.caveInner = nest.get<host::SpriteRenderer>();
}

// Eight ropes along the board's edges, over the coral arms; the middle of each side stays open. Every rope is
// laid out along its local x axis (the theme's rope pictures are horizontal), the side ones turned upright.
// The regular theme's backdrop picks the rope picture; the special theme keeps the swapper's own.
void buildRopes(Scene& scene, sharkpack::GameSceneRefs& refs) {
    const Vec2 kRopeSize{3, 0.14f};
    const Vec2 kRopePictureSize{3, 0.22f};  // the floats stand proud of the rope
    struct Span {
        Vec2 centre;
        bool upright;
    };
    const Span spans[] = {{{-3, 4.5f}, false},  {{3, 4.5f}, false}, {{-3, -4.5f}, false}, {{3, -4.5f}, false},
                          {{-4.5f, 3}, true},   {{-4.5f, -3}, true}, {{4.5f, 3}, true},     {{4.5f, -3}, true}};
    for (const Span& span : spans) {
        host::SpriteRef regular = ui::art("world/rope", kRopePictureSize);
        GameObject& rope =
            ui::spriteObject(scene, "rope", nullptr, regular, kOwnColours, ui::order::kRope, {span.centre.x, span.centre.y, 0});
        if (span.upright) rope.setLocalRotation(90);
        rope.setTag("Rope");
        rope.setLayer(layer::kRope);
        auto& swapper = rope.add<sharkpack::ThemeImageSwapper>();
        swapper.regularSprite = regular;
        swapper.halloweenSprite = ui::art("world/ropeSpecial", kRopePictureSize);
        auto& collider = rope.add<host::BoxCollider2D>();
        collider.setSize(kRopeSize);
        collider.setRestitution(1);
        collider.setFriction(0);
        refs.ropes.emplace_back(rope);
    }
}

// The board's own canvas, in board units: the life numbers and the pack-size label beside the cave.
void buildGameCanvas(Scene& scene, sharkpack::GameSceneRefs& refs) {
    GameObject& canvas = scene.create("GameCanvas");
    refs.gameCanvas = canvas;
    canvas.add<host::Canvas>(host::Canvas::Mode::WorldSpace).sortingOrder = ui::order::kHint;
    canvas.makeRect().sizeDelta = {sharkpack::kMapSize, sharkpack::kMapSize};
    // "x" ends and the number begins at the same anchored x, so the two read as one "x12".
    auto& x = ui::uiText(scene, "SharkCountX", canvas, {0.5f, 0.5f}, {0, 0.65f}, {0.6f, 0.4f}, 0.3f, Align::MiddleRight);
    x.setColor(Color{1, 1, 1, 1});
    x.object().rect()->pivot = {1, 0.5f};
    auto& count = ui::uiText(scene, "SharkCount", canvas, {0.5f, 0.5f}, {0, 0.75f}, {0.6f, 0.4f}, 0.4f, Align::MiddleLeft);
    count.setColor(Color{1, 1, 1, 1});
    count.object().rect()->pivot = {0, 0.5f};
    refs.sharkCountX = x;
    refs.sharkCount = count;
}

void buildScoreRows(Scene& scene, GameObject& hud, sharkpack::GameSceneRefs& refs) {
    GameObject& scoreRow = ui::uiObject(scene, "ScoreRow", hud, {0.5f, 1}, {0, -110}, {1080, 180});
    scoreRow.setTag("ScoreHudRow");
    auto& caption = ui::uiText(scene, "ScoreText", scoreRow, {0.5f, 1}, {0, -30}, {600, 60}, 44, Align::MiddleCenter);
    caption.object().add<sharkpack::LocalizedText>(sharkpack::LzKey::Score);
    // Its line is taller than its box: raised clear of the best score below.
    auto& score = ui::uiText(scene, "ScoreLabel", scoreRow, {0.5f, 0}, {0, 56}, {600, 120}, 110, Align::MiddleCenter);
    score.bold = true;

    GameObject& bestRow = ui::uiObject(scene, "BestScoreRow", hud, {0.5f, 1}, {0, -238}, {1080, 70});
    bestRow.setTag("ScoreHudRow");
    auto& best = ui::uiText(scene, "BestScoreLabel", bestRow, {0.5f, 0.5f}, {}, {500, 60}, 40, Align::MiddleCenter);
    best.autoSize = true;
    best.minSize = 20;
    refs.scoreText = caption;
    refs.scoreLabel = score;
    refs.bestScoreLabel = best;
    refs.scoreHudRows = {scoreRow, bestRow};
}

// A HUD element showing assets/art/ui/NAME.svg over its whole rect, multiplied by `color`.
host::Image& hudPicture(Scene& scene, const char* name, GameObject& hud, Vec2 anchor, Vec2 at, Vec2 size,
                        const char* picture, Color color) {
    auto& image = ui::uiObject(scene, name, hud, anchor, at, size).add<host::Image>();
    image.sprite = ui::art(std::string("ui/") + picture, size);
    image.setColor(color);
    return image;
}

GameObject& buildMenuButton(Scene& scene, GameObject& hud) {
    GameObject& menu =
        hudPicture(scene, "MenuButton", hud, {1, 1}, {-90, -90}, {120, 120}, "menuButton", Color{1, 1, 1, 0.9f})
            .object();
    menu.add<host::Button>();
    menu.add<sharkpack::HudScript>();
    return menu;
}

// The wave band along the bottom of the screen: white pictures the theme tints with its wave colour.
void buildBottomWaves(Scene& scene, GameObject& hud, sharkpack::GameSceneRefs& refs) {
    refs.waveTubeBottom = hudPicture(scene, "WaveTubeBottom", hud, {0.5f, 0}, {0, 14}, {1080, 28}, "waveTube", kWave);
    refs.waveBallBottom = hudPicture(scene, "WaveBallBottom", hud, {0.5f, 0}, {0, 28}, {1080, 12}, "waveBall", kWave);
}

void buildHud(Scene& scene, sharkpack::GameSceneRefs& refs) {
    GameObject& hud = scene.create("HudCanvas");
    hud.add<host::Canvas>().sortingOrder = ui::canvasOrder::kHud;
    buildScoreRows(scene, hud, refs);
    refs.menuButton = buildMenuButton(scene, hud);
    buildBottomWaves(scene, hud, refs);
    refs.hudCanvas = hud;
    // The big-screen variant of the HUD; the game removes it on start.
    GameObject& tv = scene.create("HudCanvasTV");
    tv.add<host::Canvas>().setEnabled(false);
    refs.hudCanvasTV = tv;
}

GameObject& buildDialog(Scene& scene) {
    GameObject& dialog = scene.create("Dialog");
    dialog.add<host::Canvas>().sortingOrder = ui::canvasOrder::kDialog;
    dialog.add<sharkpack::DialogScript>(dialogTemplates());
    return dialog;
}

// Hides the part of the filling lightning icon still to come: centred on its position, so that the game's
// placement leaves it covering the icon's right side, shrinking toward the right edge as the icon fills.
GameObject& buildSpeedUpMask(Scene& scene) {
    GameObject& mask = scene.create("Lmask");
    mask.add<host::SpriteMask>().sprite = ui::art("world/lightningMask", {1, 1});
    mask.setLocalScale({0, 1, 1});
    return mask;
}

void buildController(Scene& scene, sharkpack::GameSceneRefs refs) {
    GameObject& o = scene.create("GameScene");
    o.setTag("GameScene");
    o.add<host::AudioSource>();
    o.add<sharkpack::GameSceneScript>(gameSceneAssets(), std::move(refs));
}

}  // namespace

void buildGameScene(Scene& scene) {
    sharkpack::GameSceneRefs refs;
    scene.physics().setLayersCollide(layer::kShark, layer::kShark, false);
    buildCamera(scene);
    refs.waves = buildWaves(scene);
    refs.beachBottom = buildBeach(scene, "BeachBottom", false, "world/beachBottom1", 0.7f);
    refs.beachTop = buildBeach(scene, "BeachTop", true, "world/beachTop1", 0.45f);
    buildCave(scene, refs);
    buildRopes(scene, refs);
    refs.sharksParent = scene.create("SharksParent");
    refs.lightningMask = buildSpeedUpMask(scene);
    buildGameCanvas(scene, refs);
    buildHud(scene, refs);
    refs.dialog = buildDialog(scene);
    buildController(scene, std::move(refs));
}

}  // namespace scenes

#include "scenes/GameTemplates.h"

#include <array>
#include <string>

#include "game/Chum.h"
#include "core/Layers.h"
#include "host/AudioSource.h"
#include "host/Canvas.h"
#include "host/Physics.h"
#include "host/Render.h"
#include "scenes/MenuTemplate.h"
#include "ui/SceneKit.h"
#include "scenes/Sounds.h"
#include "game/AimProjection.h"
#include "game/Shark.h"
#include "game/SharkIncreaserScript.h"
#include "scenes/ThemePackageTemplate.h"
#include "themes/ThemeImageSwapper.h"

namespace scenes {

namespace {

using host::Color;
using host::GameObject;
namespace layer = sharkpack::layers;

// Pictures drawn in their own colours show through a white renderer.
const Color kOwnColours{1, 1, 1, 1};
const Color kPickupColor = Color::rgba255(255, 255, 255, 230);
const Color kReticleColor = Color::rgba255(255, 255, 255, 200);
const Color kAimGuideColor{1, 1, 1, 0.55f};
const Color kFingerHintColor{1, 1, 1, 0.8f};
const Color kLifeColor = Color::rgba255(255, 255, 255);
// The ink of the art's own outlines: a white life number reads on the palest raft and the brightest glow.
const Color kInkColor = Color::rgba255(29, 43, 54, 235);
const Color kBannerColor = Color::rgba255(255, 255, 255);

// Persons and their tops share one picture box; a raft's placeholder person is replaced when it starts.
constexpr host::Vec2 kPersonSize{0.5f, 0.7f};

host::Template make(const char* name, std::function<void(GameObject&)> build) { return {name, std::move(build)}; }

// A reef block one square in size; the border scales the side pieces, so the picture has no straight lines to
// distort.
void buildCoral(GameObject& o) {
    ui::addSprite(o, ui::art("world/coral", {1, 1}), kOwnColours, ui::order::kCoral);
    o.add<host::Rigidbody2D>().setBodyType(host::Rigidbody2D::BodyType::Static);
    o.add<host::BoxCollider2D>().setSize({1, 1});
}

// The life number that floats beside a raft, on the board's canvas, centred on its place in the raft's upper
// right. The box is narrow enough that at the three-digit scale it ends at the raft's edge: a long number
// shrinks to stay on its raft and off the person rather than spilling over both.
void buildLifeLabel(GameObject& o) {
    host::RectTransform& r = o.makeRect();
    r.sizeDelta = {0.5f, 0.5f};
    auto& text = o.add<host::Text>();
    text.fontSize = 0.36f;
    text.autoSize = true;
    text.minSize = 0.2f;
    text.bold = true;
    text.setColor(kLifeColor);
    text.outlineColor = kInkColor;
    text.outlineWidth = 0.06f;
}

void buildOuch(GameObject& o) { ui::addSprite(o, ui::art("world/ouch", {0.3f, 0.3f}), kOwnColours, ui::order::kRaft + 3); }

// A raft: its own sprite, then outline (child 0), under-outline (child 1), the person (child 2) wearing its
// top layer (the person's child 0), and the ring's marks (child 3), which the ring picks. The raft's layers
// are white pictures the ring colours tint; the marks keep their own colours.
void buildChum(GameObject& o) {
    o.setLayer(layer::kRaft);
    o.add<sharkpack::Chum>(host::Template{"lifeLabel", buildLifeLabel}, host::Template{"ouch", buildOuch});
    o.add<host::AudioSource>();
    ui::addSprite(o, ui::art("world/raft", {0.8f, 0.8f}), Color{}, ui::order::kRaft + 1);
    // A static collider that the turn's moves teleport: rafts only move between shots, and as static
    // bodies they cost the physics step nothing (kinematic ones are each solved as an island of their own).
    auto& collider = o.add<host::BoxCollider2D>();
    collider.setSize({0.86f, 0.86f});
    collider.setRestitution(1);
    collider.setFriction(0);
    host::Scene& s = o.scene();
    ui::spriteObject(s, "outline", &o, ui::art("world/raftOutline", {0.9f, 0.9f}), Color{}, ui::order::kRaft);
    // Its soft edge fades out past the 0.94 square its solid core fills.
    ui::spriteObject(s, "underOutline", &o, ui::art("world/raftUnderOutline", {1.06f, 1.06f}), Color{0, 0, 0, 0},
                 ui::order::kRaft - 1);
    GameObject& person =
        ui::spriteObject(s, "person", &o, ui::art("people/guySprite1", kPersonSize), kOwnColours, ui::order::kRaft + 2);
    ui::spriteObject(s, "top", &person, ui::art("people/guyTop1", kPersonSize), kOwnColours, ui::order::kRaft + 3);
    // Hidden until the ring is known: the outer ring, where rafts come in, wears none.
    ui::spriteObject(s, "ringMarks", &o, ui::art("world/raftMarks1", {0.8f, 0.8f}), kOwnColours, ui::order::kRaft + 3)
        .setActive(false);
}

// A row of dots along the raft's lower edge, one more per ring nearer the cave; the outer ring has none.
std::array<host::SpriteRef, 5> raftRingMarks() {
    std::array<host::SpriteRef, 5> marks;
    for (size_t ring = 0; ring + 1 < marks.size(); ++ring)
        marks[ring] = ui::art("world/raftMarks" + std::to_string(marks.size() - 1 - ring), {0.8f, 0.8f});
    return marks;
}

// A shark in the pack is drawn as large as the one aimed in the cave, its fins spanning its collider's width.
constexpr host::Vec2 kSharkSize{0.6f, 0.4f};
constexpr float kSharkRadius = 0.2f;

// A shark: child 0 its regular picture, child 1 its special-theme one, both seen from above with the nose
// at local -x (the shark turns its back to its velocity).
void buildShark(GameObject& o) {
    o.setLayer(layer::kShark);
    ui::spriteObject(o.scene(), "regular", &o, ui::art("world/shark", kSharkSize), kOwnColours, ui::order::kShark);
    ui::spriteObject(o.scene(), "special", &o, ui::art("world/zombieShark", kSharkSize), kOwnColours, ui::order::kShark);
    // Moved by the host's swept-circle mover: exact bounces at constant speed, and cheap in packs of a thousand.
    auto& body = o.add<host::Rigidbody2D>();
    body.setFixedRotation(true);
    body.setSweptCircle(true);
    o.add<sharkpack::Shark>();
    auto& collider = o.add<host::CircleCollider2D>();
    collider.setRadius(kSharkRadius);
    collider.setRestitution(1);
    collider.setFriction(0);
}

// Faces -x, the way a drag to the right shoots; the aim mirrors it for the other side.
void buildAimingShark(GameObject& o) {
    ui::addSprite(o, ui::art("world/aimingShark", kSharkSize), kOwnColours, ui::order::kShark);
}

// A pickup in the look of the theme in force: a life ring at the beach, a bone-and-pumpkin one among monsters.
void buildPickup(GameObject& o) {
    o.setLayer(layer::kPickup);
    constexpr host::Vec2 kPickupSize{0.5f, 0.5f};
    const host::SpriteRef regular = ui::art("world/pickup", kPickupSize);
    ui::addSprite(o, regular, kPickupColor, ui::order::kPickup);
    auto& swapper = o.add<sharkpack::ThemeImageSwapper>();
    swapper.regularSprite = regular;
    swapper.halloweenSprite = ui::art("world/pickupSpecial", kPickupSize);
    auto& trigger = o.add<host::CircleCollider2D>();
    trigger.setRadius(0.3f);
    trigger.setTrigger(true);
    o.add<sharkpack::SharkIncreaserScript>();
}

// Swims toward -x; the pickup mirrors it when it has to swim the other way.
void buildNewFin(GameObject& o) { ui::addSprite(o, ui::art("world/newFin", {0.3f, 0.3f}), kOwnColours, ui::order::kEffects); }

void buildReticle(GameObject& o) { ui::addSprite(o, ui::art("world/reticle", {0.18f, 0.18f}), kReticleColor, ui::order::kAim); }

void buildLightning(GameObject& o) {
    // Round, a little narrower than the icons' spacing, so that a row of them reads as separate badges.
    ui::addSprite(o, ui::art("world/lightning", {0.5f, 0.5f}), kOwnColours, ui::order::kEffects)
        .maskInteraction = host::SpriteRenderer::MaskInteraction::VisibleOutsideMask;
}

void buildFingerHint(GameObject& o) {
    ui::addSprite(o, ui::art("world/fingerHint", {0.6f, 0.6f}), kFingerHintColor, ui::order::kHint);
}

// A long, thin trigger pointing along its local x axis from the cave.
void buildAimProjection(GameObject& o) {
    ui::addSprite(o, ui::art("world/aimProjection", {8, 0.12f}, {0, 0.5f}), kAimGuideColor, ui::order::kAim);
    auto& trigger = o.add<host::BoxCollider2D>();
    trigger.setSize({8, 0.12f});
    trigger.setOffset({4, 0});
    trigger.setTrigger(true);
    // Dynamic, though it never moves by itself: Box2D reports no contacts between kinematic bodies.
    auto& body = o.add<host::Rigidbody2D>();
    body.setFixedRotation(true);
    o.add<sharkpack::AimProjection>();
}

// The hint under the board, on the board's canvas.
void buildHintLabel(GameObject& o) {
    o.makeRect().sizeDelta = {8.6f, 1.2f};
    auto& text = o.add<host::Text>();
    text.fontSize = 0.42f;
    text.bold = true;
    text.autoSize = true;
    text.minSize = 0.2f;
}

// A card that slides across the bottom of the HUD: the achievement's title over its description. It is part of
// the HUD but draws over a dialog, which a banner may announce the end of a game next to; the card is opaque, so
// neither the HUD nor a banner under it shows through the text.
void buildAchievementBanner(GameObject& o) {
    auto& layer = o.add<host::Canvas>();
    layer.overrideSorting = true;
    layer.sortingOrder = ui::canvasOrder::kBanner;
    host::RectTransform& r = o.makeRect();
    r.anchorMin = r.anchorMax = {0.5f, 0};
    r.sizeDelta = {900, 210};
    auto& card = o.add<host::Image>();
    card.setColor(kBannerColor);
    card.raycastTarget = false;
    const struct {
        const char* name;
        float y, height, fontSize;
        bool bold;
        float outlineWidth;  // the title is in the score's bright colour, which needs a rim to read on white
    } lines[] = {{"title", 45, 90, 60, true, 4}, {"description", -45, 90, 40, false, 0}};
    for (const auto& line : lines) {
        GameObject& label = o.scene().create(line.name, &o);
        host::RectTransform& lr = label.makeRect();
        lr.anchoredPosition = {0, line.y};
        lr.sizeDelta = {860, line.height};
        auto& text = label.add<host::Text>();
        text.fontSize = line.fontSize;
        text.bold = line.bold;
        text.autoSize = true;
        text.minSize = line.fontSize / 2;
        text.outlineColor = kInkColor;
        text.outlineWidth = line.outlineWidth;
    }
}

void buildCaveFlash(GameObject& o) {
    ui::addSprite(o, ui::art("world/caveFlash", {1.2f, 1.2f}), kOwnColours, ui::order::kCave + 1);
}

}  // namespace

sharkpack::GameSceneAssets gameSceneAssets() {
    sharkpack::GameSceneAssets a;
    fillGameClips(a);
    a.coralTemplate = make("coral", buildCoral);
    a.chumTemplate = make("chum", buildChum);
    a.sharkTemplate = make("shark", buildShark);
    a.aimingSharkTemplate = make("aimingShark", buildAimingShark);
    a.sharkIncreaserTemplate = make("sharkIncreaser", buildPickup);
    a.newFinTemplate = make("newFin", buildNewFin);
    a.aimReticleTemplate = make("aimReticle", buildReticle);
    a.lightningTemplate = make("lightning", buildLightning);
    a.fingerHintTemplate = make("fingerHint", buildFingerHint);
    a.aimProjectionTemplate = make("aimProjection", buildAimProjection);
    a.caveFlashTemplate = make("caveFlash", buildCaveFlash);
    a.hintLabelTemplate = make("hintLabel", buildHintLabel);
    a.achievementBannerTemplate = make("achievementBanner", buildAchievementBanner);
    a.inGameMenuTemplate = inGameMenuTemplate();
    a.raftRingMarks = raftRingMarks();
    a.themePackageTemplate = sharkpack::themePackageTemplate();
    return a;
}

}  // namespace scenes

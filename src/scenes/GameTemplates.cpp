#include "scenes/GameTemplates.h"

#include "game/Chum.h"
#include "game/Layers.h"
#include "host/AudioSource.h"
#include "host/Physics.h"
#include "host/Render.h"
#include "scenes/MenuTemplate.h"
#include "scenes/SceneKit.h"
#include "sharks/AimProjection.h"
#include "sharks/Shark.h"
#include "sharks/SharkIncreaserScript.h"
#include "themes/ThemePackageTemplate.h"

namespace scenes {

namespace {

using host::Color;
using host::GameObject;
using Shape = host::Sprite::Shape;
namespace layer = sharkpack::layers;

const Color kCoralColor = Color::rgba255(240, 128, 112);
const Color kSharkColor = Color::rgba255(96, 112, 128);
const Color kZombieSharkColor = Color::rgba255(120, 150, 100);
const Color kPickupColor = Color::rgba255(255, 255, 255, 230);
const Color kReticleColor = Color::rgba255(255, 255, 255, 200);
const Color kFlashColor = Color::rgba255(255, 255, 255);
const Color kLightningColor = Color::rgba255(255, 221, 51);
const Color kLifeColor = Color::rgba255(255, 255, 255);
const Color kOuchColor = Color::rgba255(255, 72, 48);
const Color kBannerColor = Color::rgba255(255, 255, 255, 235);

host::Template make(const char* name, std::function<void(GameObject&)> build) { return {name, std::move(build)}; }

// A solid block one square in size; the border scales the side pieces.
void buildCoral(GameObject& o) {
    addSprite(o, shape(Shape::Rect, {1, 1}), kCoralColor, order::kCoral);
    o.add<host::Rigidbody2D>().setBodyType(host::Rigidbody2D::BodyType::Static);
    o.add<host::BoxCollider2D>().setSize({1, 1});
}

// The life number that floats beside a raft, on the board's canvas.
void buildLifeLabel(GameObject& o) {
    host::RectTransform& r = o.makeRect();
    r.sizeDelta = {0.9f, 0.5f};
    auto& text = o.add<host::Text>();
    text.fontSize = 0.36f;
    text.bold = true;
    text.setColor(kLifeColor);
}

void buildOuch(GameObject& o) { addSprite(o, shape(Shape::Circle, {0.3f, 0.3f}), kOuchColor, order::kRaft + 3); }

// A raft: its own sprite, then outline (child 0), under-outline (child 1) and the person (child 2) wearing its
// top layer (the person's child 0).
void buildChum(GameObject& o) {
    o.setLayer(layer::kRaft);
    o.add<sharkpack::Chum>(host::Template{"lifeLabel", buildLifeLabel}, host::Template{"ouch", buildOuch});
    o.add<host::AudioSource>();
    addSprite(o, shape(Shape::Rect, {0.8f, 0.8f}), Color{}, order::kRaft + 1);
    // A static collider that the turn's moves teleport: rafts only move between shots, and as static
    // bodies they cost the physics step nothing (kinematic ones are each solved as an island of their own).
    auto& collider = o.add<host::BoxCollider2D>();
    collider.setSize({0.86f, 0.86f});
    collider.setRestitution(1);
    collider.setFriction(0);
    host::Scene& s = o.scene();
    spriteObject(s, "outline", &o, shape(Shape::Rect, {0.9f, 0.9f}), Color{}, order::kRaft);
    spriteObject(s, "underOutline", &o, shape(Shape::Rect, {0.94f, 0.94f}), Color{0, 0, 0, 0}, order::kRaft - 1);
    GameObject& person = spriteObject(s, "person", &o, shape(Shape::Rect, {0.5f, 0.7f}), Color{}, order::kRaft + 2);
    spriteObject(s, "top", &person, shape(Shape::Rect, {0.4f, 0.2f}), Color{}, order::kRaft + 3);
}

// A shark: child 0 its regular picture, child 1 its special-theme one.
void buildShark(GameObject& o) {
    o.setLayer(layer::kShark);
    spriteObject(o.scene(), "regular", &o, shape(Shape::Circle, {0.45f, 0.3f}), kSharkColor, order::kShark);
    spriteObject(o.scene(), "special", &o, shape(Shape::Circle, {0.45f, 0.3f}), kZombieSharkColor, order::kShark);
    // Moved by the host's swept-circle mover: exact bounces at constant speed, and cheap in packs of a thousand.
    auto& body = o.add<host::Rigidbody2D>();
    body.setFixedRotation(true);
    body.setSweptCircle(true);
    o.add<sharkpack::Shark>();
    auto& collider = o.add<host::CircleCollider2D>();
    collider.setRadius(0.15f);
    collider.setRestitution(1);
    collider.setFriction(0);
}

void buildAimingShark(GameObject& o) { addSprite(o, shape(Shape::Circle, {0.6f, 0.4f}), kSharkColor, order::kShark); }

void buildPickup(GameObject& o) {
    o.setLayer(layer::kPickup);
    addSprite(o, shape(Shape::Circle, {0.5f, 0.5f}), kPickupColor, order::kPickup);
    auto& trigger = o.add<host::CircleCollider2D>();
    trigger.setRadius(0.3f);
    trigger.setTrigger(true);
    o.add<sharkpack::SharkIncreaserScript>();
}

void buildNewFin(GameObject& o) { addSprite(o, shape(Shape::Circle, {0.3f, 0.3f}), kSharkColor, order::kEffects); }

void buildReticle(GameObject& o) { addSprite(o, shape(Shape::Circle, {0.18f, 0.18f}), kReticleColor, order::kAim); }

void buildLightning(GameObject& o) {
    addSprite(o, shape(Shape::Rect, {0.4f, 0.6f}), kLightningColor, order::kEffects)
        .maskInteraction = host::SpriteRenderer::MaskInteraction::VisibleInsideMask;
}

void buildFingerHint(GameObject& o) {
    addSprite(o, shape(Shape::Circle, {0.6f, 0.6f}), Color{1, 1, 1, 0.8f}, order::kHint);
}

// A long, thin trigger pointing along its local x axis from the cave.
void buildAimProjection(GameObject& o) {
    addSprite(o, shape(Shape::Rect, {8, 0.12f}, {0, 0.5f}), Color{1, 1, 1, 0.35f}, order::kAim);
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

// A card that slides across the bottom of the HUD: the achievement's title over its description.
void buildAchievementBanner(GameObject& o) {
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
    } lines[] = {{"title", 45, 90, 60, true}, {"description", -45, 90, 40, false}};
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
    }
}

void buildCaveFlash(GameObject& o) { addSprite(o, shape(Shape::Circle, {1.2f, 1.2f}), kFlashColor, order::kCave + 1); }

}  // namespace

sharkpack::GameSceneAssets gameSceneAssets() {
    sharkpack::GameSceneAssets a;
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
    a.themePackageTemplate = sharkpack::themePackageTemplate();
    return a;
}

}  // namespace scenes

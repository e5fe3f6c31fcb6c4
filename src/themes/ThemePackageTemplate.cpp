#include "themes/ThemePackageTemplate.h"

#include <array>
#include <initializer_list>
#include <string>

#include "host/Particles.h"
#include "themes/HalloweenPackage.h"
#include "themes/RegularPackage.h"

namespace sharkpack {

namespace {

using host::Color;
using host::Sprite;
using host::SpriteRef;
using host::Vec2;
using Ring = std::array<Color, 5>;  // by board ring, 0 (the cave) to 4 (outermost)

// Raft colours run from calm and cool far out to hot red next to the cave; the cave ring itself, reached
// only when the game is lost, is the harshest. Regular rafts need a hue well away from the light blue sea and
// dark outlines; special rafts glow against dark seas, with a bright under-outline as a halo.
constexpr Ring kRegularBase = {Color::rgba255(200, 0, 30), Color::rgba255(240, 60, 45), Color::rgba255(255, 150, 40),
                               Color::rgba255(255, 222, 70), Color::rgba255(160, 235, 130)};
constexpr Ring kRegularOutline = {Color::rgba255(45, 0, 5), Color::rgba255(110, 10, 10), Color::rgba255(140, 50, 0),
                                  Color::rgba255(110, 70, 0), Color::rgba255(20, 90, 40)};
constexpr Ring kSpecialBase = {Color::rgba255(255, 0, 80), Color::rgba255(255, 50, 40), Color::rgba255(255, 140, 20),
                               Color::rgba255(200, 235, 70), Color::rgba255(170, 225, 215)};
constexpr Ring kSpecialOutline = {Color::rgba255(30, 0, 10), Color::rgba255(80, 0, 0), Color::rgba255(70, 30, 0),
                                  Color::rgba255(40, 60, 0), Color::rgba255(20, 50, 50)};
constexpr Ring kSpecialOutlineUnder = {Color::rgba255(255, 110, 150), Color::rgba255(255, 120, 100),
                                       Color::rgba255(220, 100, 10), Color::rgba255(130, 170, 30),
                                       Color::rgba255(90, 160, 150)};

constexpr Vec2 kPersonSize{0.6f, 0.8f};
constexpr float kRopeLength = 3, kRopeThickness = 0.12f;
// Decorations lie along a beach strip about 10 × 1.5 units.
constexpr float kDecorationWidth = 9;

// Above the rafts, so that a sinking raft is covered by its splash.
constexpr int kSplatterSortingOrder = 20;

SpriteRef shape(Sprite::Shape form, Vec2 size) {
    Sprite sprite;
    sprite.shape = form;
    sprite.size = size;
    return host::makeSprite(sprite);
}

void fill(std::initializer_list<SpriteRef*> slots, Sprite::Shape form, Vec2 size) {
    for (SpriteRef* slot : slots) *slot = shape(form, size);
}

void fillRing(std::array<Color*, 5> slots, const Ring& colours) {
    for (size_t ring = 0; ring < slots.size(); ++ring) *slots[ring] = colours[ring];
}

// A short one-off splash where a raft sinks: a ring of droplets thrown out and fading.
host::Template splatter(std::string name, Color start, Color end) {
    return {std::move(name), [start, end](host::GameObject& object) {
                auto& splash = object.add<host::ParticleSystem>();
                splash.sortingOrder = kSplatterSortingOrder;
                splash.duration = 0.7f;
                splash.loop = false;
                splash.startLifetime = {0.4f, 0.7f};
                splash.startSpeed = {1, 2.5f};
                splash.startSize = {0.08f, 0.2f};
                splash.startColor = start;
                splash.colorOverLifetime = end;
                splash.sizeOverLifetime = 0.5f;
                splash.burstCount = 16;
                splash.shape.radius = 0.15f;
                splash.playOnAwake = true;
            }};
}

void fillRegular(RegularPackage& p) {
    using enum Sprite::Shape;
    p.splatterTemplate = splatter("RegularSplatter", Color::rgba255(235, 250, 255), Color::rgba255(150, 215, 245, 0));
    fillRing({&p.raftBase0, &p.raftBase1, &p.raftBase2, &p.raftBase3, &p.raftBase4}, kRegularBase);
    fillRing({&p.raftOutline0, &p.raftOutline1, &p.raftOutline2, &p.raftOutline3, &p.raftOutline4}, kRegularOutline);

    fill({&p.guySprite1, &p.guySprite2, &p.guySprite3, &p.guyCowboy, &p.guyNap, &p.guyPhone, &p.guyRead,
          &p.guyRelax, &p.guySun, &p.guyTowel},
         Rect, kPersonSize);
    fill({&p.galSprite1, &p.galSprite2, &p.galSprite3, &p.galCream, &p.galCrossleg, &p.galNap, &p.galRead,
          &p.galSelfie, &p.galSun, &p.galTowel},
         Circle, kPersonSize);
    fill({&p.guyTop1}, Rect, {0.5f, 0.3f});
    fill({&p.galTubeTop1}, Rect, {0.5f, 0.15f});

    fill({&p.beachTop1, &p.beachBottom1}, Rect, {kDecorationWidth, 0.3f});
    fill({&p.beachTop2, &p.beachBottom2}, Rect, {kDecorationWidth, 0.25f});
    fill({&p.beachTop3, &p.beachBottom3}, Rect, {kDecorationWidth, 0.2f});
    fill({&p.altBeachBottom1}, Circle, {kDecorationWidth, 0.5f});
    fill({&p.rope, &p.altRope}, Rect, {kRopeLength, kRopeThickness});
}

void fillHalloween(HalloweenPackage& p) {
    using enum Sprite::Shape;
    p.splatterTemplate = splatter("HalloweenSplatter", Color::rgba255(120, 10, 15), Color::rgba255(40, 90, 20, 0));
    fillRing({&p.raftBase0, &p.raftBase1, &p.raftBase2, &p.raftBase3, &p.raftBase4}, kSpecialBase);
    fillRing({&p.raftOutline0, &p.raftOutline1, &p.raftOutline2, &p.raftOutline3, &p.raftOutline4}, kSpecialOutline);
    fillRing({&p.raftOutlineUnder0, &p.raftOutlineUnder1, &p.raftOutlineUnder2, &p.raftOutlineUnder3,
              &p.raftOutlineUnder4},
             kSpecialOutlineUnder);

    // Walking dead are blocky, spirits and beasts round.
    fill({&p.skeleton, &p.mummy, &p.zombieM, &p.frankenstein, &p.zombieW, &p.nurse, &p.reaper}, Rect, kPersonSize);
    fill({&p.ghost, &p.wolf, &p.pumpkin, &p.witch, &p.vampire, &p.clown, &p.goblin}, Circle, kPersonSize);

    fill({&p.beachTop1, &p.beachBottom1}, Circle, {kDecorationWidth, 0.3f});
    fill({&p.beachTop2, &p.beachBottom2}, Circle, {kDecorationWidth, 0.4f});
    fill({&p.beachTop3, &p.beachBottom3}, Rect, {kDecorationWidth, 0.25f});
    fill({&p.beachTop4, &p.beachBottom4}, Circle, {kDecorationWidth, 0.5f});
}

}  // namespace

host::Template themePackageTemplate() {
    return {"ThemePackage", [](host::GameObject& object) {
                fillRegular(object.add<RegularPackage>());
                fillHalloween(object.add<HalloweenPackage>());
            }};
}

}  // namespace sharkpack

#include "scenes/ThemePackageTemplate.h"

#include <array>
#include <initializer_list>
#include <string>
#include <tuple>
#include <utility>

#include "host/Particles.h"
#include "ui/SceneKit.h"
#include "scenes/Sounds.h"
#include "themes/HalloweenPackage.h"
#include "themes/RegularPackage.h"

namespace sharkpack {

namespace {

using host::Color;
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

// Every person (and a top laid over one) is drawn in the same portrait box.
constexpr Vec2 kPersonSize{0.5f, 0.7f};
// The floats stand proud of the rope they are strung on, so the picture is thicker than the rope's collider.
constexpr Vec2 kRopeSize{3, 0.22f};
// Decorations lie along a beach strip about 10 × 1.5 units.
constexpr float kDecorationWidth = 9;

// Above the rafts, so that a sinking raft is covered by its splash.
constexpr int kSplatterSortingOrder = 20;

// Fills person slots from assets/art/people/<slot>.svg.
template <class Package>
void fillPeople(Package& p, std::initializer_list<std::pair<SpriteRef Package::*, const char*>> slots) {
    for (const auto& [slot, name] : slots) p.*slot = ui::art(std::string("people/") + name, kPersonSize);
}

// Fills decoration slots from assets/art/world/<name>.svg, each `height` units across the beach.
template <class Package>
void fillDecorations(Package& p, std::initializer_list<std::tuple<SpriteRef Package::*, const char*, float>> slots) {
    for (const auto& [slot, name, height] : slots)
        p.*slot = ui::art(std::string("world/") + name, {kDecorationWidth, height});
}

void fillRing(std::array<Color*, 5> slots, const Ring& colours) {
    for (size_t ring = 0; ring < slots.size(); ++ring) *slots[ring] = colours[ring];
}

// How a sinking raft bursts: the colours a drop starts and ends with, how fast and how big they fly.
struct Splash {
    Color start, end;
    host::FloatRange speed, size;
};

// A short one-off splash where a raft sinks: a ring of drops of mixed sizes thrown out at mixed speeds,
// shrinking and fading.
host::Template splatter(std::string name, Splash look) {
    return {std::move(name), [look](host::GameObject& object) {
                auto& splash = object.add<host::ParticleSystem>();
                splash.sortingOrder = kSplatterSortingOrder;
                splash.duration = 0.7f;
                splash.loop = false;
                splash.startLifetime = {0.35f, 0.75f};
                splash.startSpeed = look.speed;
                splash.startSize = look.size;
                splash.startColor = look.start;
                splash.colorOverLifetime = look.end;
                splash.sizeOverLifetime = 0.35f;
                splash.burstCount = 16;
                splash.shape.radius = 0.3f;
                splash.playOnAwake = true;
            }};
}

// Sea water: foam white turning the light blue of the sea as it falls back.
constexpr Splash kWaterSplash = {Color::rgba255(240, 252, 255), Color::rgba255(120, 205, 240, 0), {0.6f, 3.2f},
                                 {0.07f, 0.24f}};
// Slime and blood: bright slime green darkening to clotted red, thicker and slower than water.
constexpr Splash kSlimeSplash = {Color::rgba255(150, 220, 70), Color::rgba255(155, 13, 20, 0), {0.5f, 2.6f},
                                 {0.09f, 0.28f}};

void fillRegular(RegularPackage& p) {
    using P = RegularPackage;
    p.splatterTemplate = splatter("RegularSplatter", kWaterSplash);
    fillRing({&p.raftBase0, &p.raftBase1, &p.raftBase2, &p.raftBase3, &p.raftBase4}, kRegularBase);
    fillRing({&p.raftOutline0, &p.raftOutline1, &p.raftOutline2, &p.raftOutline3, &p.raftOutline4}, kRegularOutline);

    fillPeople<P>(p, {{&P::guySprite1, "guySprite1"},
                      {&P::guySprite2, "guySprite2"},
                      {&P::guySprite3, "guySprite3"},
                      {&P::guyCowboy, "guyCowboy"},
                      {&P::guyNap, "guyNap"},
                      {&P::guyPhone, "guyPhone"},
                      {&P::guyRead, "guyRead"},
                      {&P::guyRelax, "guyRelax"},
                      {&P::guySun, "guySun"},
                      {&P::guyTowel, "guyTowel"},
                      {&P::galSprite1, "galSprite1"},
                      {&P::galSprite2, "galSprite2"},
                      {&P::galSprite3, "galSprite3"},
                      {&P::galCream, "galCream"},
                      {&P::galCrossleg, "galCrossleg"},
                      {&P::galNap, "galNap"},
                      {&P::galRead, "galRead"},
                      {&P::galSelfie, "galSelfie"},
                      {&P::galSun, "galSun"},
                      {&P::galTowel, "galTowel"},
                      {&P::guyTop1, "guyTop1"},
                      {&P::galTubeTop1, "galTubeTop1"}});

    fillDecorations<P>(p, {{&P::beachTop1, "beachTop1", 0.45f},
                           {&P::beachBottom1, "beachBottom1", 0.7f},
                           {&P::beachTop2, "beachTop2", 0.4f},
                           {&P::beachBottom2, "beachBottom2", 0.6f},
                           {&P::beachTop3, "beachTop3", 0.35f},
                           {&P::beachBottom3, "beachBottom3", 0.5f},
                           {&P::altBeachBottom1, "altBeachBottom1", 0.6f}});
    p.rope = ui::art("world/rope", kRopeSize);
    p.altRope = ui::art("world/altRope", kRopeSize);
}

void fillSpecial(HalloweenPackage& p) {
    using P = HalloweenPackage;
    p.splatterTemplate = splatter("HalloweenSplatter", kSlimeSplash);
    fillRing({&p.raftBase0, &p.raftBase1, &p.raftBase2, &p.raftBase3, &p.raftBase4}, kSpecialBase);
    fillRing({&p.raftOutline0, &p.raftOutline1, &p.raftOutline2, &p.raftOutline3, &p.raftOutline4}, kSpecialOutline);
    fillRing({&p.raftOutlineUnder0, &p.raftOutlineUnder1, &p.raftOutlineUnder2, &p.raftOutlineUnder3,
              &p.raftOutlineUnder4},
             kSpecialOutlineUnder);

    fillPeople<P>(p, {{&P::skeleton, "skeleton"},
                      {&P::ghost, "ghost"},
                      {&P::mummy, "mummy"},
                      {&P::wolf, "wolf"},
                      {&P::reaper, "reaper"},
                      {&P::zombieM, "zombieM"},
                      {&P::pumpkin, "pumpkin"},
                      {&P::witch, "witch"},
                      {&P::frankenstein, "frankenstein"},
                      {&P::vampire, "vampire"},
                      {&P::clown, "clown"},
                      {&P::goblin, "goblin"},
                      {&P::zombieW, "zombieW"},
                      {&P::nurse, "nurse"}});

    // Each backdrop's pair: grey dawn graves (1), swamp bones and slime (2), candles at night (3), pumpkins on
    // blood red (4).
    fillDecorations<P>(p, {{&P::beachTop1, "specialBeachTop1", 0.45f},
                           {&P::beachBottom1, "specialBeachBottom1", 0.6f},
                           {&P::beachTop2, "specialBeachTop2", 0.45f},
                           {&P::beachBottom2, "specialBeachBottom2", 0.6f},
                           {&P::beachTop3, "specialBeachTop3", 0.4f},
                           {&P::beachBottom3, "specialBeachBottom3", 0.55f},
                           {&P::beachTop4, "specialBeachTop4", 0.5f},
                           {&P::beachBottom4, "specialBeachBottom4", 0.6f}});
}

}  // namespace

host::Template themePackageTemplate() {
    return {"ThemePackage", [](host::GameObject& object) {
                auto& regular = object.add<RegularPackage>();
                fillRegular(regular);
                scenes::fillYelps(regular);
                auto& special = object.add<HalloweenPackage>();
                fillSpecial(special);
                scenes::fillYelps(special);
            }};
}

}  // namespace sharkpack

/*
 * Answers what the regular theme looks and sounds like, from fixed colours and from the sprite,
 * clip and raft slots of the package object. Backdrop getters that vary reduce the index to a band
 * first, so the looks repeat every two backdrops however high the index goes. The bottom beach
 * alone has an exception at one index, which is tested before the band. Person sprites, voices and
 * tops all use one person index, so their orders have to agree.
 */
#include "themes/RegularPackage.h"

#include <iterator>

#include "core/GameLimits.h"

namespace sharkpack {

namespace {

using host::Color;

constexpr Color kTextPrimary = Color::rgba255(31, 67, 89);
constexpr Color kScore = Color::rgba255(251, 218, 53);
constexpr Color kIntro = Color::rgba255(38, 168, 223);
// The intro colour again, with an alpha of 210 out of 255 so that a little of what lies behind
// shows through.
constexpr Color kDialog = Color::rgba255(38, 168, 223, 210);
constexpr Color kWave = Color::rgba255(57, 188, 234);
constexpr Color kCave = Color::rgba255(20, 101, 114);
constexpr Color kSand = Color::rgba255(219, 212, 178);
constexpr Color kShallows = Color::rgba255(64, 198, 221);
constexpr Color kDusk = Color::rgba255(69, 112, 119);
constexpr Color kTransparent{0, 0, 0, 0};

// Backdrops alternate between two looks; a negative index (−1, before any band is chosen) has a third.
// The remainder keeps the sign of the index, so −1 lands on Unset.
enum class Band { Even, Odd, Unset };

// Index 4 leaves 0 and is Even, 3 leaves 1 and is Odd, and −1 leaves −1, which only the default
// case catches.
Band bandOf(int bgIndex) {
    switch (bgIndex % 2) {
        case 0: return Band::Even;
        case 1: return Band::Odd;
        default: return Band::Unset;
    }
}

// Index 2 opens the bottom beach onto the sea (transparent sand, its own decoration).
constexpr int kOpenBeachIndex = 2;

using Slot = host::SpriteRef RegularPackage::*;
using ClipSlot = host::AudioClipRef RegularPackage::*;

// The position is the person index. GetPersonTops casts the same index to Sunbather, so a change
// of order here needs the same change in that enum.
constexpr Slot kPersons[] = {
    &RegularPackage::guySprite1, &RegularPackage::guySprite2, &RegularPackage::guySprite3,
    &RegularPackage::galSprite1, &RegularPackage::galSprite2, &RegularPackage::galSprite3,
    &RegularPackage::galCream,   &RegularPackage::galCrossleg, &RegularPackage::galNap,
    &RegularPackage::galRead,    &RegularPackage::galSelfie,  &RegularPackage::galSun,
    &RegularPackage::galTowel,   &RegularPackage::guyCowboy,  &RegularPackage::guyNap,
    &RegularPackage::guyPhone,   &RegularPackage::guyRead,    &RegularPackage::guyRelax,
    &RegularPackage::guySun,     &RegularPackage::guyTowel,
};

// Several people share a voice, so the clips are fewer than the people.
constexpr ClipSlot kYelps[] = {
    &RegularPackage::guyHeyClip,   &RegularPackage::guySillyClip,       &RegularPackage::guyHeyClip,
    &RegularPackage::galHeyClip,   &RegularPackage::galReadClip,        &RegularPackage::galHeyClip,
    &RegularPackage::galCreamClip, &RegularPackage::galCrosslegClip,    &RegularPackage::galNapClip,
    &RegularPackage::galReadClip,  &RegularPackage::galSelfieClip,      &RegularPackage::galHeyClip,
    &RegularPackage::galTowelClip, &RegularPackage::cowboyClip,         &RegularPackage::guyNapClip,
    &RegularPackage::guyDisgruntledClip, &RegularPackage::guyReadClip,  &RegularPackage::guyHeyClip,
    &RegularPackage::guy2Clip,     &RegularPackage::guy2Clip,
};
// GetYelpClip checks its index against the clips alone, so equal lengths are what gives every
// person a voice. A person inserted in the middle needs a clip at the same position, which this
// cannot check.
static_assert(std::size(kYelps) == std::size(kPersons));
static_assert(std::size(kPersons) <= kMaxPersonsPerTheme, "a stored raft's person must fit the save's bound");

}  // namespace

Color RegularPackage::GetHudTextPrimaryColor(int) const { return kTextPrimary; }
Color RegularPackage::GetGameTextPrimaryColor(int) const { return kTextPrimary; }
Color RegularPackage::GetGameTextScoreColor(int) const { return kScore; }
Color RegularPackage::GetIntroBackgroundColor() const { return kIntro; }
Color RegularPackage::GetDialogBackgroundColor() const { return kDialog; }
Color RegularPackage::GetWaveColor(int) const { return kWave; }
Color RegularPackage::GetCaveColor(int) const { return kCave; }
// The dark cave stands out from the light sea by itself.
Color RegularPackage::GetCaveRimColor(int) const { return Color{0, 0, 0, 0}; }

host::Vec3 RegularPackage::GetBackgroundColor(int bgIndex) const {
    switch (bandOf(bgIndex)) {
        case Band::Even: return {38, 168, 223};
        case Band::Odd: return {30, 153, 186};
        // Unset leaves the switch for the return after it, which also gives the function a result
        // on every path. The other getters that switch on the band do the same.
        case Band::Unset: break;
    }
    return {3, 10, 12};
}

Color RegularPackage::GetBeachBottomColor(int bgIndex) const {
    // Has to come before the switch: 2 is an even index and would get sand, as 0 and 4 do.
    // GetBeachTopColor passes only −1, 0 or 1, so this line never applies to the top beach.
    if (bgIndex == kOpenBeachIndex) return kTransparent;
    switch (bandOf(bgIndex)) {
        case Band::Even: return kSand;
        case Band::Odd: return kShallows;
        case Band::Unset: break;
    }
    return kDusk;
}

// The top beach follows the bottom one's band but never opens up.
Color RegularPackage::GetBeachTopColor(int bgIndex) const { return GetBeachBottomColor(bgIndex % 2); }

host::SpriteRef RegularPackage::GetBeachBottomDecorationSprite(int bgIndex) const {
    // Tests the same index as the colour, so the transparent sand and its decoration appear
    // together. The top decoration has no such case and shows beachTop1 at index 2.
    if (bgIndex == kOpenBeachIndex) return altBeachBottom1;
    switch (bandOf(bgIndex)) {
        case Band::Even: return beachBottom1;
        case Band::Odd: return beachBottom2;
        case Band::Unset: break;
    }
    return beachBottom3;
}

host::SpriteRef RegularPackage::GetBeachTopDecorationSprite(int bgIndex) const {
    switch (bandOf(bgIndex)) {
        case Band::Even: return beachTop1;
        case Band::Odd: return beachTop2;
        case Band::Unset: break;
    }
    return beachTop3;
}

// Looks at the lowest bit instead of the band, so there is no third choice: −1 has that bit set
// and takes altRope, like 1 and 3.
host::SpriteRef RegularPackage::GetRopeSprite(int bgIndex) const { return (bgIndex & 1) ? altRope : rope; }

// The cave and a ring outside 1 to 4 take raftBase0.
Color RegularPackage::GetRaftBaseColor(int squareRim) const {
    return ringSlot(squareRim, {raftBase0, raftBase1, raftBase2, raftBase3, raftBase4});
}

Color RegularPackage::GetRaftOutlineColor(int squareRim) const {
    return ringSlot(squareRim, {raftOutline0, raftOutline1, raftOutline2, raftOutline3, raftOutline4});
}

// The same for every ring, so the under-outline stays invisible in this theme.
Color RegularPackage::GetRaftOutlineUnderColor(int) const { return kTransparent; }

// Fills the member once and then returns it by reference. The person slots must hold their sprites
// before the first call, as later changes to them are not picked up.
const std::vector<host::SpriteRef>& RegularPackage::GetPersonSprites() {
    if (personSprites.empty())
        for (Slot slot : kPersons) personSprites.push_back(this->*slot);
    return personSprites;
}

std::optional<std::vector<host::SpriteRef>> RegularPackage::GetPersonTops(int chumPerson) const {
    // An index with no case of its own, negative ones included, ends in the default and has no
    // list, which differs from a list whose choice is "no top".
    switch (static_cast<Sunbather>(chumPerson)) {
        case Sunbather::GuyPlain:
        // The null comes first because entry 0 stands for wearing no top. Both people of a pair
        // choose from the same list.
        case Sunbather::GuyBun: return std::vector<host::SpriteRef>{nullptr, guyTop1};
        case Sunbather::GalBlonde:
        case Sunbather::GalHairUp: return std::vector<host::SpriteRef>{nullptr, galTubeTop1};
        default: return std::nullopt;
    }
}

host::AudioClipRef RegularPackage::GetYelpClip(int chumPerson) const {
    // Keeps an index outside the 20 clips, such as −1 or 20, from reading past the table; the
    // caller gets a null clip and must allow for it.
    if (chumPerson < 0 || chumPerson >= static_cast<int>(std::size(kYelps))) return nullptr;
    return this->*kYelps[chumPerson];
}

}  // namespace sharkpack

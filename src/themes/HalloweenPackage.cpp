/*
 * Answers what the monster theme looks and sounds like from fixed colours, a table of four
 * backdrops and the slots of the package object. The tables hold pointers to members instead of
 * sprites or clips, so they can be constant while each lookup reads the slot of the object asked.
 * Backdrop getters go through lookAt and raft colours through ringSlot, and both turn an index out
 * of range into a valid choice. The person list is copied from its slots on the first request and
 * kept, so those slots must be filled before it.
 */
#include "themes/HalloweenPackage.h"

#include <iterator>

#include "core/GameLimits.h"

namespace sharkpack {

namespace {

using host::Color;
using Slot = host::SpriteRef HalloweenPackage::*;
using ClipSlot = host::AudioClipRef HalloweenPackage::*;

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kScore{1.0f, 0.6196f, 0.0f, 1.0f};
constexpr Color kIntro = Color::rgba255(3, 10, 12);
constexpr Color kDialog = Color::rgba255(3, 10, 12, 215);

// One backdrop: near-black, swamp green, grey dawn, blood red. The cave's rim glows in a light tone of the
// backdrop's own hue, so that the cave stands out from a sea nearly as dark as it is.
struct Look {
    // Held as 0–255 numbers, the unit GetBackgroundColor promises, while the colours below go
    // through rgba255.
    host::Vec3 sea;
    // One beach colour serves both the top and the bottom beach.
    Color wave, beach, cave, caveRim;
    Slot bottomDecoration, topDecoration;
};

// The position is the backdrop index, and the number of looks has to agree with
// GetNumberOfBackgrounds. The decoration numbers do not follow the index: backdrop 0 uses set 3,
// backdrop 1 set 2, backdrop 2 set 1 and backdrop 3 set 4.
constexpr Look kLooks[] = {
    {{3, 10, 12}, Color::rgba255(57, 188, 234), Color::rgba255(69, 112, 119), Color::rgba255(20, 101, 114),
     Color::rgba255(110, 215, 225), &HalloweenPackage::beachBottom3, &HalloweenPackage::beachTop3},
    {{8, 53, 8}, Color::rgba255(21, 119, 21), Color::rgba255(21, 119, 21), Color::rgba255(6, 38, 6),
     Color::rgba255(150, 240, 110), &HalloweenPackage::beachBottom2, &HalloweenPackage::beachTop2},
    {{69, 112, 119}, Color::rgba255(81, 171, 175), Color::rgba255(45, 78, 81), Color::rgba255(20, 101, 114),
     Color::rgba255(215, 245, 245), &HalloweenPackage::beachBottom1, &HalloweenPackage::beachTop1},
    {{56, 10, 10}, Color::rgba255(114, 22, 22), Color::rgba255(114, 22, 22), Color::rgba255(35, 6, 6),
     Color::rgba255(255, 140, 90), &HalloweenPackage::beachBottom4, &HalloweenPackage::beachTop4},
};

// Indices past the table, and −1 before any band is chosen, take the last look.
const Look& lookAt(int bgIndex) {
    // With four looks this is 3, so index 1 takes the second look, while 3, 7 and −1 all take the
    // fourth.
    constexpr int last = static_cast<int>(std::size(kLooks)) - 1;
    return kLooks[bgIndex >= 0 && bgIndex < last ? bgIndex : last];
}

// The position is the person index, from 0 for the skeleton to 13 for the nurse. Stored rafts
// refer to persons, so a new one belongs at the end: moving the others would change who a stored
// raft shows.
constexpr Slot kPersons[] = {
    &HalloweenPackage::skeleton, &HalloweenPackage::ghost,   &HalloweenPackage::mummy,
    &HalloweenPackage::wolf,     &HalloweenPackage::reaper,  &HalloweenPackage::zombieM,
    &HalloweenPackage::pumpkin,  &HalloweenPackage::witch,   &HalloweenPackage::frankenstein,
    &HalloweenPackage::vampire,  &HalloweenPackage::clown,   &HalloweenPackage::goblin,
    &HalloweenPackage::zombieW,  &HalloweenPackage::nurse,
};

// Every monster has its own voice, in person order.
constexpr ClipSlot kYelps[] = {
    &HalloweenPackage::skeletonClip, &HalloweenPackage::ghostClip,   &HalloweenPackage::mummyClip,
    &HalloweenPackage::wolfClip,     &HalloweenPackage::reaperClip,  &HalloweenPackage::zombieMClip,
    &HalloweenPackage::pumpkinClip,  &HalloweenPackage::witchClip,   &HalloweenPackage::frankensteinClip,
    &HalloweenPackage::vampireClip,  &HalloweenPackage::clownClip,   &HalloweenPackage::goblinClip,
    &HalloweenPackage::zombieWClip,  &HalloweenPackage::nurseClip,
};
// Compares only the lengths; whether each voice stands at its monster's position has to be checked
// by eye. GetYelpClip uses the same index that selects a person.
static_assert(std::size(kYelps) == std::size(kPersons));
static_assert(std::size(kPersons) <= kMaxPersonsPerTheme, "a stored raft's person must fit the save's bound");

}  // namespace

Color HalloweenPackage::GetHudTextPrimaryColor(int) const { return kWhite; }
Color HalloweenPackage::GetGameTextPrimaryColor(int) const { return kWhite; }
Color HalloweenPackage::GetGameTextScoreColor(int) const { return kScore; }
Color HalloweenPackage::GetIntroBackgroundColor() const { return kIntro; }
Color HalloweenPackage::GetDialogBackgroundColor() const { return kDialog; }

host::Vec3 HalloweenPackage::GetBackgroundColor(int bgIndex) const { return lookAt(bgIndex).sea; }
Color HalloweenPackage::GetWaveColor(int bgIndex) const { return lookAt(bgIndex).wave; }
Color HalloweenPackage::GetBeachBottomColor(int bgIndex) const { return lookAt(bgIndex).beach; }
Color HalloweenPackage::GetBeachTopColor(int bgIndex) const { return lookAt(bgIndex).beach; }
Color HalloweenPackage::GetCaveColor(int bgIndex) const { return lookAt(bgIndex).cave; }
Color HalloweenPackage::GetCaveRimColor(int bgIndex) const { return lookAt(bgIndex).caveRim; }

host::SpriteRef HalloweenPackage::GetBeachBottomDecorationSprite(int bgIndex) const {
    // The member access binds tighter than the pointer-to-member operator, so the look's slot is
    // picked first and then read from this object.
    return this->*lookAt(bgIndex).bottomDecoration;
}

host::SpriteRef HalloweenPackage::GetBeachTopDecorationSprite(int bgIndex) const {
    return this->*lookAt(bgIndex).topDecoration;
}

// The special ropes keep their image swapper's special picture, so the backdrop never sets one.
host::SpriteRef HalloweenPackage::GetRopeSprite(int) const { return nullptr; }

Color HalloweenPackage::GetRaftBaseColor(int squareRim) const {
    // Ring 2 gives raftBase2, while 0, 5 and −1 all give raftBase0. The list must stay in ring
    // order, because ringSlot picks by position.
    return ringSlot(squareRim, {raftBase0, raftBase1, raftBase2, raftBase3, raftBase4});
}

Color HalloweenPackage::GetRaftOutlineColor(int squareRim) const {
    return ringSlot(squareRim, {raftOutline0, raftOutline1, raftOutline2, raftOutline3, raftOutline4});
}

Color HalloweenPackage::GetRaftOutlineUnderColor(int squareRim) const {
    return ringSlot(squareRim,
                    {raftOutlineUnder0, raftOutlineUnder1, raftOutlineUnder2, raftOutlineUnder3, raftOutlineUnder4});
}

// A slot changed after the first call no longer reaches the list, unless personSprites is emptied.
// The reference returned is to the member itself, so it must not outlive the package.
const std::vector<host::SpriteRef>& HalloweenPackage::GetPersonSprites() {
    if (personSprites.empty())
        for (Slot slot : kPersons) personSprites.push_back(this->*slot);
    return personSprites;
}

std::optional<std::vector<host::SpriteRef>> HalloweenPackage::GetPersonTops(int) const { return std::nullopt; }

host::AudioClipRef HalloweenPackage::GetYelpClip(int chumPerson) const {
    // The array access below has no check of its own; an index such as −1 or 14 gives no clip.
    if (chumPerson < 0 || chumPerson >= static_cast<int>(std::size(kYelps))) return nullptr;
    return this->*kYelps[chumPerson];
}

}  // namespace sharkpack

/*
 * Joins two roles in one object: a host component with public slots to be filled from outside, and
 * the ActiveTheme that is asked for colours, sprites and clips. Getters that use a slot read it at
 * each call, so a later change shows at the next request. GetPersonSprites is the exception,
 * because it keeps a copy made on its first call.
 */
#pragma once

#include "host/Component.h"
#include "themes/ActiveTheme.h"

namespace sharkpack {

// The special theme ("zombie mode"): monsters on dark seas. Sprites, clips, raft colours and the splatter
// template are slots the theme-package template fills; the other colours are fixed.
class HalloweenPackage : public host::Component, public ActiveTheme {
public:
    host::Template splatterTemplate;

    // The digit is the board ring, and slot 0 also serves a ring outside 1 to 4.
    host::Color raftBase0, raftBase1, raftBase2, raftBase3, raftBase4;
    host::Color raftOutline0, raftOutline1, raftOutline2, raftOutline3, raftOutline4;
    host::Color raftOutlineUnder0, raftOutlineUnder1, raftOutlineUnder2, raftOutlineUnder3, raftOutlineUnder4;

    // Each person here needs a clip below and a place in both tables of the source file, at the
    // same position.
    host::SpriteRef skeleton, ghost, mummy, wolf, reaper, zombieM, pumpkin, witch, frankenstein, vampire;
    host::SpriteRef clown, goblin, zombieW, nurse;

    host::AudioClipRef skeletonClip, ghostClip, mummyClip, wolfClip, reaperClip, zombieMClip, pumpkinClip;
    host::AudioClipRef witchClip, frankensteinClip, vampireClip, clownClip, goblinClip, zombieWClip, nurseClip;

    // The digit names a decoration, not a backdrop index; the table of looks pairs the two.
    host::SpriteRef beachTop1, beachTop2, beachTop3, beachTop4;
    host::SpriteRef beachBottom1, beachBottom2, beachBottom3, beachBottom4;

    std::vector<host::SpriteRef> personSprites;  // empty until first asked for

    host::Color GetHudTextPrimaryColor(int bgIndex) const override;
    host::Color GetGameTextPrimaryColor(int bgIndex) const override;
    host::Color GetGameTextScoreColor(int bgIndex) const override;
    // Must equal the number of looks in the source file. A larger number would show the last look
    // again, and a smaller one would leave looks out.
    int GetNumberOfBackgrounds() const override { return 4; }
    host::Color GetIntroBackgroundColor() const override;
    host::Color GetDialogBackgroundColor() const override;
    host::Vec3 GetBackgroundColor(int bgIndex) const override;
    host::Color GetWaveColor(int bgIndex) const override;
    host::Color GetBeachBottomColor(int bgIndex) const override;
    host::Color GetBeachTopColor(int bgIndex) const override;
    host::SpriteRef GetBeachBottomDecorationSprite(int bgIndex) const override;
    host::SpriteRef GetBeachTopDecorationSprite(int bgIndex) const override;
    host::Color GetCaveColor(int bgIndex) const override;
    host::Color GetCaveRimColor(int bgIndex) const override;
    // Refers to the slot itself, so the result is valid only while this package lives.
    const host::Template& GetSplatterTemplate() const override { return splatterTemplate; }
    host::SpriteRef GetRopeSprite(int bgIndex) const override;
    host::Color GetRaftBaseColor(int squareRim) const override;
    host::Color GetRaftOutlineColor(int squareRim) const override;
    host::Color GetRaftOutlineUnderColor(int squareRim) const override;
    // Not const, because the first call fills personSprites.
    const std::vector<host::SpriteRef>& GetPersonSprites() override;
    std::optional<std::vector<host::SpriteRef>> GetPersonTops(int chumPerson) const override;
    host::AudioClipRef GetYelpClip(int chumPerson) const override;
};

}  // namespace sharkpack

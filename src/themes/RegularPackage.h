/*
 * Gives the game its beach look and sound through the ActiveTheme interface, so callers need not
 * know which theme is in play. The public slots are data filled from outside, and the getters
 * answer from a backdrop index, a board ring or a person index. The person list ties several
 * answers together: its order decides which tops and which yelp belong to a person.
 */
#pragma once

#include "host/Component.h"
#include "themes/ActiveTheme.h"

namespace sharkpack {

// The first six regular persons, in list order.
enum class Sunbather { GuyPlain, GuyFat, GuyBun, GalBlonde, GalHairUp, GalTan };

// The beach theme: sunbathers on a light blue sea. Sprites, clips, raft colours and the splatter template
// are slots the theme-package template fills; the other colours are fixed.
class RegularPackage : public host::Component, public ActiveTheme {
public:
    host::Template splatterTemplate;

    // The digit is the board ring, 0 for the cave and 4 for the outermost; ringSlot takes five
    // colours in this order and sends ring 7 or −1 to entry 0.
    host::Color raftBase0, raftBase1, raftBase2, raftBase3, raftBase4;
    host::Color raftOutline0, raftOutline1, raftOutline2, raftOutline3, raftOutline4;

    host::SpriteRef guySprite1, guySprite2, guySprite3, galSprite1, galSprite2, galSprite3;
    host::SpriteRef galCream, galCrossleg, galNap, galRead, galSelfie, galSun, galTowel;
    host::SpriteRef guyCowboy, guyNap, guyPhone, guyRead, guyRelax, guySun, guyTowel;

    host::SpriteRef guyTop1, galTubeTop1;

    // These can be empty, so a yelp may have no clip to play.
    host::AudioClipRef guyHeyClip, galHeyClip, cowboyClip, galCreamClip, galCrosslegClip, galNapClip, galReadClip;
    host::AudioClipRef galTowelClip, guy2Clip, guyNapClip, guyReadClip, guySillyClip, galSelfieClip;
    host::AudioClipRef guyDisgruntledClip;

    host::SpriteRef beachTop1, beachTop2, beachTop3;
    host::SpriteRef beachBottom1, altBeachBottom1, beachBottom2, beachBottom3;

    host::SpriteRef rope, altRope;

    // Person indices point into this list and Sunbather names its first six, so GalBlonde is 3;
    // inserting someone earlier would shift tops and yelps. It is built once, so the person slots
    // must be filled before that.
    std::vector<host::SpriteRef> personSprites;  // empty until first asked for

    host::Color GetHudTextPrimaryColor(int bgIndex) const override;
    host::Color GetGameTextPrimaryColor(int bgIndex) const override;
    host::Color GetGameTextScoreColor(int bgIndex) const override;
    // The index passed to the getters can also be −1, so it needs a check before indexing six
    // entries.
    int GetNumberOfBackgrounds() const override { return 6; }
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
    // Returns the slot itself, so the reference lasts only as long as this component.
    const host::Template& GetSplatterTemplate() const override { return splatterTemplate; }
    host::SpriteRef GetRopeSprite(int bgIndex) const override;
    host::Color GetRaftBaseColor(int squareRim) const override;
    host::Color GetRaftOutlineColor(int squareRim) const override;
    host::Color GetRaftOutlineUnderColor(int squareRim) const override;
    const std::vector<host::SpriteRef>& GetPersonSprites() override;
    std::optional<std::vector<host::SpriteRef>> GetPersonTops(int chumPerson) const override;
    host::AudioClipRef GetYelpClip(int chumPerson) const override;
};

}  // namespace sharkpack

#pragma once

#include <array>
#include <optional>
#include <vector>

#include "host/Audio.h"
#include "host/Math.h"
#include "host/Scene.h"
#include "host/Sprite.h"

namespace sharkpack {

// Everything that looks or sounds different between the themes. `bgIndex` is the backdrop index (the score
// band, −1 after a reset), `squareRim` the board ring of a raft (0 at the cave, 4 outermost) and
// `chumPerson` an index into the person list.
class ActiveTheme {
public:
    virtual ~ActiveTheme() = default;

    virtual host::Color GetHudTextPrimaryColor(int bgIndex) const = 0;
    virtual host::Color GetGameTextPrimaryColor(int bgIndex) const = 0;
    virtual host::Color GetGameTextScoreColor(int bgIndex) const = 0;
    virtual int GetNumberOfBackgrounds() const = 0;
    virtual host::Color GetIntroBackgroundColor() const = 0;
    virtual host::Color GetDialogBackgroundColor() const = 0;
    // The sea, in 0–255 units.
    virtual host::Vec3 GetBackgroundColor(int bgIndex) const = 0;
    virtual host::Color GetWaveColor(int bgIndex) const = 0;
    virtual host::Color GetBeachBottomColor(int bgIndex) const = 0;
    virtual host::Color GetBeachTopColor(int bgIndex) const = 0;
    virtual host::SpriteRef GetBeachBottomDecorationSprite(int bgIndex) const = 0;
    virtual host::SpriteRef GetBeachTopDecorationSprite(int bgIndex) const = 0;
    virtual host::Color GetCaveColor(int bgIndex) const = 0;
    // The glow round the cave's mouth that sets it off from a dark sea; transparent where the sea is light.
    virtual host::Color GetCaveRimColor(int bgIndex) const = 0;
    virtual const host::Template& GetSplatterTemplate() const = 0;
    // None where the theme has no ropes.
    virtual host::SpriteRef GetRopeSprite(int bgIndex) const = 0;
    virtual host::Color GetRaftBaseColor(int squareRim) const = 0;
    virtual host::Color GetRaftOutlineColor(int squareRim) const = 0;
    virtual host::Color GetRaftOutlineUnderColor(int squareRim) const = 0;
    // Built on the first call; the same list afterwards.
    virtual const std::vector<host::SpriteRef>& GetPersonSprites() = 0;
    // The top layers a person may wear, entry 0 being "no top" (none); no list for people without tops.
    virtual std::optional<std::vector<host::SpriteRef>> GetPersonTops(int chumPerson) const = 0;
    virtual host::AudioClipRef GetYelpClip(int chumPerson) const = 0;
};

// The raft slot for a board ring: rings 1 to 4 have their own, anything else (the cave) takes slot 0.
inline host::Color ringSlot(int squareRim, const std::array<host::Color, 5>& slots) {
    return squareRim >= 1 && squareRim <= 4 ? slots[static_cast<size_t>(squareRim)] : slots[0];
}

}  // namespace sharkpack

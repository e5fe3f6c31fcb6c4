#pragma once

#include <array>
#include <functional>

#include "host/Audio.h"
#include "host/Scene.h"
#include "host/Sprite.h"

namespace sharkpack {

// The slots of the game scene that its builder fills: templates and clips.
struct GameSceneAssets {
    host::Template chumTemplate;
    host::Template aimingSharkTemplate;
    host::Template sharkTemplate;
    host::Template sharkIncreaserTemplate;
    host::Template newFinTemplate;
    host::Template aimReticleTemplate;
    host::Template coralTemplate;
    host::Template lightningTemplate;
    host::Template hintLabelTemplate;
    host::Template fingerHintTemplate;
    host::Template aimProjectionTemplate;
    host::Template caveFlashTemplate;
    host::Template achievementBannerTemplate;
    host::Template themePackageTemplate;
    host::Template inGameMenuTemplate;
    // The marks a raft wears on each board ring, 0 (the cave) to 4 (none), so that the ring reads without its
    // colour: the nearer the cave, the more dots.
    std::array<host::SpriteRef, 5> raftRingMarks;

    host::AudioClipRef splashClip;
    host::AudioClipRef sharkupClip;
    host::AudioClipRef roundOverClip;
    host::AudioClipRef achieveClip;
    host::AudioClipRef sharkFloatCollisionClip;
    host::AudioClipRef sharkNonFloatCollisionClip;
    host::AudioClipRef advanceClip;
    host::AudioClipRef shlaunchClip;
    host::AudioClipRef evilLaughClip;
    // The music of the regular theme or of the special one, loaded when first asked for: each is megabytes.
    std::function<host::AudioClipRef(bool special)> music;
};

}  // namespace sharkpack

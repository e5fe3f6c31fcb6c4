#pragma once

#include "host/Audio.h"
#include "host/Scene.h"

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

    host::AudioClipRef splashClip;
    host::AudioClipRef sharkupClip;
    host::AudioClipRef roundOverClip;
    host::AudioClipRef achieveClip;
    host::AudioClipRef sharkFloatCollisionClip;
    host::AudioClipRef sharkNonFloatCollisionClip;
    host::AudioClipRef advanceClip;
    host::AudioClipRef shlaunchClip;
    host::AudioClipRef evilLaughClip;
    host::AudioClipRef musicClip;
    host::AudioClipRef musicSpecialClip;
};

}  // namespace sharkpack

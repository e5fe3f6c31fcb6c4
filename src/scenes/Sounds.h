#pragma once

#include <string>

#include "game/GameSceneAssets.h"
#include "host/Audio.h"

namespace sharkpack {
class RegularPackage;
class HalloweenPackage;
}  // namespace sharkpack

namespace scenes {

// A sound of ours, <assets>/sounds/NAME.wav (synthesized at build time) or its encoded NAME.ogg, loaded on first
// use and kept for the rest of the process: scenes are rebuilt often and the music alone is megabytes. Null when
// it cannot be read (the reason goes to the debug log), which plays nothing.
host::AudioClipRef sound(const std::string& name);

// Loads every sound the game scene takes (of the music, the theme's): the music alone takes milliseconds to read,
// more than the frame that builds the game scene has to give, so the intro's build (before its first frame) does it.
void preloadGameSounds();

void fillGameClips(sharkpack::GameSceneAssets& assets);
void fillYelps(sharkpack::RegularPackage& package);
void fillYelps(sharkpack::HalloweenPackage& package);

}  // namespace scenes

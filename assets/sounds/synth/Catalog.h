#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Mastering.h"

namespace soundgen {

// One file the game loads as sounds/NAME.wav.
struct SoundRecipe {
    std::string name;
    bool music;                        // stereo loop under the effects, else a mono one-shot
    std::function<Channels()> render;  // the raw mix; the generator fades and levels it
};

std::vector<SoundRecipe> gameSounds();
std::vector<SoundRecipe> yelpSounds();
std::vector<SoundRecipe> musicSounds();

// A one-shot recipe from a function that renders a mono signal.
SoundRecipe effect(std::string name, std::function<Signal()> render);

}  // namespace soundgen

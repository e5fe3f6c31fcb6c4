#pragma once

#include "game/GameSceneAssets.h"

namespace scenes {

// Every template and clip slot of the game scene.
sharkpack::GameSceneAssets gameSceneAssets();

}  // namespace scenes

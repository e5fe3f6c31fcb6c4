#pragma once

#include "game/GameSceneAssets.h"

namespace scenes {

// Physics layers of the game scene.
namespace layer {
constexpr int kRaft = 8;
constexpr int kPickup = 10;
constexpr int kRope = 11;
constexpr int kShark = 12;  // sharks pass through each other
}  // namespace layer

// Every template and clip slot of the game scene.
sharkpack::GameSceneAssets gameSceneAssets();

}  // namespace scenes

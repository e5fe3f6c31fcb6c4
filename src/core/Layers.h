#pragma once

namespace sharkpack {

// Physics layers of the game scene.
namespace layers {
constexpr int kRaft = 8;
constexpr int kPickup = 10;
constexpr int kRope = 11;
constexpr int kShark = 12;  // sharks pass through each other
}  // namespace layers

}  // namespace sharkpack

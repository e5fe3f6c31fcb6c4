#pragma once

namespace sharkpack {

// Every shot leaves the cave at this speed, in world units per second; only its direction is aimed.
constexpr float kLaunchSpeed = 10.6f;

}  // namespace sharkpack

#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace sharkpack {

// Where the services' files get the time that labels their entries; tests pass a fixed one. Nothing in play
// reads these times.
using WallClock = std::function<std::chrono::system_clock::time_point()>;

// ISO 8601 in UTC to the second: "2024-05-01T09:30:00Z".
std::string isoUtc(std::chrono::system_clock::time_point time);

}  // namespace sharkpack

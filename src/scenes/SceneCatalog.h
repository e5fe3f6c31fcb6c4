#pragma once

#include <string>

namespace host {
class Host;
}

namespace scenes {

// Registers every scene of the game with the host.
void registerScenes(host::Host& host);
// The scene the game starts in.
std::string firstScene();

}  // namespace scenes

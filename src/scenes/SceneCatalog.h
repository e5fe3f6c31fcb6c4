#pragma once

#include <string>

namespace host {
class Host;
}

namespace scenes {

// Registers every scene of the game with the host. `skipIntro` makes the intro hand over to the game at once,
// after setting up what the session needs.
void registerScenes(host::Host& host, bool skipIntro = false);
// The scene the game starts in.
std::string firstScene();

}  // namespace scenes

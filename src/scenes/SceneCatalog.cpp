#include "scenes/SceneCatalog.h"

#include "host/Host.h"
#include "scenes/GameSceneBuilder.h"

namespace scenes {

void registerScenes(host::Host& host) { host.registerScene("GameScene", buildGameScene); }

std::string firstScene() { return "GameScene"; }

}  // namespace scenes

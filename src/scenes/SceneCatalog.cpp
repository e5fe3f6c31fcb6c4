/*
 * Ties each scene's name to the function that builds it; the starting scene's name must match one
 * registered here.
 */
#include "scenes/SceneCatalog.h"

#include "host/Host.h"
#include "scenes/GameSceneBuilder.h"
#include "scenes/IntroSceneBuilder.h"

namespace scenes {

void registerScenes(host::Host& host, bool skipIntro) {
    host.registerScene("IntroScene", [skipIntro](host::Scene& scene) { buildIntroScene(scene, skipIntro); });
    host.registerScene("GameScene", buildGameScene);
}

std::string firstScene() { return "IntroScene"; }

}  // namespace scenes

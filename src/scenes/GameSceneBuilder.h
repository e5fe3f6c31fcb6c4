#pragma once

namespace host {
class Scene;
}

namespace scenes {

// Lays out "GameScene": camera, backdrop, ropes, HUD, canvases and the controller.
void buildGameScene(host::Scene& scene);

}  // namespace scenes

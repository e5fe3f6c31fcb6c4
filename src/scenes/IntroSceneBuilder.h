#pragma once

namespace host {
class Scene;
}

namespace scenes {

// Lays out the intro: camera, the title above the screen and a shark below it, and the controller.
void buildIntroScene(host::Scene& scene, bool skipIntro);

}  // namespace scenes

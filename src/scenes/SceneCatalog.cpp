#include "scenes/SceneCatalog.h"

#include "host/Camera.h"
#include "host/Host.h"
#include "host/Render.h"

namespace scenes {

namespace {

void buildGameScene(host::Scene& scene) {
    host::GameObject& cameraObject = scene.create("Main Camera");
    cameraObject.setTag("MainCamera");
    auto& camera = cameraObject.add<host::Camera>();
    camera.backgroundColor = host::Color::rgba255(38, 168, 223);
    camera.orthographicSize = 9;
    host::GameObject& board = scene.create("board");
    host::Sprite square;
    square.size = {9, 9};
    board.add<host::SpriteRenderer>().sprite = host::makeSprite(square);
    board.get<host::SpriteRenderer>()->setColor(host::Color::rgba255(57, 188, 234));
}

}  // namespace

void registerScenes(host::Host& host) { host.registerScene("GameScene", buildGameScene); }

std::string firstScene() { return "GameScene"; }

}  // namespace scenes

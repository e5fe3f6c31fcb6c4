#pragma once

#include "game/GameSceneScript.h"
#include "scenes/SceneCatalog.h"
#include "support/HostFixture.h"
#include "support/SessionReset.h"
#include "support/TempDir.h"

namespace testing_support {

// The real game, headless, with its save file in a fresh folder. Every test starts as a new
// process on a new install would; restart() plays the next process on the same install.
class GameTest : public HostTest {
protected:
    TempDir dataDir;

    void SetUp() override {
        platform.dir = dataDir.str();
        resetSession();
        scenes::registerScenes(*host);
    }
    void TearDown() override {
        HostTest::TearDown();
        resetSession();
    }

    // Loads the game scene and runs its first frame (the scene starts).
    sharkpack::GameSceneScript& startGame() {
        host->loadScene("GameScene");
        frames(1);
        return *sharkpack::GameSceneScript::find(*host->scene());
    }
    // A new process: a fresh host and fresh singletons over the same data folder.
    sharkpack::GameSceneScript& restart() {
        host.reset();
        resetSession();
        host = std::make_unique<host::Host>(platform, audio, host::ScreenInfo{540, 960, 160}, 1);
        scenes::registerScenes(*host);
        return startGame();
    }
    sharkpack::GameSceneScript& game() { return *sharkpack::GameSceneScript::find(*host->scene()); }
};

}  // namespace testing_support

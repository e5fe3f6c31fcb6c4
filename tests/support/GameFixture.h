#pragma once

#include "game/GameSceneScript.h"
#include "host/Render.h"
#include "scenes/SceneCatalog.h"
#include "ui/DialogScript.h"
#include "support/SessionFixture.h"

namespace testing_support {

// The real game, headless, with its save file in a fresh folder. Every test starts as a new
// process on a new install would; restart() plays the next process on the same install.
class GameTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        scenes::registerScenes(*host);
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
    // A raft on the square (row, col) with `life`, laid on the board as a stored game would lay it.
    static host::GameObject& raftAt(sharkpack::GameSceneScript& g, int row, int col, int life) {
        sharkpack::SavedBoardItem item(sharkpack::BoardItemType::Chum, row, col);
        item.chumLife = life;
        return g.rafts().restore(item);
    }
    sharkpack::DialogScript& dialog() { return *host->scene()->find("Dialog")->get<sharkpack::DialogScript>(); }
    // Waits for the dialog to open, then presses its button as a player would. False if there is none.
    bool pressDialogButton(size_t index = 0) {
        for (int i = 0; i < 300 && !(dialog().butts && dialog().butts->size() > index); ++i) frames(1);
        sharkpack::DialogScript& d = dialog();
        if (!d.butts || index >= d.butts->size()) return false;
        (*d.butts)[index]->get<host::Button>()->click();
        frames(1);
        return true;
    }
    // "Play again", then "Play" on the next objective when one is suggested: a new game starts.
    bool playAgain() {
        if (!pressDialogButton()) return false;
        if (dialog().IsShowing() && !pressDialogButton()) return false;
        frames(1);
        return true;
    }
};

}  // namespace testing_support

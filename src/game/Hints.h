#pragma once

#include <map>
#include <string>

#include "host/GameObject.h"
#include "host/Ref.h"
#include "game/ScreenLayout.h"
#include "host/Render.h"

namespace host {
class Component;
}

namespace sharkpack {

class GameBoard;
class Score;
struct GameSceneAssets;

// What the game tells the player while playing: the hint label under the board, the finger that shows how to aim
// in a first game, and the blinking of the lone raft while the first shot is aimed.
class Hints {
public:
    Hints(const host::Component& owner, const GameSceneAssets& assets, const Score& score, const GameBoard& board,
          host::Ref<host::GameObject> gameCanvas)
        : owner_(owner), assets_(assets), score_(score), board_(board), gameCanvas_(std::move(gameCanvas)) {}

    bool hasSeenApproachInstruct() const { return hasSeenApproachInstruct_; }
    bool hasSeenCloseApproachInstruct() const { return hasSeenCloseApproachInstruct_; }
    // A resumed game has seen the approach hints its stored board says.
    void restore(bool approach, bool closeApproach);

    // The hint label and the finger take the screen's places for them, now and when they are made.
    void layOut(const ScreenLayout& layout);
    bool showsLabel() const { return instructLabel_ != nullptr; }
    host::GameObject* instructLabel() const { return instructLabel_.get(); }
    void CreateInstructLabelIfNeeded();
    void RemoveInstructLabel();
    // At the round start: the first game's instruction with its finger, or what the rafts call for; a resumed
    // shot says so instead.
    void showInstructions(bool continuingLastGame);
    // A lesson in the label, which goes at the next touch like the approach hints.
    void teach(const std::string& text);
    // The protect-the-cave hint goes once no raft is left next to the cave.
    void raftSunk();
    // The first shot of a game takes the first game's instruction and finger away.
    void firstShotLaunched();
    void touchBegan();
    void fingerLifted();
    void recolour(host::Color hudText);

    void ToggleHighlightOnFirstEnemy(bool highlightOn);

private:
    host::Text& instructText();
    void placeInstructLabel();
    host::Vec3 fingerHintPosition() const;
    void highlightSprite(host::SpriteRenderer& sprite, const std::string& id);
    void unhighlightSprite(host::SpriteRenderer* sprite, const std::string& id);

    const host::Component& owner_;
    const GameSceneAssets& assets_;
    const Score& score_;
    const GameBoard& board_;
    host::Ref<host::GameObject> gameCanvas_;
    ScreenLayout layout_;
    host::Ref<host::GameObject> instructLabel_;
    bool hideInstructOnTouch_ = false;
    bool showingProtectCave_ = false;
    bool hasSeenApproachInstruct_ = false;
    bool hasSeenCloseApproachInstruct_ = false;
    host::Ref<host::GameObject> fingerHelp_;
    int numFirstEnemyChildren_ = 0;
    // Each blinking layer of the first raft (by its tween's id) with the alpha it had before.
    std::map<std::string, float> alphasBeforeHighlight_;
};

}  // namespace sharkpack

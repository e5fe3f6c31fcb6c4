#pragma once

#include "core/GameLimits.h"
#include "host/GameObject.h"
#include "host/Ref.h"
#include "rules/Board.h"

namespace host {
class Component;
}

namespace sharkpack {

class GameBoard;
class SceneAudio;
class Score;
struct GameSceneAssets;

// The pack: how many sharks a shot releases, and the floating pickups that make it grow. A pickup is gained when
// a shark swims through it (for the next turn) or when it drifts into the cave (at once); either way a fin flies
// home and the cave flashes.
class Pack {
public:
    Pack(const host::Component& owner, const GameSceneAssets& assets, const Score& score, GameBoard& board,
         SceneAudio& audio)
        : owner_(owner), assets_(assets), score_(score), board_(board), audio_(audio) {}

    int sharkCount() const { return sharkCount_; }
    int sharkIncreasersGottenThisRound() const { return sharkIncreasersGottenThisRound_; }
    // A resumed game's pack (the tests and benchmarks choose theirs this way).
    void resumeWith(int sharkCount) { sharkCount_ = sharkCount; }
    // A stored pickup back on its square.
    host::GameObject& restorePickup(rules::Square at);

    // The cave flash exists from the scene's start, transparent.
    void createCaveFlash();
    // The pickups taken during the turn join the pack; answers how many.
    int takeGains();
    void AdvanceSharkIncreasers();
    void SharkIncreaseAcquired(host::GameObject& pickup);
    void NewSharkToCave(host::GameObject& pickup);
    void HighlightCave();

private:
    const host::Component& owner_;
    const GameSceneAssets& assets_;
    const Score& score_;
    GameBoard& board_;
    SceneAudio& audio_;
    int sharkCount_ = kStartingSharkCount;
    int sharkIncreasersGottenThisRound_ = 0;
    host::Ref<host::GameObject> sharkCaveFlash_;
};

}  // namespace sharkpack

#pragma once

#include <vector>

#include "game/Chum.h"
#include "host/GameObject.h"
#include "host/Math.h"
#include "host/Ref.h"

namespace host {
class Component;
}

namespace sharkpack {

class GameBoard;
class Hints;
class SceneAudio;
class Score;
class TurnTally;
struct GameSceneAssets;
class SavedBoardItem;

// The rafts of one game: they drift a square toward the cave each turn, new ones come in with the score as their
// life, their colours tell their ring, and a raft that sinks leaves a splash from a pool of effects.
class Rafts {
public:
    Rafts(const host::Component& owner, const GameSceneAssets& assets, const Score& score, GameBoard& board,
          TurnTally& tally, Hints& hints, SceneAudio& audio, host::Ref<host::GameObject> labelCanvas);

    // The rafts step toward the cave in their order, then the turn's new ones come in.
    void AdvanceEnemies();
    // A stored raft back on its square.
    host::GameObject& restore(const SavedBoardItem& item);
    // Every raft replaced by one of the new theme, with the same life on the same square.
    void replaceForTheme();
    void colorChum(host::GameObject& raft, float posX, float posY, bool skipTween = false);

    // Every raft may be bitten at once: as many bite markers and shakes wait, so that bites make none.
    void stockBiteMarkers();

    void EnemyDestroyed(host::GameObject& raft);
    void EnemySplatter(host::Vec3 atPos);
    void RecoupSplatter(host::GameObject& effect);
    // The pooled splashes belong to the theme they were made for.
    void dropSplatters();
    const std::vector<host::Ref<host::GameObject>>& splatterSystems() const { return splatterSystems_; }

private:
    // A raft made from the template, reporting to this game.
    Chum& wired(host::GameObject& raft);

    const host::Component& owner_;
    const GameSceneAssets& assets_;
    const Score& score_;
    GameBoard& board_;
    TurnTally& tally_;
    Hints& hints_;
    SceneAudio& audio_;
    host::Ref<host::GameObject> labelCanvas_;
    RaftReports reports_;
    std::vector<host::Ref<host::GameObject>> splatterSystems_;
};

}  // namespace sharkpack

#pragma once

#include <optional>
#include <vector>

#include "host/GameObject.h"
#include "host/Math.h"
#include "host/Ref.h"
#include "host/Scene.h"
#include "rules/Board.h"

namespace host {
class Component;
}

namespace sharkpack {

class Score;

// The board of one game: which squares are taken, the rafts and the pickups on it in the order they came, the
// moves that take pieces from square to square, and the coral border round it. A piece's square always follows
// from its position.
class GameBoard {
public:
    using Pieces = std::vector<host::Ref<host::GameObject>>;

    // `owner` is the controller, whose host runs the moves; `score` decides how pieces step.
    GameBoard(const host::Component& owner, const Score& score) : owner_(owner), score_(score) {}

    // The scene has started: the lists exist from now on, empty.
    void lay();
    bool laid() const { return enemySquares_.has_value(); }

    const rules::Occupancy& gameBoard() const { return gameBoard_; }
    const Pieces& enemySquares() const { return *enemySquares_; }
    const Pieces& sharkIncreasers() const { return *sharkIncreasers_; }

    static float SqIndexToEnemyPos(int index) { return rules::squareCentre(index); }
    static int EnemyPosToSqIndex(float pos) { return rules::squareIndex(pos); }
    static rules::Square squareOf(const host::GameObject& piece);
    static host::Vec3 centreOf(rules::Square s) { return {SqIndexToEnemyPos(s.col), SqIndexToEnemyPos(s.row), 0}; }
    static int SquareRim(const host::GameObject& piece);
    static bool EnemyInDangerZone(const host::GameObject& piece);
    bool dangerRemains() const;
    // After the pieces have moved: a raft stands on the cave (a pickup there has been taken away).
    bool caveCovered() const { return gameBoard_[kCaveSquare][kCaveSquare]; }

    void mark(rules::Square s) { gameBoard_[s.row][s.col] = true; }
    void release(rules::Square s) { gameBoard_[s.row][s.col] = false; }
    // A piece joins the board on `at`, which it takes.
    void addRaft(host::GameObject& raft, rules::Square at);
    void addPickup(host::GameObject& pickup, rules::Square at);
    void removeRaft(const host::GameObject& raft);
    void removePickup(const host::GameObject& pickup);
    // Drops rafts that are gone from the list.
    void forgetSunkRafts();
    // The rafts in their order, replaced by others standing on the same squares.
    void replaceRafts(Pieces rafts) { *enemySquares_ = std::move(rafts); }
    // Takes every piece off and frees every square: a board laid out afresh.
    void clear();

    // Starts the half-second move of `piece` to the square's centre and answers that centre at once.
    host::Vec2 MoveToSquare(host::GameObject& piece, int squareRow, int squareCol);
    // One step of the piece toward the cave; answers where it goes, or where it stays.
    host::Vec2 AdvancePieceTowardCenter(host::GameObject& piece);
    // A free, eligible outer square for a new piece, or none when every one is taken.
    std::optional<host::Vec3> GetRandomEnemySpawnPosition();
    // Every piece jumps to the end of its move, so that it stands on its square centre.
    void completeMovements();

    void BuildMap(const host::Template& coral);

private:
    const host::Component& owner_;
    const Score& score_;
    rules::Occupancy gameBoard_{};
    std::optional<Pieces> enemySquares_;
    std::optional<Pieces> sharkIncreasers_;
};

}  // namespace sharkpack

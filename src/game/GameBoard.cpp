/*
 * Keeps the grid of taken squares, the lists of rafts and pickups, and the moves between squares.
 * Adding a piece marks its square, but removing one touches its list alone, so the caller frees
 * the square with release. A move is a tween that outlasts the call, so a piece's position lags
 * behind its target until the tween ends or completeMovements cuts it short. The lists exist once
 * lay has run, and the methods that read them need that first; completeMovements checks for
 * itself.
 */
#include "game/GameBoard.h"

#include <algorithm>

#include "game/HostRandom.h"
#include "game/Score.h"
#include "host/Host.h"
#include "host/Physics.h"
#include "host/Tween.h"
#include "rules/Advance.h"

namespace sharkpack {

namespace {

constexpr float kMoveSeconds = 0.5f;

struct CoralBlock {
    host::Vec3 position;
    host::Vec3 scale;  // zero keeps the template's own scale
    bool corner;
};

// Each corner gets an L-shaped wall; the middle three squares of every side stay open.
constexpr CoralBlock kCoralBorder[] = {
    {{-5, 5}, {}, true},  {{-5, 3}, {1, 3, 1}, false}, {{-3, 5}, {3, 1, 1}, false},
    {{5, 5}, {}, true},   {{5, 3}, {1, 3, 1}, false},  {{3, 5}, {3, 1, 1}, false},
    {{5, -5}, {}, true},  {{5, -3}, {1, 3, 1}, false}, {{3, -5}, {3, 1, 1}, false},
    {{-5, -5}, {}, true}, {{-5, -3}, {1, 3, 1}, false}, {{-3, -5}, {3, 1, 1}, false},
};

// Empty references go along with the piece, so a sweep for one raft also clears away others
// already destroyed.
void drop(std::vector<host::Ref<host::GameObject>>& pieces, const host::GameObject& piece) {
    std::erase_if(pieces, [&](const host::Ref<host::GameObject>& p) { return !p || p.get() == &piece; });
}

}  // namespace

// A second call would empty both lists without destroying the pieces or freeing their squares.
void GameBoard::lay() {
    enemySquares_.emplace();
    sharkIncreasers_.emplace();
}

// Reads the position of this moment: in mid-glide that is the square being crossed, which need not
// be the one the piece is bound for.
rules::Square GameBoard::squareOf(const host::GameObject& piece) {
    const host::Vec3 p = piece.position();
    return rules::squareAt(p.x, p.y);
}

int GameBoard::SquareRim(const host::GameObject& piece) {
    const host::Vec3 p = piece.position();
    return rules::ringOf(p.x, p.y);
}

bool GameBoard::EnemyInDangerZone(const host::GameObject& piece) {
    const host::Vec3 p = piece.position();
    return rules::inDangerZone(p.x, p.y);
}

bool GameBoard::dangerRemains() const {
    return std::any_of(enemySquares_->begin(), enemySquares_->end(),
                       [](const auto& c) { return c && EnemyInDangerZone(*c); });
}

void GameBoard::addRaft(host::GameObject& raft, rules::Square at) {
    mark(at);
    enemySquares_->emplace_back(raft);
}

void GameBoard::addPickup(host::GameObject& pickup, rules::Square at) {
    mark(at);
    sharkIncreasers_->emplace_back(pickup);
}

void GameBoard::removeRaft(const host::GameObject& raft) { drop(*enemySquares_, raft); }

// A pickup that reached the cave is already destroyed, so it reads as none here.
void GameBoard::removePickup(const host::GameObject& pickup) { drop(*sharkIncreasers_, pickup); }

void GameBoard::forgetSunkRafts() {
    std::erase_if(*enemySquares_, [](const auto& c) { return !c; });
}

void GameBoard::clear() {
    for (Pieces* pieces : {&*enemySquares_, &*sharkIncreasers_}) {
        for (auto& piece : *pieces)
            if (piece) piece->destroy();
        pieces->clear();
    }
    for (auto& row : gameBoard_) row.fill(false);
}

// The column gives x and the row gives y, so the arguments run opposite to the target's
// coordinates. The grid is left alone here.
host::Vec2 GameBoard::MoveToSquare(host::GameObject& piece, int squareRow, int squareCol) {
    const host::Vec2 target{SqIndexToEnemyPos(squareCol), SqIndexToEnemyPos(squareRow)};
    owner_.host().tweens().move(piece, {target.x, target.y, 0}, kMoveSeconds);
    return target;
}

host::Vec2 GameBoard::AdvancePieceTowardCenter(host::GameObject& piece) {
    const host::Vec3 p = piece.position();
    const auto to = rules::stepTowardCave(gameBoard_, rules::squareAt(p.x, p.y), score_.round(),
                                          randomRangeOf(owner_.host().random()));
    // With no step to take, the piece keeps its place and no tween is started.
    if (!to) return {p.x, p.y};
    return MoveToSquare(piece, to->row, to->col);
}

std::optional<host::Vec3> GameBoard::GetRandomEnemySpawnPosition() {
    const auto square = rules::spawnSquare(gameBoard_, score_.round(), randomRangeOf(owner_.host().random()));
    if (!square) return std::nullopt;
    return centreOf(*square);
}

void GameBoard::completeMovements() {
    if (!laid()) return;
    // Moves belong to the piece itself; colour fades belong to its renderers and keep running.
    for (const Pieces* pieces : {&*enemySquares_, &*sharkIncreasers_})
        for (const auto& piece : *pieces)
            if (piece) owner_.host().tweens().killTweensOf(*piece, true);
}

void GameBoard::BuildMap(const host::Template& coral) {
    host::Scene& scene = owner_.scene();
    for (const CoralBlock& block : kCoralBorder) {
        // For a one-unit template centred on its origin, scale 3 at y = 3 spans 1.5 to 4.5; its
        // mirror at -3 leaves -1.5 to 1.5 open.
        host::GameObject& o = scene.instantiate(coral, block.position);
        if (block.scale != host::Vec3{}) o.setLocalScale(block.scale);
        if (block.corner)
            if (auto* body = o.get<host::Rigidbody2D>()) body->destroy();
    }
}

}  // namespace sharkpack

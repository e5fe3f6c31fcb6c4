/*
 * Places things on the board for GameSceneScript: it builds the coral border, glides pieces to
 * squares and hands questions about rings, danger and claimed squares to the rules.
 * DeclareMoveToSquare only claims a square; MoveToSquare does the moving and checks no claim.
 */
#include "game/GameSceneScript.h"
#include "host/Host.h"
#include "host/Physics.h"
#include "host/Tween.h"

namespace sharkpack {

namespace {

constexpr float kMoveSeconds = 0.5f;

// If the template is one unit wide, the block at (-5, 3) with scale 3 covers y from 1.5 to 4.5,
// which leaves -1.5 to 1.5 open.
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

}  // namespace

int GameSceneScript::SquareRim(const host::GameObject& piece) {
    const host::Vec3 p = piece.position();
    return rules::ringOf(p.x, p.y);
}

bool GameSceneScript::EnemyInDangerZone(const host::GameObject& piece) {
    const host::Vec3 p = piece.position();
    return rules::inDangerZone(p.x, p.y);
}

bool GameSceneScript::DeclareMoveToSquare(int row, int col) { return rules::claim(gameBoard, {row, col}); }

host::Vec2 GameSceneScript::MoveToSquare(host::GameObject& piece, int squareRow, int squareCol) {
    // The column gives x and the row gives y.
    const host::Vec2 target{SqIndexToEnemyPos(squareCol), SqIndexToEnemyPos(squareRow)};
    host().tweens().move(piece, {target.x, target.y, 0}, kMoveSeconds);
    // Returned at once, while the piece is still gliding for half a second, so its own position is
    // not yet the target.
    return target;
}

void GameSceneScript::BuildMap() {
    for (const CoralBlock& block : kCoralBorder) {
        host::GameObject& coral = scene().instantiate(assets.coralTemplate, block.position);
        if (block.scale != host::Vec3{}) coral.setLocalScale(block.scale);
        if (block.corner)
            if (auto* body = coral.get<host::Rigidbody2D>()) body->destroy();
    }
}

}  // namespace sharkpack

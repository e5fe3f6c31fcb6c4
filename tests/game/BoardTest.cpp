/*
 * Checks two things about the board: how a piece glides to a square, and where the coral around
 * the board stands. Both tests work in world units, with squares one unit wide and the middle
 * square at the origin.
 */
#include <cmath>

#include "host/Physics.h"
#include "support/GameFixture.h"

namespace {

using sharkpack::GameSceneScript;

class BoardTest : public testing_support::GameTest {};

TEST_F(BoardTest, MovesTakeHalfASecondAndReturnTheTargetAtOnce) {
    GameSceneScript& g = startGame();
    host::GameObject& piece = host->scene()->create("piece");
    piece.setPosition({-4, -4, 0});
    const host::Vec2 target = g.board().MoveToSquare(piece, 2, 1);
    // Row 2, column 1 maps to x = 1 - 4 = -3 and y = 2 - 4 = -2.
    EXPECT_EQ(target, (host::Vec2{-3, -2}));
    EXPECT_FALSE(g.board().gameBoard()[2][1]) << "callers claim squares themselves";
    runFor(0.25f);
    EXPECT_GT(piece.position().x, -4);
    EXPECT_LT(piece.position().x, -3);
    // Brings the total to 0.51 seconds, just past the end of the move.
    runFor(0.26f);
    EXPECT_EQ(piece.position(), (host::Vec3{-3, -2, 0}));

    g.board().MoveToSquare(piece, 2, 1);  // to where it stands: a move that ends where it began
    runFor(0.6f);
    EXPECT_EQ(piece.position(), (host::Vec3{-3, -2, 0}));
}

TEST_F(BoardTest, TheCoralBorderLeavesTheMiddleOfEachSideOpen) {
    startGame();
    std::vector<host::GameObject*> corals;
    host->scene()->forEachObject([&](host::GameObject& o) {
        if (o.name() == "coral") corals.push_back(&o);
    });
    ASSERT_EQ(corals.size(), 12u);
    int corners = 0;
    for (host::GameObject* c : corals) {
        const host::Vec3 p = c->position();
        const bool corner = std::abs(p.x) == 5 && std::abs(p.y) == 5;
        corners += corner;
        // Compares two truth values, so it fails both for a corner with a body and for a side
        // piece without one.
        EXPECT_EQ(c->get<host::Rigidbody2D>() == nullptr, corner) << "only corner blocks lose their body";
        const host::Vec3 s = c->localScale();
        // A side piece lies along the side whose line it is on (|x| or |y| of 5).
        const bool onVerticalSide = std::abs(p.x) == 5;
        const float inner = onVerticalSide ? std::abs(p.x) - s.x / 2 : std::abs(p.y) - s.y / 2;
        const float along = onVerticalSide ? std::abs(p.y) - s.y / 2 : std::abs(p.x) - s.x / 2;
        // The outermost squares are centred at 4 and reach to 4.5.
        EXPECT_GE(inner, 4.5f) << "coral stays outside the board";
        // The middle three are centred at -1, 0 and 1, so they span -1.5 to 1.5.
        EXPECT_GE(along, 1.5f) << "the middle three squares of each side stay open";
    }
    EXPECT_EQ(corners, 4);
}

}  // namespace

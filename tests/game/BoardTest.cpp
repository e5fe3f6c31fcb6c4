#include <cmath>

#include "host/Physics.h"
#include "support/GameFixture.h"

namespace {

using sharkpack::GameSceneScript;

TEST(BoardModel, PositionsAndSquaresConvertBothWays) {
    const struct {
        float pos;
        int square;
    } table[] = {{-4.0f, 0}, {4.0f, 8}, {0.0f, 4}, {-3.0f, 1}, {2.0f, 6}, {3.999f, 7}};
    for (const auto& c : table) {
        EXPECT_EQ(GameSceneScript::EnemyPosToSqIndex(c.pos), c.square) << c.pos;
        if (std::floor(c.pos) == c.pos) {
            EXPECT_FLOAT_EQ(GameSceneScript::SqIndexToEnemyPos(c.square), c.pos);
        }
    }
}

class BoardTest : public testing_support::GameTest {};

TEST_F(BoardTest, RingsAndTheDangerZone) {
    GameSceneScript& g = startGame();
    const struct {
        host::Vec2 at;
        int ring;
        bool danger;
    } table[] = {{{0, 0}, 0, true},  {{1, 1}, 1, true},    {{-1, 0}, 1, true},   {{2, 0}, 2, false},
                 {{-2, 2}, 2, false}, {{3, -1}, 3, false}, {{-4, 3}, 4, false}, {{4, -4}, 4, false}};
    for (const auto& c : table) {
        host::GameObject& piece = host->scene()->create("piece");
        piece.setPosition({c.at.x, c.at.y, 0});
        EXPECT_EQ(GameSceneScript::SquareRim(piece), c.ring) << c.at.x << "," << c.at.y;
        EXPECT_EQ(GameSceneScript::EnemyInDangerZone(piece), c.danger) << c.at.x << "," << c.at.y;
    }
    (void)g;
}

TEST_F(BoardTest, ASquareCanBeClaimedOnce) {
    GameSceneScript& g = startGame();
    EXPECT_TRUE(g.DeclareMoveToSquare(2, 3));
    EXPECT_FALSE(g.DeclareMoveToSquare(2, 3));
    EXPECT_TRUE(g.gameBoard[2][3]);
    EXPECT_FALSE(g.gameBoard[3][2]);
}

TEST_F(BoardTest, MovesTakeHalfASecondAndReturnTheTargetAtOnce) {
    GameSceneScript& g = startGame();
    host::GameObject& piece = host->scene()->create("piece");
    piece.setPosition({-4, -4, 0});
    const host::Vec2 target = g.MoveToSquare(piece, 2, 1);
    EXPECT_EQ(target, (host::Vec2{-3, -2}));
    EXPECT_FALSE(g.gameBoard[2][1]) << "callers claim squares themselves";
    runFor(0.25f);
    EXPECT_GT(piece.position().x, -4);
    EXPECT_LT(piece.position().x, -3);
    runFor(0.26f);
    EXPECT_EQ(piece.position(), (host::Vec3{-3, -2, 0}));

    g.MoveToSquare(piece, 2, 1);  // to where it stands: a move that ends where it began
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
        EXPECT_EQ(c->get<host::Rigidbody2D>() == nullptr, corner) << "only corner blocks lose their body";
        const host::Vec3 s = c->localScale();
        // A side piece lies along the side whose line it is on (|x| or |y| of 5).
        const bool onVerticalSide = std::abs(p.x) == 5;
        const float inner = onVerticalSide ? std::abs(p.x) - s.x / 2 : std::abs(p.y) - s.y / 2;
        const float along = onVerticalSide ? std::abs(p.y) - s.y / 2 : std::abs(p.x) - s.x / 2;
        EXPECT_GE(inner, 4.5f) << "coral stays outside the board";
        EXPECT_GE(along, 1.5f) << "the middle three squares of each side stay open";
    }
    EXPECT_EQ(corners, 4);
}

}  // namespace

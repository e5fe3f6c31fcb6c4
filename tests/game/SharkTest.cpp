/*
 * Drives sharks by hand rather than by shooting them: tests place a shark, run frames or call its
 * collision and trigger handlers directly, then read its state and that of the pack, score and
 * launcher. Frames of zero length let per-frame code react to a new position without time passing.
 * The fixture's game is shared by the helpers, which rely on its sea being free of active rafts.
 */
#include <algorithm>

#include "core/Layers.h"
#include "host/Physics.h"
#include "game/Shark.h"
#include "persistence/SavedData.h"
#include "game/SharkIncreaserScript.h"
#include "support/GameFixture.h"

namespace {

using sharkpack::GameSceneScript;
using sharkpack::Shark;

class SharkTest : public testing_support::GameTest {
protected:
    GameSceneScript* g = nullptr;

    void SetUp() override {
        GameTest::SetUp();
        g = &startGame();
        // The run comes before the rafts are switched off, so that those put out at the start of
        // the round are covered too.
        runFor(0.6f);
        for (auto& raft : g->board().enemySquares()) raft->setActive(false);  // keep the sea clear
    }
    // A radius of 0 keeps the collider's own. The reference returned is good only until the shark
    // is destroyed.
    Shark& shark(host::Vec2 at, host::Vec2 velocity = {}, float radius = 0) {
        host::GameObject& o = g->launcher().newShark();
        o.setPosition({at.x, at.y, 0});
        o.get<host::Rigidbody2D>()->setVelocity(velocity);
        if (radius > 0) o.get<host::CircleCollider2D>()->setRadius(radius);
        Shark& s = *o.get<Shark>();
        frames(1, 0);
        return s;
    }
    host::GameObject& rope(int i) {
        // at() throws if there are fewer ropes than the index asks for, rather than reading past
        // the end.
        return *host->scene()->findAllWithTag("Rope").at(static_cast<size_t>(i));
    }
    // A rope bounce as physics reports it: the contact ends with the shark at `at` moving at `v`.
    void bounce(Shark& s, int ropeIndex, host::Vec2 at, host::Vec2 v) {
        // Position and velocity are set before the handler is called, so it finds the shark as the
        // bounce left it.
        s.object().setPosition({at.x, at.y, 0});
        s.object().get<host::Rigidbody2D>()->setVelocity(v);
        host::Collision2D exit{};
        exit.gameObject = &rope(ropeIndex);
        s.OnCollisionExit2D(exit);
    }
};

TEST_F(SharkTest, ASharkLeavesOnceItsColliderIsHalfAUnitBeyondAnEdge) {
    for (const host::Vec2 dir : {host::Vec2{1, 0}, host::Vec2{-1, 0}, host::Vec2{0, 1}, host::Vec2{0, -1}}) {
        g->pack().resumeWith(100);  // the turn does not end here
        // With a radius of 0.3 the collider's inner side lies at 4.99 here and at 5.01 after the
        // move, on either side of the limit of 5.
        Shark& s = shark(dir * 5.29f, {}, 0.3f);
        EXPECT_FALSE(s.leftMap) << dir.x << "," << dir.y;
        s.object().setPosition({dir.x * 5.31f, dir.y * 5.31f, 0});
        frames(1, 0);
        EXPECT_TRUE(s.leftMap) << dir.x << "," << dir.y;
    }
}

TEST_F(SharkTest, LeavingFadesOutAtLowSpeedsAndVanishesAtHigh) {
    g->pack().resumeWith(100);
    for (const float scale : {2.0f, 4.0f}) {
        host->time().timeScale = scale;
        Shark& s = shark({0, 0}, {10, 0});
        // The Ref turns false once the object is destroyed, so it can be tested where the shark
        // reference could no longer be used.
        host::Ref<host::GameObject> o(s.object());
        o->setPosition({6, 0, 0});
        frames(1, 0);
        if (scale > 2) {
            EXPECT_FALSE(o) << "destroyed at once above time scale 2";
            continue;
        }
        ASSERT_TRUE(s.leftMap);
        EXPECT_NEAR(o->get<host::Rigidbody2D>()->velocity().x, 2, 1e-3) << "slowed to a fifth";
        // Back at normal speed, the two runs bracket the fade: the shark is still there after 0.25
        // s and gone by 0.35 s.
        host->time().timeScale = 1;
        runFor(0.25f);
        EXPECT_TRUE(o) << "still fading";
        runFor(0.1f);
        EXPECT_FALSE(o);
    }
}

TEST_F(SharkTest, TheLastSharkOutEndsTheTurnAndAllEightRopesMakeAWrestler) {
    sharkpack::SavedData::getInstance().newScore(10);  // no first-turn hint for a player who knows the game
    g->pack().resumeWith(2);
    Shark& wrestler = shark({0, 0});
    // The velocity differs at each bounce, so the series does not look like the repeating cycle
    // that earns a kick.
    for (int i = 0; i < 8; ++i) bounce(wrestler, i, {0, 0}, {static_cast<float>(i + 1), 1});
    bounce(wrestler, 3, {0, 0}, {20, 1});
    EXPECT_EQ(wrestler.uniqueRopeBounces.size(), 8u) << "each rope counts once";
    Shark& plain = shark({0, 0});
    bounce(plain, 0, {0, 0}, {1, 1});
    bounce(plain, 0, {0, 0}, {2, 1});
    EXPECT_EQ(plain.uniqueRopeBounces.size(), 1u);
    const int round = g->score().round();
    wrestler.object().setPosition({7, 0, 0});
    frames(1, 0);
    // The wrestler is tallied as it leaves, while the other shark of the pack of two still keeps
    // the turn open.
    EXPECT_EQ(g->tally().wrestlersLastTurn(), 1);
    EXPECT_EQ(g->score().round(), round);
    plain.object().setPosition({0, -7, 0});
    frames(1, 0);
    EXPECT_EQ(g->score().round(), round + 1) << "the last shark out advances the turn";
}

TEST_F(SharkTest, ATwoRopeCycleIsKickedOnItsFourthBounce) {
    Shark& s = shark({0, 0});
    const host::Vec2 a{2, 3}, b{-2, 3};
    bounce(s, 4, {-4, 1}, a);
    bounce(s, 6, {4, 2}, b);
    bounce(s, 4, {-4, 1}, a);
    EXPECT_FALSE(s.wasJustStuck);
    // The position is 0.05 off the earlier bounce on this rope: a cycle need not repeat exactly to
    // be recognised.
    bounce(s, 6, {4.05f, 2}, b);
    EXPECT_TRUE(s.wasJustStuck) << "kicked";
    EXPECT_TRUE(s.lastBounceVelsWithoutEnemy.empty());
}

TEST_F(SharkTest, TouchingARaftStartsStuckDetectionOver) {
    Shark& s = shark({0, 0});
    bounce(s, 4, {-4, 1}, {2, 3});
    bounce(s, 6, {4, 2}, {-2, 3});
    host::Collision2D raft{};
    raft.gameObject = &host->scene()->create("raft");
    raft.gameObject->setLayer(sharkpack::layers::kRaft);
    s.OnCollisionExit2D(raft);
    EXPECT_TRUE(s.lastBounceVelsWithoutEnemy.empty());
    // Together with the two before the raft, these make the same kind of four-bounce cycle that
    // earns a kick, so only the cleared history prevents one.
    bounce(s, 4, {-4, 1}, {2, 3});
    bounce(s, 6, {4, 2}, {-2, 3});
    EXPECT_FALSE(s.wasJustStuck) << "two bounces since the raft are not a cycle";
}

// Which side a kick takes is tested in tests/rules; here, that the force goes that way.
TEST_F(SharkTest, AKickPushesToTheSideItsRuleChooses) {
    const struct {
        host::Vec2 at, velocity;
        bool recentKick;
        host::Vec2 push;
    } table[] = {
        {{2, 0}, {0, 10.6f}, false, {1, 0}},
        {{0, -2}, {-10.6f, 0}, false, {0, -1}},
        {{2, 0}, {0, 10.6f}, true, {-1, 0}},
    };
    for (const auto& c : table) {
        Shark& s = shark(c.at, c.velocity);
        // The first and third rows differ in this flag alone, and it turns the push from right to
        // left.
        s.wasJustStuck = c.recentKick;
        s.Unstuck(c.velocity);
        frames(1, 0.02f);  // the force acts for one step
        const host::Vec2 change = s.object().get<host::Rigidbody2D>()->velocity() - c.velocity;
        // The dot product measures how much of the velocity change lies along the expected push; a
        // push the other way would make it negative.
        EXPECT_GT(change.x * c.push.x + change.y * c.push.y, 0.1f)
            << "at " << c.at.x << "," << c.at.y << " moving " << c.velocity.x << "," << c.velocity.y;
        s.object().destroy();
    }
}

TEST_F(SharkTest, APickupTouchedByTwoSharksIsTakenOnceAndCountsNextTurn) {
    host::GameObject& pickup = g->pack().restorePickup({6, 6});
    const int pack = g->pack().sharkCount();
    Shark& first = shark({0, 0});
    Shark& second = shark({0, 0});
    auto* trigger = pickup.get<host::CircleCollider2D>();
    // Both handlers run with no frame between them, so the second shark touches a pickup that has
    // just been taken.
    first.OnTriggerEnter2D(*trigger);
    second.OnTriggerEnter2D(*trigger);
    EXPECT_EQ(g->pack().sharkIncreasersGottenThisRound(), 1);
    EXPECT_FALSE(g->board().gameBoard()[6][6]);
    EXPECT_EQ(g->pack().sharkCount(), pack) << "the pack in flight does not grow";
    g->AdvanceRound();
    EXPECT_EQ(g->pack().sharkCount(), pack + 1);
}

TEST_F(SharkTest, AFinFliesToTheCaveAtSevenAndAHalfUnitsASecond) {
    host::GameObject& pickup = g->pack().restorePickup({4, 7});  // 3 units right of the cave
    g->pack().NewSharkToCave(pickup);
    host::GameObject* fin = host->scene()->find("newFin");
    ASSERT_NE(fin, nullptr);
    host::Ref<host::GameObject> flying(fin);
    // At 7.5 units a second, 3 units take 0.4 s; the checks fall at 0.38 s and 0.42 s.
    runFor(0.38f);
    EXPECT_TRUE(flying);
    runFor(0.04f);
    EXPECT_FALSE(flying) << "0.4 s for 3 units";
}

TEST_F(SharkTest, CollisionSoundsAreThrottledPerKind) {
    g->assets().sharkFloatCollisionClip = host::AudioClip::fromSamples("raft", 8000, 1, std::vector<int16_t>(8));
    g->assets().sharkNonFloatCollisionClip = host::AudioClip::fromSamples("rope", 8000, 1, std::vector<int16_t>(8));
    // Counts over everything played so far, by the name given to the clip.
    auto heard = [&](const char* name) { return std::count(audio.played().begin(), audio.played().end(), name); };
    g->launcher().SharkCollision(true);
    frames(1, 0.02f);
    g->launcher().SharkCollision(false);
    g->launcher().SharkCollision(true);
    EXPECT_EQ(heard("raft"), 1) << "the next step is too soon";
    EXPECT_EQ(heard("rope"), 1) << "the other kind has its own throttle";
    // A raft collision at normal speed sets the count to 3 and one step has passed; the second
    // touch did not start it again.
    EXPECT_EQ(g->launcher().sharkFloatSoundCount(), 2);
    const struct {
        float scale;
        int steps;
    } table[] = {{1, 3}, {2, 5}, {4, 9}, {8, 17}, {10, 21}};
    // The steps follow 2 x scale + 1: 3 at normal speed, 21 at ten times.
    for (const auto& c : table) {
        host->time().timeScale = 1;
        while (g->launcher().sharkNonFloatSoundCount() > 0) frames(1, 0.02f);  // the last throttle runs out
        // Set just before the collision, because the throttle's length depends on the scale at
        // that moment.
        host->time().timeScale = c.scale;
        g->launcher().SharkCollision(false);
        EXPECT_EQ(g->launcher().sharkNonFloatSoundCount(), c.steps) << c.scale;
    }
}

}  // namespace

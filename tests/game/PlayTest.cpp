#include <algorithm>
#include <cmath>

#include "host/Physics.h"
#include "host/Render.h"
#include "persistence/SavedData.h"
#include "game/Shark.h"
#include "support/GameFixture.h"

namespace {

using sharkpack::GameSceneScript;

class PlayTest : public testing_support::GameTest {
protected:
    int sharksOnBoard() {
        int n = 0;
        host->scene()->forEachObject([&](host::GameObject& o) { n += o.get<sharkpack::Shark>() != nullptr; });
        return n;
    }
    // Runs until the next turn can be aimed (or the game has ended); false if that never comes.
    bool untilAiming(GameSceneScript& g, float limit = 120) {
        for (float t = 0; t < limit; t += kFrame) {
            if (g.aiming().aimingShark() || g.score().roundOver()) return true;
            if (dialog().IsShowing() && !g.score().roundOver()) pressDialogButton();  // the first turn's hint
            frames(1);
        }
        return false;
    }
    // Shoots at the raft nearest the cave, as a careful player would.
    void shootAtNearestRaft(GameSceneScript& g) {
        host::Vec2 target{0, 4};
        float best = 1e9f;
        for (const auto& raft : g.board().enemySquares()) {
            if (!raft) continue;
            const host::Vec2 p = raft->position().xy();
            if (p.length() < best) best = p.length(), target = p;
        }
        g.LaunchSharks(target.normalized() * 10.6f);
    }
};

// Twenty shots, over as many games as it takes: each turn survived adds one point, and a lost game
// ends on the score of the turn played.
TEST_F(PlayTest, TwentyTurnsOfPlayScoreOneATurnAndLeaveNoSharkBehind) {
    GameSceneScript* g = &startGame();
    int shotsThisGame = 0;
    for (int shots = 0; shots < 20;) {
        ASSERT_TRUE(untilAiming(*g)) << "turn " << g->score().round() << " never ended";
        if (g->score().roundOver()) {
            EXPECT_EQ(g->score().round(), shotsThisGame) << "a lost game keeps the score of the turn played";
            ASSERT_TRUE(playAgain());
            g = &game();
            shotsThisGame = 0;
            continue;
        }
        EXPECT_EQ(sharksOnBoard(), 0) << "no shark stays on the board between turns";
        EXPECT_EQ(g->score().round(), shotsThisGame + 1);
        shootAtNearestRaft(*g);
        ++shots;
        ++shotsThisGame;
        frames(1);
    }
}

TEST_F(PlayTest, APackIsReleasedOneSharkEveryTenthOfASecond) {
    GameSceneScript& g = startGame();
    ASSERT_TRUE(untilAiming(g));
    g.pack().resumeWith(5);
    g.LaunchSharks({0, 10.6f});
    std::vector<double> releases;
    const double start = host->time().time;
    for (int i = 0; i < 60 && releases.size() < 5; ++i) {
        const int before = 5 - g.launcher().sharksStillToLaunch();
        frames(1, 0.02f);  // one fixed step a frame
        if (5 - g.launcher().sharksStillToLaunch() > before) releases.push_back(host->time().time - start);
    }
    ASSERT_EQ(releases.size(), 5u);
    EXPECT_NEAR(releases[0], 0.02, 1e-6) << "the first goes out on the first step";
    for (size_t i = 1; i < releases.size(); ++i) EXPECT_NEAR(releases[i], 0.1 * static_cast<double>(i), 0.021);
}

// Counts fixed steps, and notes the step on which each shark of the pack went out (it runs after the game's
// own fixed update, having been made later).
struct ReleaseWatch : host::Behaviour {
    GameSceneScript* game = nullptr;
    int steps = 0;
    std::vector<int> releaseSteps;
    void FixedUpdate() override {
        ++steps;
        const int released = game->pack().sharkCount() - game->launcher().sharksStillToLaunch();
        while (static_cast<int>(releaseSteps.size()) < released) releaseSteps.push_back(steps);
    }
};

// However many fixed steps a frame holds, the sharks go out a tenth of a second of game time apart.
TEST_F(PlayTest, APackLeavesEvenlyWhenFramesHoldSeveralSteps) {
    constexpr int kPack = 8;
    const int stepsApart = static_cast<int>(std::lround(0.1 / host::Time::fixedDeltaTime));
    for (const float timeScale : {1.0f, 2.0f, 4.0f, 8.0f, 10.0f}) {
        for (const float frame : {1.0f / 60, 1.0f / 20}) {
            SCOPED_TRACE("time scale " + std::to_string(timeScale) + ", frames of " + std::to_string(frame) + " s");
            sharkpack::SavedData::getInstance().ClearSavedGameBoard();  // a new game, not the last shot resumed
            host->time().timeScale = 1;
            GameSceneScript& g = startGame();
            ASSERT_TRUE(untilAiming(g));
            auto& watch = host->scene()->create("watch").add<ReleaseWatch>();
            watch.game = &g;
            frames(1);
            g.pack().resumeWith(kPack);
            host->time().timeScale = timeScale;
            g.LaunchSharks({0, 10.6f});
            watch.steps = 0;
            watch.releaseSteps.clear();
            for (int i = 0; i < 600 && watch.releaseSteps.size() < kPack; ++i) frames(1, frame);
            const std::vector<int>& at = watch.releaseSteps;
            ASSERT_EQ(at.size(), static_cast<size_t>(kPack));
            EXPECT_EQ(at.front(), 1) << "the first goes out on the first step after the launch";
            for (size_t i = 1; i < at.size(); ++i) EXPECT_NEAR(at[i] - at[i - 1], stepsApart, 1) << "shark " << i;
            EXPECT_NEAR(at.back() - at.front(), stepsApart * (kPack - 1), 1) << "no drift over the pack";
        }
    }
}

TEST_F(PlayTest, LongTurnsSpeedUpInFourStepsOnTheRealClock) {
    const struct {
        int score;
        double quad;
    } table[] = {{10, 22}, {400, 18}};
    for (const auto& c : table) {
        sharkpack::SavedData::getInstance().ClearSavedGameBoard();  // a new game, not the last one resumed
        host->time().timeScale = 1;
        GameSceneScript& g = startGame();
        ASSERT_TRUE(untilAiming(g));
        g.score().resumeAt(c.score);
        g.LaunchSharks({0, 10.6f});
        for (auto& b : g.board().enemySquares()) b->setActive(false);
        const double launch = host->time().unscaledTime;
        double quadAt = 0;
        std::vector<float> scales;
        for (int i = 0; i < 60 * 30 && quadAt == 0; ++i) {
            // Keep the turn going: sharks that would leave are pulled back into the middle.
            host->scene()->forEachObject([](host::GameObject& o) {
                if (o.get<sharkpack::Shark>() && o.position().xy().length() > 3) o.setPosition({0, 0, 0});
            });
            frames(1);
            const float s = host->time().timeScale;
            if (scales.empty() || scales.back() != s) scales.push_back(s);
            if (s == 10) quadAt = host->time().unscaledTime - launch;
        }
        EXPECT_EQ(scales, (std::vector<float>{1, 2, 4, 8, 10})) << "score " << c.score;
        EXPECT_NEAR(quadAt, c.quad, 0.05) << "score " << c.score;
        EXPECT_EQ(g.speedUp().lightnings().size(), 4u);
        EXPECT_EQ(g.tally().quadLightnings(), 1);
    }
}

// The share of a sprite's width that a mask leaves to be seen, as the renderer clips it (the mask's box,
// along x; the sprites here are upright).
float shownOutsideMask(const host::GameObject& icon, const host::GameObject& mask) {
    const auto span = [](const host::GameObject& o, const host::Sprite& s) {
        const float width = s.size.x * o.lossyScale().x;
        const float left = o.position().x - s.pivot.x * width;
        return std::pair{left, left + width};
    };
    const auto [iconLeft, iconRight] = span(icon, *icon.get<host::SpriteRenderer>()->sprite);
    const auto [maskLeft, maskRight] = span(mask, *mask.get<host::SpriteMask>()->sprite);
    const float hidden = std::max(0.0f, std::min(iconRight, maskRight) - std::max(iconLeft, maskLeft));
    return 1 - hidden / (iconRight - iconLeft);
}

// The newest icon fills from its left as its step draws near: the mask hides what is still to come.
TEST_F(PlayTest, TheNewestLightningFillsFromTheLeftAsItsStepNears) {
    GameSceneScript& g = startGame();
    ASSERT_TRUE(untilAiming(g));
    g.LaunchSharks({0, 10.6f});
    const double launch = host->time().unscaledTime;
    const host::GameObject& mask = *host->scene()->find("Lmask");
    std::vector<float> shown;
    for (double at : {1.5, 4.5, 7.5}) {  // the first step comes at 9 seconds
        while (host->time().unscaledTime - launch < at) {
            host->scene()->forEachObject([](host::GameObject& o) {
                if (o.get<sharkpack::Shark>() && o.position().xy().length() > 3) o.setPosition({0, 0, 0});
            });
            frames(1);
        }
        ASSERT_EQ(g.speedUp().lightnings().size(), 1u);
        const host::GameObject& icon = *g.speedUp().lightnings().back();
        ASSERT_EQ(icon.get<host::SpriteRenderer>()->maskInteraction,
                  host::SpriteRenderer::MaskInteraction::VisibleOutsideMask);
        shown.push_back(shownOutsideMask(icon, mask));
    }
    EXPECT_LT(shown[0], 0.25f) << "barely begun";
    EXPECT_GT(shown[1], 0.35f);
    EXPECT_LT(shown[1], 0.65f) << "half filled half way";
    EXPECT_GT(shown[2], 0.75f) << "nearly full";
}

TEST_F(PlayTest, APauseDoesNotAdvanceTheSpeedUp) {
    GameSceneScript& g = startGame();
    ASSERT_TRUE(untilAiming(g));
    g.LaunchSharks({0, 10.6f});
    frames(60);  // one second into the turn
    host->setPaused(true);
    runFor(60);
    host->setPaused(false);
    frames(2);
    EXPECT_EQ(host->time().timeScale, 1) << "60 s of pause is not 60 s of turn";
    EXPECT_NEAR(host->time().unscaledTime - g.speedUp().launchStartTime(), 1.03, 0.05);
}

}  // namespace

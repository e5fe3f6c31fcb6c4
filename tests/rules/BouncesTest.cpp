/*
 * Checks two bounce rules: spotting a path that keeps closing on itself, and choosing which way to
 * turn the quarter-turn kick. The first is fed histories of velocities and positions with the
 * newest entry first. The second takes a velocity, a position and a random source, and the tests
 * count or log the draws, since only diagonal travel may use one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "rules/Bounces.h"

namespace sharkpack::rules {
namespace {

// Equality is memberwise and exact, while length lets positions be compared within a tolerance.
struct V {
    float x = 0, y = 0;
    V operator-(V o) const { return {x - o.x, y - o.y}; }
    float length() const { return std::hypot(x, y); }
    bool operator==(const V&) const = default;
};

// A path of n bounces needs 2n velocities, the latest n repeating the n before, and a position at
// index n close to the current one. For n = 2, {b, a, b, a} repeats, and (4.1, 2) is near enough
// to (4, 2) while (4.11, 2) is not.
TEST(BounceRules, AClosedPathOfTwoOrFourBouncesIsFound) {
    const V a{2, 3}, b{-2, 3}, c{-2, -3}, d{2, -3};
    const struct {
        const char* name;
        std::vector<V> velocities, positions;  // newest first
        V now;
        size_t n;
        bool stuck;
    } table[] = {
        {"two ropes, back where it was", {b, a, b, a}, {{4, 2}, {-4, 1}, {4, 2}, {-4, 1}}, {4.05f, 2}, 2, true},
        {"two ropes, 0.1 away", {b, a, b, a}, {{4, 2}, {-4, 1}, {4, 2}}, {4.1f, 2}, 2, true},
        {"two ropes, further away", {b, a, b, a}, {{4, 2}, {-4, 1}, {4, 2}}, {4.11f, 2}, 2, false},
        {"three bounces are too few", {b, a, b}, {{4, 2}, {-4, 1}, {4, 2}}, {4, 2}, 2, false},
        {"a velocity that differs", {b, a, b, d}, {{4, 2}, {-4, 1}, {4, 2}}, {4, 2}, 2, false},
        {"four ropes", {d, c, b, a, d, c, b, a}, {{1, -4}, {-4, -1}, {-1, 4}, {4, 1}, {1, -4}}, {1, -4}, 4, true},
        {"four ropes read as two", {d, c, b, a, d, c, b, a}, {{1, -4}, {-4, -1}, {-1, 4}}, {1, -4}, 2, false},
        {"no position n bounces back", {b, a, b, a}, {{4, 2}, {-4, 1}}, {4, 2}, 2, false},
    };
    for (const auto& c : table) EXPECT_EQ(circlesBack(c.velocities, c.positions, c.now, c.n), c.stuck) << c.name;
}

// Going up at x = 2, the clockwise turn (vy, −vx) gives (10.6, 0), away from the centre. A recent
// kick reverses that choice, so the same row with the flag set expects counter-clockwise.
TEST(BounceRules, KicksPushAwayFromTheCentreLineAndAlternateAfterARecentKick) {
    const struct {
        float vx, vy, px, py;
        bool kickedJustBefore;
        bool counterClockwise;  // (−vy, vx); else (vy, −vx)
    } table[] = {
        {0, 10.6f, 2, 0, false, false},   // straight up at x = 2: pushed toward +x
        {0, 10.6f, -2, 0, false, true},   // at x = −2: toward −x
        {0, -10.6f, 2, 0, false, true},   // straight down at x = 2: toward +x
        {0, -10.6f, -2, 0, false, false},
        {10.6f, 0, 0, 2, false, true},    // right at y = 2: toward +y
        {-10.6f, 0, 0, -2, false, true},  // left at y = −2: toward −y
        {10.6f, 0, 0, -2, false, false},
        {0, 10.6f, 2, 0, true, true},     // the other side after a recent kick
        {10.6f, 1, 0, -2, true, true},
        {0, 10.6f, 0, 0, false, true},    // on the centre line itself: the side of x ≤ 0
    };
    for (const auto& c : table) {
        int draws = 0;
        // The comma operator counts the call and then returns 0.
        const RandomRange random = [&](int, int) { return ++draws, 0; };
        EXPECT_EQ(kickTurnsCounterClockwise(c.vx, c.vy, c.px, c.py, c.kickedJustBefore, random), c.counterClockwise)
            << "at " << c.px << "," << c.py << " moving " << c.vx << "," << c.vy;
        EXPECT_EQ(draws, 0) << "only a diagonal travel draws";
    }
}

TEST(BounceRules, ADiagonalKickTossesACoinWhateverCameBefore) {
    for (const bool kickedJustBefore : {false, true})
        for (const int coin : {0, 1}) {
            std::vector<std::pair<int, int>> asked;
            const RandomRange random = [&](int min, int max) { return asked.emplace_back(min, max), coin; };
            // Coin 1 means counter-clockwise, and the flag for a recent kick must not reverse it.
            EXPECT_EQ(kickTurnsCounterClockwise(3, -3, 2, 2, kickedJustBefore, random), coin == 1);
            EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{0, 2}}));
        }
}

}  // namespace
}  // namespace sharkpack::rules

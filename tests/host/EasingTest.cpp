#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <utility>

#include "host/Easing.h"

namespace {

using host::Ease;
using host::evaluate;

struct KeyPoints {
    const char* name;
    Ease ease;
    float amplitude;  // overshoot, or flash count
    float atStart, atHalf, atEnd;
};

const KeyPoints kKeyPoints[] = {
    {"Linear", Ease::Linear, host::kDefaultOvershoot, 0, 0.5f, 1},
    {"InQuad", Ease::InQuad, host::kDefaultOvershoot, 0, 0.25f, 1},
    {"OutQuad", Ease::OutQuad, host::kDefaultOvershoot, 0, 0.75f, 1},
    {"InOutQuad", Ease::InOutQuad, host::kDefaultOvershoot, 0, 0.5f, 1},
    {"InQuart", Ease::InQuart, host::kDefaultOvershoot, 0, 0.0625f, 1},
    {"OutQuart", Ease::OutQuart, host::kDefaultOvershoot, 0, 0.9375f, 1},
    {"InOutQuart", Ease::InOutQuart, host::kDefaultOvershoot, 0, 0.5f, 1},
    {"OutBack", Ease::OutBack, host::kDefaultOvershoot, 0, 1.0876975f, 1},
    {"OutBounce", Ease::OutBounce, host::kDefaultOvershoot, 0, 0.765625f, 1},
    // Two swings: out to the end by the middle, back to the start by the end.
    {"Flash2", Ease::Flash, 2, 0, 1, 0},
    {"InFlash2", Ease::InFlash, 2, 0, 0.5f, 0},
    {"OutFlash2", Ease::OutFlash, 2, 0, 0.5f, 0},
    {"InOutFlash2", Ease::InOutFlash, 2, 0, 1, 0},
    // Three swings: end, start, end.
    {"Flash3", Ease::Flash, 3, 0, 0.5f, 1},
    {"OutFlash3", Ease::OutFlash, 3, 0, 0.25f, 1},
};

TEST(Easing, KeyPoints) {
    for (const auto& c : kKeyPoints) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(evaluate(c.ease, 0, c.amplitude), c.atStart);
        EXPECT_NEAR(evaluate(c.ease, 0.5f, c.amplitude), c.atHalf, 1e-5f);
        // Exact: a tween's last frame must land on its end value.
        EXPECT_EQ(evaluate(c.ease, 1, c.amplitude), c.atEnd);
    }
}

TEST(Easing, ClampsTheElapsedFraction) {
    EXPECT_EQ(evaluate(Ease::OutQuad, -0.5f), 0);
    EXPECT_EQ(evaluate(Ease::OutQuad, 1.5f), 1);
    EXPECT_EQ(evaluate(Ease::OutBack, 2), 1);
}

TEST(Easing, OutBackOvershootsLateThenSettles) {
    float peak = 0;
    for (float t = 0; t <= 1; t += 0.01f) peak = std::max(peak, evaluate(Ease::OutBack, t));
    EXPECT_NEAR(peak, 1.1f, 0.005f);  // the classic 10% overshoot
    EXPECT_LT(evaluate(Ease::OutBack, 0.3f), 1);
    for (float t : {0.6f, 0.7f, 0.8f}) EXPECT_GT(evaluate(Ease::OutBack, t), 1.04f) << "t " << t;
    // No overshoot asked for: it never passes the end.
    for (float t = 0; t <= 1; t += 0.05f) EXPECT_LE(evaluate(Ease::OutBack, t, 0), 1.0f);
}

TEST(Easing, OutBounceStaysBetweenStartAndEndAndTouchesDownBeforeTheEnd) {
    for (float t = 0; t <= 1; t += 0.01f) {
        EXPECT_GE(evaluate(Ease::OutBounce, t), 0);
        EXPECT_LE(evaluate(Ease::OutBounce, t), 1.0f + 1e-6f);
    }
    EXPECT_NEAR(evaluate(Ease::OutBounce, 1 / 2.75f), 1, 1e-5f);  // first landing
    EXPECT_LT(evaluate(Ease::OutBounce, 1.5f / 2.75f), 0.8f);     // top of the first bounce
}

TEST(Easing, FlashSettlesOnEndForOddCountsAndOnStartForEven) {
    for (Ease ease : {Ease::Flash, Ease::InFlash, Ease::OutFlash, Ease::InOutFlash}) {
        for (int count = 1; count <= 7; ++count) {
            SCOPED_TRACE(testing::Message() << "ease " << static_cast<int>(ease) << ", count " << count);
            EXPECT_EQ(evaluate(ease, 0, count), 0);
            EXPECT_EQ(evaluate(ease, 1, count), count % 2 == 1 ? 1 : 0);
            EXPECT_EQ(evaluate(ease, 1, count, 0.7f), count % 2 == 1 ? 1 : 0);
        }
    }
}

TEST(Easing, FlashSwingsFullyBetweenStartAndEndCountTimes) {
    const int count = 5;
    for (int k = 0; k <= count; ++k)
        EXPECT_NEAR(evaluate(Ease::Flash, static_cast<float>(k) / count, count), k % 2, 1e-5f) << "boundary " << k;
}

TEST(Easing, FlashPowerWeakensLaterOrEarlierFlashes) {
    // Six swings peak at 1/6, 3/6 and 5/6 and return to the start between them.
    auto peaks = [](float power) {
        return std::array{evaluate(Ease::Flash, 1 / 6.0f, 6, power), evaluate(Ease::Flash, 3 / 6.0f, 6, power),
                          evaluate(Ease::Flash, 5 / 6.0f, 6, power)};
    };
    const auto even = peaks(0), decaying = peaks(0.6f), growing = peaks(-0.6f);
    for (float p : even) EXPECT_NEAR(p, 1, 1e-5f);
    EXPECT_GT(decaying[0], decaying[1]);
    EXPECT_GT(decaying[1], decaying[2]);
    EXPECT_GT(decaying[2], 0);
    EXPECT_LT(growing[0], growing[1]);
    EXPECT_LT(growing[1], growing[2]);
    // Weaker flashes fall short of the end; the returns still reach the start.
    EXPECT_NEAR(evaluate(Ease::Flash, 2 / 6.0f, 6, 0.6f), 0, 1e-5f);
    EXPECT_NEAR(evaluate(Ease::Flash, 4 / 6.0f, 6, -0.6f), 0, 1e-5f);
}

TEST(Easing, OddFlashPowerWeakensTheReturnsTowardsTheStart) {
    // Five swings settle on the end: the returns at 2/5 and 4/5 are the flashes.
    const float first = evaluate(Ease::Flash, 2 / 5.0f, 5, 0.5f), second = evaluate(Ease::Flash, 4 / 5.0f, 5, 0.5f);
    EXPECT_GT(first, 0);
    EXPECT_GT(second, first);  // a weaker flash stays nearer the end value
    EXPECT_NEAR(evaluate(Ease::Flash, 3 / 5.0f, 5, 0.5f), 1, 1e-5f);
}

}  // namespace

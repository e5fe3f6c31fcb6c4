/*
 * Feeds pointer and back-key calls to the host's input between frames and checks what the next
 * frame shows of them. The calls come first and a frame follows, because a touch's phase is read
 * only once frames() has taken the calls in.
 */
#include "support/HostFixture.h"

namespace {

using host::TouchPhase;

class InputTest : public testing_support::HostTest {
protected:
    void SetUp() override { load([](host::Scene&) {}); }
    // at(0) throws on an empty list, so a test with no touch fails here instead of reading past
    // the end.
    TouchPhase phase() const { return host->input().touches().at(0).phase; }
};

TEST_F(InputTest, PressDragReleaseWalksThroughEveryPhase) {
    host::Input& in = host->input();
    in.pointerDown(0, {100, 200});
    frames(1);
    EXPECT_EQ(phase(), TouchPhase::Began);
    frames(1);
    EXPECT_EQ(phase(), TouchPhase::Stationary);
    in.pointerMove(0, {110, 190});
    in.pointerMove(0, {120, 180});
    frames(1);
    EXPECT_EQ(phase(), TouchPhase::Moved);
    EXPECT_EQ(in.touches()[0].position, (host::Vec2{120, 180}));
    // Two moves in one frame add up: {100, 200} to {120, 180} gives {20, -20}, not the last move's
    // {10, -10}.
    EXPECT_EQ(in.touches()[0].deltaPosition, (host::Vec2{20, -20}));
    in.pointerUp(0, {130, 170});
    frames(1);
    EXPECT_EQ(phase(), TouchPhase::Ended);
    frames(1);
    EXPECT_EQ(in.touchCount(), 0);
}

TEST_F(InputTest, ATapWithinOneFrameStillShowsBeganThenEnded) {
    host::Input& in = host->input();
    in.pointerDown(0, {5, 5});
    in.pointerMove(0, {6, 6});
    in.pointerUp(0, {7, 7});
    frames(1);
    EXPECT_EQ(phase(), TouchPhase::Began);
    EXPECT_EQ(in.touches()[0].position, (host::Vec2{5, 5}));
    frames(1);
    EXPECT_EQ(phase(), TouchPhase::Ended) << "the move folds into the release";
    EXPECT_EQ(in.touches()[0].position, (host::Vec2{7, 7}));
}

TEST_F(InputTest, BackKeyIsReportedForOneFrame) {
    host->input().pressBack();
    frames(1);
    EXPECT_TRUE(host->input().backPressed());
    frames(1);
    EXPECT_FALSE(host->input().backPressed());
}

TEST_F(InputTest, CancelEndsATouchAndUnknownFingersAreIgnored) {
    host::Input& in = host->input();
    in.pointerMove(3, {1, 1});
    in.pointerUp(4, {1, 1});
    in.pointerDown(1, {10, 10});
    frames(2);
    in.pointerCancel(1);
    frames(1);
    // Fingers 3 and 4 never went down, so finger 1 is the one touch listed.
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(phase(), TouchPhase::Canceled);
}

}  // namespace

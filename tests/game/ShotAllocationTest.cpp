// A shot's frames in the real game, headless, with every allocation counted (bench/Allocations.cpp).

#include "Allocations.h"
#include "support/GameFixture.h"

namespace {

using sharkpack::GameSceneScript;

constexpr int kPack = 40;
constexpr int kMostShotFrames = 3000;

class ShotAllocationTest : public testing_support::GameTest {
protected:
    GameSceneScript* g = nullptr;

    void SetUp() override {
        GameTest::SetUp();
        g = &startGame();
        waitToAim();
    }
    // Past the first turn's hint, if it shows, to the next aim.
    void waitToAim() {
        for (int i = 0; i < kMostShotFrames && !g->aiming().aimingShark(); ++i) {
            if (dialog().IsShowing()) pressDialogButton();
            frames(1);
        }
        ASSERT_TRUE(g->aiming().aimingShark());
    }
    // Only coral and ropes to bounce off: what bites and pickups make is theirs to answer for.
    void clearTheSea() {
        for (auto& raft : g->board().enemySquares()) raft->setActive(false);
        for (auto& pickup : g->board().sharkIncreasers()) pickup->setActive(false);
    }
    // Shoots the pack at ten times speed up to the frame before the turn ends; answers what those frames
    // allocated, from the frame that releases the first shark on.
    long long shoot() {
        clearTheSea();
        g->LaunchSharks({3, 10});
        long long allocations = 0;
        for (int i = 0; i < kMostShotFrames; ++i) {
            host->time().timeScale = 10;
            const long long before = bench::allocationCount();
            frames(1);
            const long long made = bench::allocationCount() - before;
            if (g->launcher().sharksCompletedPath() >= kPack) break;
            allocations += made;
        }
        EXPECT_GE(g->launcher().sharksCompletedPath(), kPack) << "the shot did not end";
        return allocations;
    }
};

// The first shot grows the pack past what the turn began with; the next turn's pool holds it all.
TEST_F(ShotAllocationTest, AShotsFramesAllocateNothingOnceThePoolHoldsThePack) {
    if (!bench::allocationsCounted())
        GTEST_SKIP() << "AddressSanitizer replaces operator new: allocations are not counted in this build";
    g->pack().resumeWith(kPack);
    shoot();
    waitToAim();
    g->pack().resumeWith(kPack);
    EXPECT_EQ(shoot(), 0) << "allocations in the frames of a shot of " << kPack;
}

}  // namespace

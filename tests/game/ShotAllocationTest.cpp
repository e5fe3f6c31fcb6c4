// A shot's frames in the real game, headless, with every allocation counted (bench/Allocations.cpp).

#include <algorithm>
#include <vector>

#include "Allocations.h"
#include "game/Chum.h"
#include "support/GameFixture.h"

namespace {

using sharkpack::GameSceneScript;

constexpr int kPack = 40;
constexpr int kMostShotFrames = 3000;

// What the sea holds besides coral and ropes, and what the shot must have met there.
struct SeaCase {
    const char* name;
    int raftLife;  // rafts across the pack's way with this life; 0: none
};

class ShotAllocationTest : public testing_support::GameTest, public testing::WithParamInterface<SeaCase> {
protected:
    GameSceneScript* g = nullptr;
    std::vector<host::Ref<host::GameObject>> placed_;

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
    // A row of rafts the pack shot up and to the right swims through.
    void placeRafts(int life) {
        for (int col = 0; col < 9; ++col) placed_.emplace_back(raftAt(*g, 7, col, life));
    }
    int placedLife() const {
        int life = 0;
        for (const auto& raft : placed_)
            if (raft) life += raft->get<sharkpack::Chum>()->chumLife;
        return life;
    }
    // Only coral, ropes and the rafts placed: what else the game puts there is not this case's to answer for.
    void clearTheSea() {
        for (auto& raft : g->board().enemySquares())
            if (std::find(placed_.begin(), placed_.end(), raft) == placed_.end()) raft->setActive(false);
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

// The first shot grows the pack past what the turn began with; the next turn's pools hold all it needs.
TEST_P(ShotAllocationTest, AShotsFramesAllocateNothingOnceThePoolsHoldWhatItNeeds) {
    if (!bench::allocationsCounted())
        GTEST_SKIP() << "AddressSanitizer replaces operator new: allocations are not counted in this build";
    const SeaCase& c = GetParam();
    if (c.raftLife > 0) placeRafts(c.raftLife);
    g->pack().resumeWith(kPack);
    shoot();
    waitToAim();
    g->pack().resumeWith(kPack);
    const int lifeBefore = placedLife();
    EXPECT_EQ(shoot(), 0) << "allocations in the frames of a shot of " << kPack;
    if (c.raftLife > 0) {
        EXPECT_LT(placedLife(), lifeBefore) << "the pack bit no raft";
    }
}

INSTANTIATE_TEST_SUITE_P(Seas, ShotAllocationTest,
                         testing::Values(SeaCase{"OpenSea", 0},
                                         // Bitten rafts that stay afloat: bite markers and their shakes.
                                         SeaCase{"RaftsBitten", 100000}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

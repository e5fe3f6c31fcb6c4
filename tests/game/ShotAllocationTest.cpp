// Every operator new of the test binary is counted here (this file replaces the global one), so that a test can
// tell whether a shot's frames allocate. AddressSanitizer brings its own operator new, so there the count is off
// and the test skips.

#include <atomic>
#include <cstdlib>
#include <new>

#include "game/SharkIncreaserScript.h"
#include "support/GameFixture.h"

#if defined(__SANITIZE_ADDRESS__)
#define SHARKPACK_COUNTS_ALLOCATIONS 0
#else
#define SHARKPACK_COUNTS_ALLOCATIONS 1
#endif

namespace {

std::atomic<long long> g_allocations{0};

#if SHARKPACK_COUNTS_ALLOCATIONS
void* allocate(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

void* allocateAligned(std::size_t size, std::align_val_t align) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    const std::size_t a = static_cast<std::size_t>(align);
    if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
    throw std::bad_alloc();
}
#endif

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
            const long long before = g_allocations.load();
            frames(1);
            const long long made = g_allocations.load() - before;
            if (g->launcher().sharksCompletedPath() >= kPack) break;
            allocations += made;
        }
        EXPECT_GE(g->launcher().sharksCompletedPath(), kPack) << "the shot did not end";
        return allocations;
    }
};

// The first shot grows the pack past what the turn began with; the next turn's pool holds it all.
TEST_F(ShotAllocationTest, AShotsFramesAllocateNothingOnceThePoolHoldsThePack) {
    if (!SHARKPACK_COUNTS_ALLOCATIONS)
        GTEST_SKIP() << "AddressSanitizer replaces operator new: allocations are not counted in this build";
    g->pack().resumeWith(kPack);
    shoot();
    waitToAim();
    g->pack().resumeWith(kPack);
    EXPECT_EQ(shoot(), 0) << "allocations in the frames of a shot of " << kPack;
}

}  // namespace

#if SHARKPACK_COUNTS_ALLOCATIONS
void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, std::align_val_t align) { return allocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return allocateAligned(size, align); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
#endif

/*
 * Loads an empty scene and checks that three frames are counted.
 */
#include "support/HostFixture.h"

using Smoke = testing_support::HostTest;
TEST_F(Smoke, EmptySceneRuns) {
    load([](host::Scene&) {});
    frames(3);
    EXPECT_EQ(host->time().frameCount, 3);
}

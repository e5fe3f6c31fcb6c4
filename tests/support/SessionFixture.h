#pragma once

#include "support/HostFixture.h"
#include "support/SessionReset.h"
#include "support/TempDir.h"

namespace testing_support {

// A headless host whose save file and other data live in a fresh folder, with every singleton starting as
// in a new process on a new install, and dropped again (before the host, as the game does) at the end.
class SessionTest : public HostTest {
protected:
    TempDir dataDir;

    void SetUp() override {
        platform.dir = dataDir.str();
        resetSession();
    }
    void TearDown() override {
        resetSession();
        HostTest::TearDown();
    }
};

}  // namespace testing_support

#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "host/Audio.h"
#include "host/BackgroundWrites.h"
#include "host/Host.h"

namespace testing_support {

// A platform for tests: a data folder of the test's choosing, a fixed language, and like the desktop no store
// unless the test gives it one.
struct TestPlatform : host::Platform {
    std::string dir = "/tmp";
    std::string language = "en";
    bool storePage = false;
    std::string lastUrl;
    const std::string& dataDir() const override { return dir; }
    std::string systemLanguage() const override { return language; }
    bool openUrl(const std::string& url) override {
        lastUrl = url;
        return true;
    }
    bool hasStorePage() const override { return storePage; }
};

// A headless host with one scene built by the test; frames advance by 1/60 s.
class HostTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    TestPlatform platform;
    host::SilentAudio audio;
    std::unique_ptr<host::Host> host = std::make_unique<host::Host>(platform, audio, host::ScreenInfo{540, 960, 160}, 1);

    // The scene goes before the test's own members, which its behaviours may still touch.
    void TearDown() override { host.reset(); }

    host::Scene& load(const std::function<void(host::Scene&)>& build, const std::string& name = "Test") {
        host->registerScene(name, build);
        host->loadScene(name);
        return *host->scene();
    }
    // What a frame hands to the data folder's writer is on disk before the next frame, as on a quiet disk:
    // the test sees the same files, and the same reports at the same frames, at every run.
    void frames(int n, float delta = kFrame) {
        for (int i = 0; i < n; ++i) {
            host->frame(delta);
            host::background_writes::waitUntilWritten();
        }
    }
    // Runs frames until `seconds` of real time have passed.
    void runFor(float seconds, float delta = kFrame) {
        frames(static_cast<int>(seconds / delta + 0.5f), delta);
    }
};

}  // namespace testing_support

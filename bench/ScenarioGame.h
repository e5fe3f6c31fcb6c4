#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/Audio.h"
#include "host/Host.h"
#include "host/Platform.h"

namespace sharkpack {
class GameSceneScript;
}

namespace bench {

struct BenchPlatform : host::Platform {
    std::string dir = "/tmp";
    const std::string& dataDir() const override { return dir; }
    std::string systemLanguage() const override { return "en"; }
    bool openUrl(const std::string&) override { return false; }
    bool hasStorePage() const override { return false; }
};

constexpr host::ScreenInfo kPhoneScreen{540, 960, 160};
constexpr host::ScreenInfo kFullHdScreen{1080, 1920, 320};
constexpr float kFrameDelta = 1.0f / 60;
constexpr float kTimeScale = 10;

// A game resumed from one of bench/scenarios/, in a data folder of its own (removed afterwards), waiting
// for the shot. The game saves over its copy as it plays; the stored scenario is never touched.
class FrameTimes;

class ScenarioGame {
public:
    // `startFrames`, when given, gets the logic time of each frame until the shot can be aimed, the game
    // scene's load counted in the first.
    explicit ScenarioGame(const std::string& scenario, host::ScreenInfo screen = kPhoneScreen,
                          FrameTimes* startFrames = nullptr);
    ~ScenarioGame();
    ScenarioGame(const ScenarioGame&) = delete;
    ScenarioGame& operator=(const ScenarioGame&) = delete;

    host::Host& host() { return *host_; }
    host::Scene& scene() { return *host_->scene(); }
    // The controller of the loaded scene; null while none is (a finished game reloads its scene).
    sharkpack::GameSceneScript* game() const;

    // Shoots the whole pack up and to the right, as a player's drag would.
    void launch();
    // One frame of 1/60 s real time at ten times speed.
    void frame();
    // Every shark of the shot has left the board (or the game moved on to another turn or scene).
    bool turnOver() const;
    bool allReleased() const;
    // The shot has released its first shark.
    bool anyReleased() const;
    int sharksAlive() const;

private:
    BenchPlatform platform_;
    host::SilentAudio audio_;
    std::unique_ptr<host::Host> host_;
    int shotSize_ = 0;  // the pack of the shot launched last (pickups taken during it grow the pack after)
};

// Milliseconds of the frames of a run, for the median and the 99th percentile.
class FrameTimes {
public:
    void add(double seconds) { ms_.push_back(seconds * 1000); }
    double percentile(int p);
    double max() const;
    double total() const;
    size_t count() const { return ms_.size(); }

private:
    std::vector<double> ms_;
    bool sorted_ = false;
};

}  // namespace bench

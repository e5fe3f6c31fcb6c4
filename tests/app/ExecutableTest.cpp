#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/SaveFiles.h"
#include "support/TempDir.h"

namespace {

struct GameRun {
    int exitCode;
    std::string output;
};

// Runs the game binary with `args` (a shell fragment), capturing stdout and stderr.
GameRun runGame(const std::string& args, const std::string& prefix = "") {
    testing_support::TempDir scratch;
    const std::string log = (scratch / "out.txt").string();
    const std::string command = prefix + "'" SHARKPACK_BINARY "' " + args + " >'" + log + "' 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), text.str()};
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(Executable, HeadlessRunWritesScreenshotAndDump) {
    testing_support::TempDir dir;
    const auto shot = dir / "shot.png", dump = dir / "scene.json";
    const GameRun run = runGame("--headless --skip-intro --seconds 2 --data-dir '" + dir.str() + "' --screenshot '" + shot.string() +
                            "' --dump '" + dump.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(readFile(shot).substr(1, 3), "PNG");
    const std::string json = readFile(dump);
    EXPECT_NE(json.find("\"scene\": \"GameScene\""), std::string::npos) << json;
    EXPECT_NE(json.find("\"realTime\": 2"), std::string::npos) << json;
    EXPECT_NE(json.find("\"objects\": ["), std::string::npos);
}

TEST(Executable, BadCommandLinesExitWithTwoAndSayWhy) {
    testing_support::TempDir dir;
    const std::string script = (dir / "bad.txt").string();
    std::ofstream(script) << "0 down 10 10\n1 tap 2 3\n";
    const struct {
        std::string args;
        const char* mention;
    } table[] = {
        {"--bogus", "unknown argument '--bogus'"},
        {"--frames zero", "'zero' for --frames"},
        {"--headless --script '" + script + "'", "bad.txt line 2: unknown event 'tap'"},
        {"--headless --script '" + (dir / "missing.txt").string() + "'", "cannot read script"},
    };
    for (const auto& c : table) {
        const GameRun run = runGame(c.args);
        EXPECT_EQ(run.exitCode, 2) << c.args;
        EXPECT_NE(run.output.find(c.mention), std::string::npos) << run.output;
    }
}

TEST(Executable, HelpAndVersion) {
    EXPECT_NE(runGame("--help").output.find("--screenshot FILE.png"), std::string::npos);
    const GameRun version = runGame("--version");
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.output.rfind("sharkpack ", 0), 0u) << version.output;
}

// A run says nothing unless something went wrong: the debug log's chatter ("screen dens N") reaches stderr only
// when asked for. Problems still do (FailingStorageTest: "save failed!").
TEST(Executable, DebugLinesReachStderrOnlyWhenVerbose) {
    testing_support::TempDir dir;
    const std::string run = "--headless --skip-intro --seconds 1 --data-dir '" + dir.str() + "'";
    const GameRun quiet = runGame(run);
    ASSERT_EQ(quiet.exitCode, 0) << quiet.output;
    EXPECT_EQ(quiet.output, "");
    const GameRun verbose = runGame(run + " --verbose");
    ASSERT_EQ(verbose.exitCode, 0) << verbose.output;
    EXPECT_NE(verbose.output.find("screen dens 1\n"), std::string::npos) << verbose.output;
}

TEST(Executable, WithoutADisplayAWindowRunPointsToHeadless) {
    const GameRun run = runGame("--seconds 1", "env -u DISPLAY -u WAYLAND_DISPLAY ");
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.output.find("--headless"), std::string::npos) << run.output;
}

TEST(Executable, KillEndsTheProcessAtOnce) {
    testing_support::TempDir dir;
    const std::string script = (dir / "kill.txt").string();
    std::ofstream(script) << "0.5 kill\n";
    const GameRun run = runGame("--headless --seconds 5 --data-dir '" + dir.str() + "' --dump '" +
                            (dir / "never.json").string() + "' --script '" + script + "'");
    EXPECT_EQ(run.exitCode, 128 + 9) << run.output;
    EXPECT_FALSE(std::filesystem::exists(dir / "never.json"));
}

TEST(Executable, OpensAWindowUnderAVirtualDisplayAndClosesCleanly) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    testing_support::TempDir dir;
    const auto shot = dir / "window.png";
    const GameRun run = runGame("--seconds 1 --data-dir '" + dir.str() + "' --screenshot '" + shot.string() + "'",
                            // The X and GL libraries keep a few allocations to process exit, which the
                            // leak checker of sanitizer builds would report; headless runs keep the check.
                            "SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 720x1280x24' ");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(readFile(shot).substr(1, 3), "PNG");
}

// --frame-times is how the benchmarks read a windowed run's frames: the wall clock at the end of the first frame,
// then a line per frame run, wall time, work and CPU time in milliseconds (work, inside the frame's wall time),
// and an unwritable file is said, not lost silently.
TEST(Executable, FrameTimesHoldALinePerFrame) {
    testing_support::TempDir dir;
    const auto times = dir / "frames.txt";
    const std::string common = "--headless --skip-intro --frames 37 --data-dir '" + dir.str() + "' --frame-times ";
    const auto wallClockMs = [] {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
    };
    const long long startedMs = wallClockMs();
    const GameRun run = runGame(common + "'" + times.string() + "'");
    const long long endedMs = wallClockMs();
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::ifstream in(times);
    std::string line;
    // The first frame's wall clock, for measuring start-up from outside: during the run.
    ASSERT_TRUE(std::getline(in, line));
    long long firstFrameMs = 0;
    ASSERT_EQ(std::sscanf(line.c_str(), "# first frame at %lld", &firstFrameMs), 1) << line;
    EXPECT_LE(startedMs, firstFrameMs);
    EXPECT_LE(firstFrameMs, endedMs);
    int lines = 0;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        double wallMs = -1, workMs = -1, cpuMs = -1;
        std::string extra;
        EXPECT_TRUE(fields >> wallMs >> workMs >> cpuMs && !(fields >> extra)) << line;
        EXPECT_GE(workMs, 0) << line;
        EXPECT_LE(workMs, wallMs) << line;
        EXPECT_GE(cpuMs, 0) << line;
        ++lines;
    }
    EXPECT_EQ(lines, 37);

    const std::string unwritable = (dir / "no-such-folder" / "frames.txt").string();
    const GameRun failed = runGame(common + "'" + unwritable + "'");
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_NE(failed.output.find("could not write the frame times " + unwritable), std::string::npos) << failed.output;
}

// The rate button opens a store page, and no desktop store lists the game: in a window, as headless, the menu
// shows no rate button, and a tap where it would sit hands nothing to the desktop. A stand-in for the desktop's
// link handler notes every link it is given.
TEST(Executable, NeitherAWindowNorAHeadlessRunOffersTheRateButton) {
    testing_support::TempDir dir;
    const std::string handlers = (dir / "bin").string(), opened = (dir / "opened").string();
    std::filesystem::create_directories(handlers);
    std::ofstream(handlers + "/xdg-open") << "#!/bin/sh\necho \"$1\" >> '" << opened << "'\n";
    std::filesystem::permissions(handlers + "/xdg-open", std::filesystem::perms::owner_all);
    const std::string script = (dir / "rate.txt").string(), dump = (dir / "menu.json").string();
    // The HUD's menu button, then where the rate button would sit.
    std::ofstream(script) << "1 down 495 915\n1.05 up 495 915\n1.5 down 270 190\n1.55 up 270 190\n";
    const bool virtualDisplay = std::system("command -v xvfb-run >/dev/null 2>&1") == 0;
    const struct {
        const char* name;
        std::string options, prefix;
        bool runs;
    } table[] = {
        {"headless", "--headless", "", true},
        {"in a window", "", "SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 720x1280x24' ",
         virtualDisplay},
    };
    for (const auto& c : table) {
        if (!c.runs) continue;
        const std::string data = (dir / c.name).string();
        const GameRun run = runGame(c.options + " --skip-intro --seconds 2 --verbose --window 540x960 --data-dir '" +
                                        data + "' --script '" + script + "' --dump '" + dump + "'",
                                    "PATH='" + handlers + "':\"$PATH\" " + c.prefix);
        ASSERT_EQ(run.exitCode, 0) << c.name << ": " << run.output;
        const std::string json = readFile(dump);
        const auto rate = json.find("\"path\": \"InGameMenu/RateButt\"");
        ASSERT_NE(rate, std::string::npos) << c.name << ": the menu is open";
        EXPECT_NE(json.substr(rate, json.find('}', rate) - rate).find("\"active\": false"), std::string::npos)
            << c.name;
        EXPECT_EQ(run.output.find("market://"), std::string::npos) << c.name << ": " << run.output;
        // The handler would run detached from the game: give it time to show up.
        for (int i = 0; i < 50 && !std::filesystem::exists(opened); ++i) usleep(10000);
        EXPECT_FALSE(std::filesystem::exists(opened)) << c.name << " handed " << readFile(opened) << " to the desktop";
        std::filesystem::remove(opened);
    }
}

}  // namespace

namespace {

// Twenty drags half a minute apart, each aimed a little differently. A second before each, a player
// taps where the one button of a dialog sits (a hint and a final score dialog sit at different heights),
// which does nothing when no dialog is showing.
std::string twentyShotScript() {
    std::string script;
    for (int i = 0; i < 20; ++i) {
        const double t = 2.0 + 30.0 * i;
        for (const int y : {333, 295}) {
            script += std::to_string(t - 1.5 + (y == 295 ? 0.5 : 0)) + " down 270 " + std::to_string(y) + "\n";
            script += std::to_string(t - 1.4 + (y == 295 ? 0.5 : 0)) + " up 270 " + std::to_string(y) + "\n";
        }
        const int dx = (i * 37) % 121 - 60;
        script += std::to_string(t) + " down 270 400\n";
        script += std::to_string(t + 0.1) + " move " + std::to_string(270 + dx / 2) + " 340\n";
        script += std::to_string(t + 0.2) + " move " + std::to_string(270 + dx) + " 280\n";
        script += std::to_string(t + 0.3) + " up " + std::to_string(270 + dx) + " 280\n";
    }
    return script;
}

std::string objectLine(const std::string& dump, const std::string& name) {
    const auto at = dump.find("\"name\": \"" + name + "\"");
    if (at == std::string::npos) return {};
    const auto begin = dump.rfind('{', at), end = dump.find('}', at);
    return dump.substr(begin, end - begin + 1);
}

TEST(Executable, AScriptedGameOfTwentyShotsIsTheSameEveryRun) {
    testing_support::TempDir dir;
    const std::string script = (dir / "shots.txt").string();
    std::ofstream(script) << twentyShotScript();
    std::string dumps[2];
    for (int run = 0; run < 2; ++run) {
        const std::string data = (dir / ("data" + std::to_string(run))).string();
        const std::string dump = (dir / ("dump" + std::to_string(run) + ".json")).string();
        const GameRun result = runGame("--headless --skip-intro --seed 7 --seconds 612 --data-dir '" + data + "' --script '" + script +
                                       "' --dump '" + dump + "'");
        ASSERT_EQ(result.exitCode, 0) << result.output;
        dumps[run] = readFile(dump);
    }
    EXPECT_EQ(dumps[0], dumps[1]) << "same seed, same script, same game";
    EXPECT_EQ(dumps[0].find("\"name\": \"shark\""), std::string::npos) << "no shark left between turns";
    EXPECT_NE(objectLine(dumps[0], "aimingShark"), "") << "waiting for the next shot";
    const std::string score = objectLine(dumps[0], "ScoreLabel");
    EXPECT_EQ(score.find("\"text\": \"0\""), std::string::npos) << score;
}

}  // namespace

namespace {

// The rafts of a dump, as "x,y life rotation-of-person" lines, sorted.
std::vector<std::string> raftsOf(const std::string& dump) {
    std::vector<std::string> rafts;
    size_t at = 0;
    // Life labels sit on the board canvas; match each to its raft by nearest position.
    struct Item {
        float x, y;
        std::string text;
    };
    std::vector<Item> labels, raftSpots, persons;
    auto number = [&](size_t from, const char* key, int index) {
        const size_t k = dump.find(key, from) + std::strlen(key) + 1;
        float a, b;
        std::sscanf(dump.c_str() + k, "[%f, %f]", &a, &b);
        return index == 0 ? a : b;
    };
    while ((at = dump.find("{\"path\": ", at)) != std::string::npos) {
        const size_t end = dump.find('}', at);
        const std::string line = dump.substr(at, end - at);
        const float x = number(at, "\"position\":", 0), y = number(at, "\"position\":", 1);
        if (line.find("\"name\": \"lifeLabel\"") != std::string::npos) {
            const size_t t = line.find("\"text\": \"") + 9;
            labels.push_back({x, y, line.substr(t, line.find('"', t) - t)});
        } else if (line.find("\"name\": \"chum\"") != std::string::npos) {
            raftSpots.push_back({x, y, {}});
        } else if (line.find("\"path\": \"chum/person\"") != std::string::npos) {
            const size_t r = line.find("\"rotation\": ") + 12;
            persons.push_back({x, y, line.substr(r, line.find_first_of(",}", r) - r)});
        }
        at = end;
    }
    for (size_t i = 0; i < raftSpots.size(); ++i) {
        std::string life = "?";
        for (const Item& l : labels)
            if (std::abs(l.x - raftSpots[i].x - 0.3f) < 0.2f && std::abs(l.y - raftSpots[i].y) < 0.4f) life = l.text;
        char buf[96];
        std::snprintf(buf, sizeof buf, "%.0f,%.0f life %s pose %s", raftSpots[i].x, raftSpots[i].y, life.c_str(),
                      i < persons.size() ? persons[i].text.c_str() : "?");
        rafts.push_back(buf);
    }
    std::sort(rafts.begin(), rafts.end());
    return rafts;
}

const char* kShotUp = "1.0 down 270 400\n1.1 move 270 350\n1.2 move 265 300\n1.3 up 265 300\n";

TEST(Executable, AKillMidShotResumesTheBoardBeforeTheShotAndFiresItAgain) {
    testing_support::TempDir dir;
    const std::string data = (dir / "data").string();
    std::filesystem::copy(std::filesystem::path(SHARKPACK_SOURCE_DIR) / "bench/scenarios/mid", data);
    const std::string before = (dir / "before.json").string(), after = (dir / "after.json").string();
    const std::string shot = (dir / "shot.txt").string(), killed = (dir / "kill.txt").string();
    std::ofstream(shot) << kShotUp;
    std::ofstream(killed) << kShotUp << "2.5 kill\n";

    // What the board looks like just before the shot, in a copy of the same install.
    const std::string peek = (dir / "peek").string();
    std::filesystem::copy(data, peek);
    ASSERT_EQ(runGame("--headless --skip-intro --seed 3 --seconds 0.95 --data-dir '" + peek + "' --dump '" + before + "'").exitCode,
              0);

    const GameRun kill = runGame("--headless --skip-intro --seed 3 --seconds 30 --data-dir '" + data + "' --script '" + killed + "'");
    ASSERT_EQ(kill.exitCode, 128 + 9) << kill.output;
    const GameRun resume = runGame("--headless --skip-intro --seed 4 --seconds 0.7 --data-dir '" + data + "' --dump '" + after + "'");
    ASSERT_EQ(resume.exitCode, 0) << resume.output;

    const std::string a = readFile(before), b = readFile(after);
    EXPECT_EQ(raftsOf(a), raftsOf(b)) << "the board as it was before the shot";
    EXPECT_FALSE(raftsOf(b).empty());
    EXPECT_NE(objectLine(b, "ScoreLabel").find("\"text\": \"120\""), std::string::npos) << objectLine(b, "ScoreLabel");
    EXPECT_NE(b.find("CONTINUING YOUR LAST TURN"), std::string::npos);
    EXPECT_NE(b.find("\"name\": \"shark\""), std::string::npos) << "the same shot fires again at once";
    EXPECT_EQ(objectLine(b, "aimingShark"), "") << "no aiming: the turn is being replayed";
}

TEST(Executable, KillsAtAnyMomentLeaveASaveThatLoads) {
    testing_support::TempDir dir;
    const std::string data = (dir / "data").string();
    std::filesystem::copy(std::filesystem::path(SHARKPACK_SOURCE_DIR) / "bench/scenarios/early", data);
    std::string shots;
    for (int i = 0; i < 12; ++i) {
        const double t = 1.0 + 4.0 * i;
        shots += std::to_string(t) + " down 270 400\n" + std::to_string(t + 0.2) + " move " +
                 std::to_string(200 + 13 * i) + " 330\n" + std::to_string(t + 0.3) + " up 240 330\n";
    }
    for (int run = 0; run < 12; ++run) {
        const double killAt = 0.35 + 1.7 * run + 0.013 * run * run;  // spread over frames, launches and waits
        const std::string script = (dir / ("kill" + std::to_string(run) + ".txt")).string();
        std::string lines;
        std::istringstream in(shots);
        for (std::string line; std::getline(in, line);)
            if (std::stod(line) < killAt) lines += line + "\n";
        std::ofstream(script) << lines << killAt << " kill\n";
        const GameRun killed = runGame("--headless --skip-intro --seed " + std::to_string(run) + " --seconds 60 --data-dir '" + data +
                                       "' --script '" + script + "'");
        ASSERT_EQ(killed.exitCode, 128 + 9) << "run " << run << ": " << killed.output;
        const GameRun next = runGame("--headless --skip-intro --seconds 0.5 --data-dir '" + data + "'");
        ASSERT_EQ(next.exitCode, 0) << "run " << run << ": " << next.output;
    }
}

// In a window the frames run at the display's pace and the data folder's writer works beside them, with writes
// of a turn's end queued behind the one under way: killed inside one of them, the run leaves the save and its
// previous generation whole, and the next run plays on from them.
TEST(Executable, AWindowedRunKilledInItsWriterLeavesWholeFilesThatLoad) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    testing_support::TempDir dir;
    const std::string data = (dir / "data").string();
    std::filesystem::copy(std::filesystem::path(SHARKPACK_SOURCE_DIR) / "bench/scenarios/early", data);
    for (const std::string hook : {"mid-temp:2", "after-temp:4"}) {
        SCOPED_TRACE(hook);
        const GameRun killed = runGame("--skip-intro --autoplay --seed 3 --seconds 60 --data-dir '" + data + "'",
                                       "SHARKPACK_TEST_KILL_IN_SAVE=" + hook +
                                           " SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s "
                                           "'-screen 0 720x1280x24' ");
        EXPECT_NE(killed.exitCode, 0) << "killed in its writer: " << killed.output;
        for (const char* name : {"gameData.gd", "gameData.gd.prev"}) {
            ASSERT_TRUE(std::filesystem::exists(std::filesystem::path(data) / name)) << name;
            EXPECT_TRUE(testing_support::readSave(std::filesystem::path(data) / name)) << name << " is whole";
        }
        const GameRun next = runGame("--headless --skip-intro --autoplay --seconds 20 --data-dir '" + data + "'");
        ASSERT_EQ(next.exitCode, 0) << next.output;
    }
}

}  // namespace

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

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
    const GameRun run = runGame("--headless --seconds 2 --data-dir '" + dir.str() + "' --screenshot '" + shot.string() +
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
        const GameRun result = runGame("--headless --seed 7 --seconds 612 --data-dir '" + data + "' --script '" + script +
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

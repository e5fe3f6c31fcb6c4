#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/Replay.h"
#include "host/Component.h"
#include "support/HostFixture.h"
#include "support/TempDir.h"

namespace {

using Kind = host::InputEvent::Kind;

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the game binary headless with `args`; the exit code.
int runGame(const std::string& args) {
    const std::string command = "'" SHARKPACK_BINARY "' --headless " + args + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Records a run from a data folder that already holds a game in progress, replays it, and compares the scene
// dumps at the end byte for byte. A replay that missed one input, one frame's delta, the seed, the screen or
// the starting save file would end elsewhere.
TEST(Replay, ARecordedRunReplaysToTheIdenticalEndState) {
    const struct {
        const char* name;
        std::string script;  // empty: no script
        std::string args;
    } table[] = {
        {"script", "0.8 down 270 480\n0.9 move 250 400\n1.0 up 250 400\n2 focus-lost\n2.5 focus-gained\n"
                   "3 pause\n3.2 resume\n4.2 down 270 480\n4.3 move 330 420\n4.4 up 330 420\n6 back\n",
         "--seconds 8 --frame-step 0.0125"},
        {"monkey", "", "--seconds 20 --monkey 11 --events 150 --seed 4"},
        // The built-in player aims with noise of its own, never drawing from the game's numbers.
        {"autoplay", "", "--seconds 40 --autoplay --skip-intro --seed 4"},
    };
    for (const auto& c : table) {
        testing_support::TempDir dir;
        const std::string data = (dir / "data").string(), script = (dir / "script.txt").string();
        // A first run leaves a game in progress (a shot fired, saved on the way out) to start the recording from.
        std::ofstream(script) << "0.8 down 270 480\n0.9 move 200 400\n1.0 up 200 400\n";
        ASSERT_EQ(runGame("--seconds 3 --skip-intro --seed 2 --data-dir '" + data + "' --script '" + script + "'"), 0);
        ASSERT_FALSE(readFile(std::filesystem::path(data) / "gameData.gd").empty());

        std::ofstream(script, std::ios::trunc) << c.script;
        const std::string replay = (dir / "run.replay").string();
        const std::string recorded = (dir / "recorded.json").string(), replayed = (dir / "replayed.json").string();
        ASSERT_EQ(runGame(c.args + " --data-dir '" + data + "' --record '" + replay + "' --dump '" + recorded + "'" +
                          (c.script.empty() ? "" : " --script '" + script + "'")),
                  0)
            << c.name;
        const std::string saveAfterRecording = readFile(std::filesystem::path(data) / "gameData.gd");
        ASSERT_EQ(runGame("--replay '" + replay + "' --dump '" + replayed + "'"), 0) << c.name;
        const std::string expected = readFile(recorded);
        ASSERT_FALSE(expected.empty()) << c.name;
        EXPECT_TRUE(expected == readFile(replayed)) << c.name << ": the replay ended in another state";
        EXPECT_EQ(readFile(std::filesystem::path(data) / "gameData.gd"), saveAfterRecording)
            << c.name << ": the replay kept off the recorded run's save file";
    }
}

// A replay file as the recorder writes it, with the header lines given.
std::string replayText(const std::string& header) {
    return header + "seed 1\nscreen 540 960 0x1.4p+7\nlanguage en\nskip-intro 0\ninput\nframe 0x1p-6\nend\n";
}

TEST(Replay, FilesOfAnotherVersionOrFormatAreRefusedByName) {
    const std::string current = "sharkpack-replay 1\ngame " SHARKPACK_VERSION "\n";
    const struct {
        std::string text;
        std::string mention;
    } table[] = {
        {replayText("sharkpack-replay 1\ngame 0.0.1\n"), "old.replay: a replay of sharkpack 0.0.1 in replay format 1; "
                                                        "this is sharkpack " SHARKPACK_VERSION},
        {replayText("sharkpack-replay 2\ngame " SHARKPACK_VERSION "\n"),
         "old.replay: a replay of sharkpack " SHARKPACK_VERSION " in replay format 2"},
        {replayText("sharkpack-replay 1\n"), "old.replay: a replay of sharkpack (unknown)"},
        {"0.5 down 10 10\n", "old.replay: not a sharkpack replay"},
        {current + "file 100 gameData.gd\nshort\ninput\n", "gameData.gd is cut short"},
        {current + "file 18446744073709551615 gameData.gd\nshort\ninput\n", "gameData.gd is cut short"},
        {current + "file 1 ../outside\nx\ninput\n", "file ../outside would land outside the data folder"},
        {current + "file 1 save/../../outside\nx\ninput\n", "would land outside the data folder"},
        {current + "file 1 /tmp/outside\nx\ninput\n", "file /tmp/outside would land outside the data folder"},
        {current + "input\nframe 0x1p-6\nwiggle 3\n", "old.replay:5: bad input 'wiggle 3'"},
        {current + "input\ndown 0 1\n", "bad input 'down 0 1'"},
        {current + "input\nframe -1\n", "bad frame 'frame -1'"},
    };
    for (const auto& c : table) {
        const app::ReplayLoad load = app::parseReplay(c.text, "old.replay");
        EXPECT_NE(load.error.find(c.mention), std::string::npos) << load.error;
    }
    EXPECT_EQ(app::parseReplay(replayText(current), "ok.replay").error, "");
}

// Presses back from inside a frame, as game code might: the game does it again when replayed.
struct BackFromInsideAFrame : host::Behaviour {
    void Update() override { host().input().pressBack(); }
};

class ReplayRecorderTest : public testing_support::HostTest {};

TEST_F(ReplayRecorderTest, EveryCallFromOutsideTheGameComesBackExactlyAndInOrder) {
    testing_support::TempDir dir;
    const std::string path = (dir / "calls.replay").string();
    load([](host::Scene& s) { s.create("presser").add<BackFromInsideAFrame>(); });
    const host::InputEvent calls[] = {
        {Kind::PointerDown, 0, {0.1f, 959.9f}, 0},  {Kind::PointerMove, 0, {1e-7f, 3.0f}, 0},
        {Kind::PointerUp, 0, {-5, 1e6f}, 0},         {Kind::PointerCancel, 3, {}, 0},
        {Kind::Back, 0, {}, 0},                      {Kind::KeyDown, static_cast<int>(host::Key::Shift), {}, 0},
        {Kind::KeyUp, static_cast<int>(host::Key::PadStart), {}, 0},
        {Kind::AxisMoved, static_cast<int>(host::Axis::LeftY), {}, -0.333f},
        {Kind::Focus, 0, {}, 0},                     {Kind::Pause, 0, {}, 1},
        {Kind::Screen, 1024, {768, 96.5f}, 0},       {Kind::Quit, 0, {}, 0},
    };
    const float deltas[] = {1.0f / 60, 0.0123456f, 0.25f};
    {
        app::ReplayStart start;
        start.seed = 18446744073709551615ull;
        start.screen = {720, 1280, 320.5f};
        start.language = "zh-Hant";
        start.skipIntro = true;
        start.dataFiles = {{"gameData.gd", "line one\ninput\nframe 1\n\n"}, {"sub/x.json", ""}};
        app::ReplayRecorder recorder(path, start, *host);
        host->input().setListener(&recorder);
        recorder.frame(deltas[0]);
        frames(1);
        for (const host::InputEvent& call : calls) app::apply(*host, call);
        recorder.frame(deltas[1]);
        frames(1);
        recorder.frame(deltas[2]);
        host->input().setListener(nullptr);
    }
    const app::ReplayLoad load = app::loadReplay(path);
    ASSERT_EQ(load.error, "");
    const app::ReplayStart& start = load.replay.start;
    EXPECT_EQ(start.seed, 18446744073709551615ull);
    EXPECT_EQ(start.screen.width, 720);
    EXPECT_EQ(start.screen.dpi, 320.5f);
    EXPECT_EQ(start.language, "zh-Hant");
    EXPECT_TRUE(start.skipIntro);
    EXPECT_EQ(start.dataFiles, (app::DataFiles{{"gameData.gd", "line one\ninput\nframe 1\n\n"}, {"sub/x.json", ""}}));

    const auto& steps = load.replay.steps;
    ASSERT_EQ(steps.size(), std::size(calls) + std::size(deltas)) << "the presses inside frames stay out";
    EXPECT_TRUE(steps.front().isFrame);
    EXPECT_EQ(steps.front().delta, deltas[0]);
    for (size_t i = 0; i < std::size(calls); ++i) {
        const host::InputEvent& got = steps[i + 1].event;
        ASSERT_FALSE(steps[i + 1].isFrame) << i;
        EXPECT_EQ(got.kind, calls[i].kind) << i;
        EXPECT_EQ(got.id, calls[i].id) << i;
        EXPECT_EQ(got.position, calls[i].position) << i;
        EXPECT_EQ(got.value, calls[i].value) << i;
    }
    EXPECT_EQ(steps[std::size(calls) + 1].delta, deltas[1]);
    EXPECT_EQ(steps.back().delta, deltas[2]);
}

TEST(Replay, DataFilesComeBackAsTheyWere) {
    testing_support::TempDir dir;
    const app::DataFiles files = {{"a.gd", std::string("\0\x01\xff", 3)}, {"deep/er/b.txt", "b"}};
    ASSERT_TRUE(app::writeDataFiles((dir / "data").string(), files));
    EXPECT_EQ(app::readDataFiles((dir / "data").string()), files);
    EXPECT_TRUE(app::readDataFiles((dir / "missing").string()).empty());
}

}  // namespace

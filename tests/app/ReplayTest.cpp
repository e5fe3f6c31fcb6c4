/*
 * Tests replays from both ends: whole runs of the game binary that are recorded and played back,
 * and the recorder and parser called directly. A replay carries the start of a run (seed, screen,
 * language, data files) followed by steps that are either a frame with its delta or an input
 * event, and playing those back must reach the same scene dump. The rest checks the edges: which
 * files of the data folder are taken and how large they may be, which texts the parser refuses and
 * in what words, and that a replay leaves the player's own folder alone.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Replay.h"
#include "host/Component.h"
#include "persistence/SaveCodec.h"
#include "support/GameProcess.h"
#include "support/HostFixture.h"
#include "support/TempDir.h"

namespace {

using Kind = host::InputEvent::Kind;

// Gives an empty string for a file that cannot be opened as well as for an empty one, so two
// missing files would compare equal; the dump comparison therefore first asserts that its text is
// not empty.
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
    // The wait status has to be unpacked: a normal exit gives its code and a death by signal gives
    // 128 plus the signal, so a crash never reads as 0.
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
        // Without this save the recording would begin from no game at all, and putting the
        // starting file back would go untested.
        ASSERT_FALSE(readFile(std::filesystem::path(data) / "gameData.gd").empty());

        std::ofstream(script, std::ios::trunc) << c.script;
        const std::string replay = (dir / "run.replay").string();
        const std::string recorded = (dir / "recorded.json").string(), replayed = (dir / "replayed.json").string();
        ASSERT_EQ(runGame(c.args + " --data-dir '" + data + "' --record '" + replay + "' --dump '" + recorded + "'" +
                          (c.script.empty() ? "" : " --script '" + script + "'")),
                  0)
            << c.name;
        // Taken after the recording and before the replay, so that a write by the replay to this
        // folder shows up as a difference.
        const std::string saveAfterRecording = readFile(std::filesystem::path(data) / "gameData.gd");
        // No seed, script or data folder is passed: all of them must come out of the replay file.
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
    // The hexadecimal floats are exact: 0x1.4p+7 is 1.25 * 128 = 160 dots per inch and 0x1p-6 is
    // 1/64 of a second.
    return header + "seed 1\nscreen 540 960 0x1.4p+7\nlanguage en\nskip-intro 0\ninput\nframe 0x1p-6\nend\n";
}

TEST(Replay, FilesOfAnotherVersionOrFormatAreRefusedByName) {
    const std::string current = "sharkpack-replay 1\ngame " SHARKPACK_VERSION "\n";
    // Each row gives a text and a part of the message it must cause. The file rows declare a byte
    // count before the content: 100 is more than the 12 bytes left after that line, and
    // 18446744073709551615 is the largest 64-bit value, which would wrap round if added to an
    // offset. In the wiggle row the two header lines, input and one frame come first, which makes
    // the bad line number 5.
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
        {current + "file 18446744073709551615 gameData.gd\nshort\ninput\n", "has a size '18446744073709551615'"},
        {current + "file 1 ../outside\nx\ninput\n", "file '../outside' is not one a replay records"},
        {current + "file 1 save/../../outside\nx\ninput\n", "is not one a replay records"},
        {current + "file 1 /tmp/outside\nx\ninput\n", "file '/tmp/outside' is not one a replay records"},
        {current + "input\nframe 0x1p-6\nwiggle 3\n", "old.replay:5: bad input 'wiggle 3'"},
        {current + "input\ndown 0 1\n", "bad input 'down 0 1'"},
        {current + "input\nframe -1\n", "bad frame 'frame -1'"},
    };
    for (const auto& c : table) {
        const app::ReplayLoad load = app::parseReplay(c.text, "old.replay");
        EXPECT_NE(load.error.find(c.mention), std::string::npos) << load.error;
    }
    // The same body under the right header parses, so the first rows fail for their header alone.
    EXPECT_EQ(app::parseReplay(replayText(current), "ok.replay").error, "");
}

// A replay comes from anyone; what no recorded run can hold is refused as the script and command-line
// readers refuse it, and the offending line is quoted cut short.
TEST(Replay, ValuesNoRecordedRunHoldsAreRefusedWithTheLine) {
    const std::string header = "sharkpack-replay 1\ngame " SHARKPACK_VERSION "\n";
    // Ends with the input line, so what a row appends is read as a step; rows built on header
    // alone put their bad line before it.
    const std::string input = header + "seed 1\nscreen 540 960 0x1.4p+7\ninput\n";
    // Far longer than the parser will quote. The cut comes after 80 characters: "down 0 " and
    // "wiggle " are 7 each, so 73 sevens follow before the ellipsis.
    const std::string longWord(100 * 1024, '7');
    // Several rows sit just past a limit: 0x1p+128 is beyond the largest float,
    // 18446744073709551616 is one more than 64 bits hold, and 240 by 960 is 4 to 1 where 3 to 1 is
    // the most. Screens are held to limits in the input part as well as in the header, and nan is
    // refused in both.
    const struct {
        std::string text;
        std::string mention;
    } table[] = {
        {input + "down 0 nan 5\n", "bad input 'down 0 nan 5'"},
        {input + "move 0 1 inf\n", "bad input 'move 0 1 inf'"},
        {input + "up 0 -inf 1\n", "bad input"},
        {input + "down 0 1e39 1\n", "bad input"},
        {input + "down 99999999999 1 1\n", "bad input"},
        {input + "axis left-x nan\n", "bad input 'axis left-x nan'"},
        {input + "axis left-y -0x1p+128\n", "bad input"},
        {input + "frame inf\n", "bad frame 'frame inf'"},
        {input + "frame nan\n", "bad frame"},
        {input + "frame 2\n", "bad frame 'frame 2'"},
        {input + "screen 1 1 0x1.4p+7\n", "bad input 'screen 1 1 0x1.4p+7'"},
        {input + "screen 16384 16384 0x1.4p+7\n", "bad input"},
        {input + "screen 540 0x1.ep+9 0x1.f4p+19\n", "bad input"},  // a million dots per inch
        {input + "screen 540 960.5 160\n", "bad input"},
        {header + "seed -1\ninput\n", "bad seed '-1'"},
        {header + "seed 18446744073709551616\ninput\n", "bad seed '18446744073709551616'"},
        {header + "seed 0x10\ninput\n", "bad seed"},
        {header + "screen 1 1 160\ninput\n", "screen 'screen 1 1 160': each side must be 240 to 8192 pixels"},
        {header + "screen 16384 1 160\ninput\n", "each side must be"},
        {header + "screen 540 960 1e6\ninput\n", "the density must be 30 to 1000"},
        {header + "screen 540 960 nan\ninput\n", "bad screen"},
        {header + "screen 240 960 160\ninput\n", "the longer side must be at most 3 times the shorter"},
        {header + "file " + std::to_string(sharkpack::kSaveMaxFileBytes + 1) + " gameData.gd\n",
         "file gameData.gd has a size '" + std::to_string(sharkpack::kSaveMaxFileBytes + 1) + "', not 0 to " +
             std::to_string(sharkpack::kSaveMaxFileBytes) + " bytes"},
        {header + "file -1 gameData.gd\n", "has a size '-1'"},
        {header + "file 1 gameData.gd\nx\nfile 1 gameData.gd\ny\ninput\n", "file gameData.gd is there twice"},
        {header + "file 1 notes.txt\nx\ninput\n", "file 'notes.txt' is not one a replay records"},
        {input + "down 0 " + longWord + "x 1\n", "bad input 'down 0 " + longWord.substr(0, 73) + "…'"},
        {header + "wiggle " + longWord + "\n", "unknown line 'wiggle " + longWord.substr(0, 73) + "…'"},
    };
    for (const auto& c : table) {
        const app::ReplayLoad load = app::parseReplay(c.text, "r.replay");
        EXPECT_NE(load.error.find(c.mention), std::string::npos) << c.text.substr(0, 200) << "\n" << load.error;
        EXPECT_LT(load.error.size(), 300u);
    }
}

TEST(Replay, AFolderIsNoReplay) {
    testing_support::TempDir dir;
    EXPECT_EQ(app::loadReplay(dir.str()).error, "cannot read the replay " + dir.str() + ": it is a folder");
}

// Presses back from inside a frame, as game code might: the game does it again when replayed.
struct BackFromInsideAFrame : host::Behaviour {
    // Runs in every frame the test plays, so a recorder that noted calls made during a frame would
    // end up with extra Back steps.
    void Update() override { host().input().pressBack(); }
};

class ReplayRecorderTest : public testing_support::HostTest {};

TEST_F(ReplayRecorderTest, EveryCallFromOutsideTheGameComesBackExactlyAndInOrder) {
    testing_support::TempDir dir;
    const std::string path = (dir / "calls.replay").string();
    load([](host::Scene& s) { s.create("presser").add<BackFromInsideAFrame>(); });
    // Numbers such as 0.1f, 1e-7f and -0.333f have no short exact decimal form, so they come back
    // equal only if the file keeps enough digits. The Screen entry packs its three numbers into
    // the id and the position.
    const host::InputEvent calls[] = {
        {Kind::PointerDown, 0, {0.1f, 959.9f}, 0},  {Kind::PointerMove, 0, {1e-7f, 3.0f}, 0},
        {Kind::PointerUp, 0, {-5, 1e6f}, 0},         {Kind::PointerCancel, 3, {}, 0},
        {Kind::Back, 0, {}, 0},                      {Kind::KeyDown, static_cast<int>(host::Key::Shift), {}, 0},
        {Kind::KeyUp, static_cast<int>(host::Key::PadStart), {}, 0},
        {Kind::KeyDown, static_cast<int>(host::Key::Escape), {}, 0},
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
        // The content holds lines that look like replay syntax, input and frame 1, and ends in a
        // blank line; it survives only if the reader goes by the size of the file and does not
        // look for the next keyword. The empty file must come back too, not vanish.
        start.dataFiles = {{"gameData.gd", "line one\ninput\nframe 1\n\n"}, {"gameService.json", ""}};
        app::ReplayRecorder recorder(path, start, *host);
        host->input().setListener(&recorder);
        // The frame is noted before it runs, with the listener already set, so the Back press made
        // inside it happens while the recorder is listening and must still be left out.
        recorder.frame(deltas[0]);
        frames(1);
        for (const host::InputEvent& call : calls) app::apply(*host, call);
        recorder.frame(deltas[1]);
        frames(1);
        recorder.frame(deltas[2]);
        // The recorder was handed over as a plain pointer, so it has to be cleared before the
        // recorder goes out of scope.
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
    EXPECT_EQ(start.dataFiles,
              (app::DataFiles{{"gameData.gd", "line one\ninput\nframe 1\n\n"}, {"gameService.json", ""}}));

    // 13 calls and 3 frames make 16 steps: index 0 is the first frame, 1 to 13 the calls, 14 and
    // 15 the last two frames.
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

// What a replay records of the data folder: the save, the service file, the current logs.
const std::vector<std::string> kRecordedNames = {"gameData.gd", "gameData.gd.prev", "gameService.json",
                                                 "analytics-events.jsonl", "analytics-hits.jsonl"};

// A file of `size` bytes that takes no room on disk, so that a test of an oversized file stays cheap.
void makeSparse(const std::filesystem::path& path, std::uintmax_t size) {
    // The temporary stream is closed at the end of this statement, so the resize works on a
    // finished file; the bytes it adds read as zero and, where the file system supports holes, use
    // no blocks.
    std::ofstream(path).put('x');
    std::filesystem::resize_file(path, size);
}

TEST(Replay, OnlyTheFilesARunUsesAreRecordedAndTheyComeBackAsTheyWere) {
    testing_support::TempDir dir;
    const std::filesystem::path data = dir / "data";
    std::filesystem::create_directories(data / "folder");
    std::vector<std::string> names;
    app::DataFiles files;
    for (const app::RecordedFile& file : app::recordedFiles()) {
        names.emplace_back(file.name);
        files.emplace_back(file.name, std::string(file.maxBytes, '\xff'));  // each as big as it may be
    }
    ASSERT_EQ(names, kRecordedNames);
    // The explicit length 4 is needed: built from the literal alone, the string would stop at the
    // leading zero byte and be empty.
    files.front().second = std::string("\0\x01\xff\n", 4);
    ASSERT_TRUE(app::writeDataFiles(data.string(), files));
    // What a replay needs nothing of: the older halves of rotated logs (however big), other files, folders.
    makeSparse(data / "analytics-events.jsonl.1", std::uintmax_t{2} << 30);
    std::ofstream(data / "notes.txt") << "mine";
    std::ofstream(data / "folder" / "gameData.gd") << "not the save";
    EXPECT_EQ(app::recordDataFiles(data.string()), files);
    EXPECT_TRUE(app::recordDataFiles((dir / "missing").string()).empty());
}

TEST(Replay, ARecordedFileThatIsTooBigOrNoFileIsRefusedByName) {
    for (const app::RecordedFile& file : app::recordedFiles()) {
        testing_support::TempDir dir;
        const std::filesystem::path path = dir / std::string(file.name);
        // The rows hold functions because each builds its case at the same path, after the loop
        // has cleared the previous one. The link points at nothing, and must still be refused, not
        // passed over as a missing file.
        const struct {
            const char* what;
            std::function<void()> make;
            const char* mention;
        } table[] = {
            {"one byte too many", [&] { makeSparse(path, file.maxBytes + 1); }, "more than the"},
            {"2 GB", [&] { makeSparse(path, std::uintmax_t{2} << 30); }, "holds 2147483648 bytes"},
            {"a folder", [&] { std::filesystem::create_directory(path); }, "not a regular file"},
            {"a link", [&] { std::filesystem::create_symlink(dir / "elsewhere", path); }, "not a regular file"},
        };
        for (const auto& c : table) {
            std::filesystem::remove_all(path);
            c.make();
            try {
                app::recordDataFiles(dir.str());
                ADD_FAILURE() << file.name << ", " << c.what << ": recorded";
            } catch (const std::runtime_error& e) {
                // Filesystem errors are runtime_errors too, so the type alone proves little; the
                // message has to name the path and the reason.
                EXPECT_NE(std::string(e.what()).find(path.string() + " for the replay"), std::string::npos) << e.what();
                EXPECT_NE(std::string(e.what()).find(c.mention), std::string::npos) << e.what();
            }
        }
    }
}

// Every file under `folder` with its bytes, by path.
std::map<std::string, std::string> folderContents(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    // Keys are sorted paths, so two snapshots compare equal whatever order the directory is walked
    // in; folders get a marker, so one that appears or vanishes is also seen.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        files[entry.path().string()] = entry.is_regular_file() ? readFile(entry.path()) : "(not a file)";
    return files;
}

// The player's data folder holds a game in progress, the service file and the logs; the replay was recorded
// from another folder, with another save, which it writes wherever it plays.
TEST(Replay, AReplayLeavesThePlayersFolderByteForByte) {
    testing_support::TempDir dir;
    const std::string player = (dir / "player").string(), other = (dir / "other").string();
    const std::string replay = (dir / "run.replay").string();
    ASSERT_EQ(runGame("--seconds 20 --autoplay --skip-intro --seed 2 --data-dir '" + player + "'"), 0);
    ASSERT_EQ(runGame("--seconds 20 --autoplay --skip-intro --seed 7 --data-dir '" + other + "'"), 0);
    ASSERT_EQ(runGame("--seconds 5 --autoplay --skip-intro --seed 8 --data-dir '" + other + "' --record '" + replay + "'"),
              0);
    // Were the two saves the same, a replay that overwrote the player's save with its own could
    // leave no trace in the bytes, and the test would prove nothing.
    ASSERT_NE(readFile(std::filesystem::path(player) / "gameData.gd"),
              readFile(std::filesystem::path(other) / "gameData.gd"));
    const auto before = folderContents(player);
    ASSERT_GE(before.size(), 2u) << "a save and a service file";

    // Two ways of pointing a replay at the player's folder: the option is refused with exit code
    // 2, while with the environment variable the replay runs and must not touch the folder. The
    // empty mention is found in any text, so that row checks no message.
    const struct {
        std::vector<std::string> args;
        std::vector<std::string> env;
        int exitCode;
        const char* mention;
    } table[] = {
        {{"--headless", "--replay", replay, "--data-dir", player}, {}, 2, "--data-dir cannot go with --replay"},
        {{"--headless", "--replay", replay}, {"SHARKPACK_DATA_DIR=" + player}, 0, ""},
    };
    for (const auto& c : table) {
        const testing_support::GameProcess run = testing_support::runSharkpack(c.args, c.env);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        EXPECT_NE(run.err.find(c.mention), std::string::npos) << run.err;
        EXPECT_EQ(folderContents(player), before) << c.args.back() << ": the player's folder changed";
    }
}

// A data folder that a run leaves with a huge rotated log records fine; a current file past what a replay
// records is refused before anything is written.
TEST(Replay, RecordingTakesOnlyBoundedFilesAndRefusesAnOversizedOne) {
    testing_support::TempDir dir;
    const std::filesystem::path data = dir / "data", replay = dir / "run.replay";
    std::filesystem::create_directories(data);
    makeSparse(data / "analytics-events.jsonl.1", std::uintmax_t{2} << 30);
    // Both runs use this one command; the oversized log is put in place between them, so the
    // refusal comes from that file.
    const std::vector<std::string> record = {"--headless", "--frames", "5", "--data-dir", data.string(),
                                             "--record", replay.string()};
    const testing_support::GameProcess recorded = testing_support::runSharkpack(record);
    ASSERT_EQ(recorded.exitCode, 0) << recorded.err;
    EXPECT_LT(std::filesystem::file_size(replay), 4096u) << "the rotated log stays out";

    // The first run's file has to go, or the last check would find it and not tell whether the
    // second run wrote one.
    std::filesystem::remove(replay);
    makeSparse(data / "analytics-hits.jsonl", std::uintmax_t{2} << 30);
    const testing_support::GameProcess refused = testing_support::runSharkpack(record);
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.err.find("cannot record " + (data / "analytics-hits.jsonl").string() + " for the replay"),
              std::string::npos)
        << refused.err;
    EXPECT_FALSE(std::filesystem::exists(replay));
}

}  // namespace

/*
 * Kills the game two hundred times over one data folder and checks after each kill that the save
 * is whole and its totals have not gone back. The cycle number picks the way of killing, the
 * fixture's random numbers pick the moment, and the totals read after one kill become the floor
 * for the next. The folder is not emptied between cycles, so each start has to cope with what the
 * last kill left. Some cycles also start the game once more, unkilled, and look for the stored
 * score in its scene dump.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "support/GameProcess.h"
#include "support/SavedRecord.h"

namespace {

using testing_support::RecordTotals;
using testing_support::runSharkpack;

// Signal 9 is SIGKILL, which a process cannot catch, so it gets no chance to save or tidy up; 128
// + 9 = 137.
constexpr int kKilled = 128 + 9;

// How a run is brought down. The scripted kill lands between frames at a chosen moment of play; the
// outside kill at any instant of the process, mid-frame or mid-write; the save hooks inside the write itself.
enum class Kill { ScriptedAutoplay, ScriptedMonkey, Outside, MidTemp, AfterTemp };

struct Cycle {
    Kill kill;
    std::vector<std::string> args;
    std::vector<std::string> env;
    std::optional<std::chrono::microseconds> after;
};

class KillSoakTest : public ::testing::Test {
protected:
    testing_support::TempDir dir;
    std::string data = (dir / "data").string();
    // The seed is fixed and every draw moves this one generator on, so adding or dropping a pick
    // shifts the values of all later cycles.
    std::mt19937 random{20251223};

    int pick(int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); }

    Cycle cycle(int n) {
        // Goes round the five enumerators in order, so 200 cycles give each way of killing 40
        // turns; a new enumerator needs the 5 changed.
        const Kill kill = static_cast<Kill>(n % 5);
        Cycle c{kill, {"--headless", "--seed", std::to_string(n), "--data-dir", data}, {}, std::nullopt};
        if (pick(0, 1)) c.args.push_back("--skip-intro");
        if (kill == Kill::ScriptedMonkey) {
            c.args.insert(c.args.end(), {"--monkey", std::to_string(n), "--events", "1000000", "--frame-step", "0.05"});
        } else {
            c.args.push_back("--autoplay");
        }
        switch (kill) {
        case Kill::ScriptedAutoplay:
        case Kill::ScriptedMonkey: {
            const std::string script = (dir / ("kill" + std::to_string(n))).string();
            // Draws in tenths: 3 gives 0.3 and 3000 gives 300, well below the 900 passed as
            // --seconds.
            std::ofstream(script) << pick(3, 3000) / 10.0 << " kill\n";
            c.args.insert(c.args.end(), {"--script", script});
            break;
        }
        case Kill::Outside: c.after = std::chrono::microseconds(pick(2000, 150000)); break;
        case Kill::MidTemp: c.env.push_back("SHARKPACK_TEST_KILL_IN_SAVE=mid-temp:" + std::to_string(pick(1, 8))); break;
        case Kill::AfterTemp: c.env.push_back("SHARKPACK_TEST_KILL_IN_SAVE=after-temp:" + std::to_string(pick(1, 8))); break;
        }
        c.args.insert(c.args.end(), {"--seconds", "900"});  // never reached: something kills every run first
        return c;
    }

    // Looks at the top level of the data folder only and throws if the folder does not exist, so
    // it is called after a save has been found there.
    long temporaryFiles() const {
        return std::ranges::count_if(std::filesystem::directory_iterator(data), [](const auto& entry) {
            return entry.path().filename().string().find(".tmp") != std::string::npos;
        });
    }
};

TEST_F(KillSoakTest, TwoHundredKillsNeverLoseTheRecordOrTheGame) {
    RecordTotals before;
    int kills = 0, resumesChecked = 0;
    for (int n = 0; n < 200; ++n) {
        const Cycle c = cycle(n);
        const auto run = runSharkpack(c.args, c.env, c.after);
        SCOPED_TRACE("cycle " + std::to_string(n) + ": " + run.err);
        ASSERT_EQ(run.exitCode, kKilled) << "every start loads what it finds and plays until killed";
        ++kills;
        const auto record = testing_support::savedRecord(data);
        ASSERT_TRUE(record) << "the save file is always whole";
        const RecordTotals now = RecordTotals::of(*record);
        ASSERT_TRUE(now.covers(before)) << "best " << before.best << " -> " << now.best;
        before = now;
        EXPECT_LE(temporaryFiles(), 1) << "the next start removes what a killed write left, so at most this kill's";

        // Every tenth stored game: the next start resumes it, at its score.
        if (!record->inProgressBoardData || n % 10 != 0) continue;
        // Only cycles 0, 10, 20 and so on get here, all scripted autoplay kills since 10 is a
        // multiple of 5, so at most 20 resumes are checked. This run uses the same folder as the
        // next cycle.
        const std::string dump = (dir / "resume.json").string();
        const auto resume = runSharkpack({"--headless", "--skip-intro", "--seconds", "0.7", "--data-dir", data,
                                          "--dump", dump});
        ASSERT_EQ(resume.exitCode, 0) << resume.err;
        const std::string json = testing_support::readText(dump);
        const std::string score = "\"name\": \"ScoreLabel\"";
        const auto at = json.find(score);
        ASSERT_NE(at, std::string::npos);
        const std::string expected = "\"text\": \"" + std::to_string(record->inProgressBoardData->currentRound) + "\"";
        // Cuts the dump from the label's name to the next closing brace, so a matching number
        // elsewhere in the scene does not count.
        EXPECT_NE(json.substr(at, json.find('}', at) - at).find(expected), std::string::npos)
            << "a stored game of score " << record->inProgressBoardData->currentRound << " resumes at it";
        ++resumesChecked;
    }
    EXPECT_EQ(kills, 200);
    EXPECT_GT(before.best, 0) << "the runs played on between the kills";
    EXPECT_GE(resumesChecked, 5);
    std::cout << "kill soak: " << kills << " kills, best " << before.best << ", " << resumesChecked
              << " resumes checked\n";
}

}  // namespace

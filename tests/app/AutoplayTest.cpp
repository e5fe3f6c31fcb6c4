/*
 * Runs the game as a separate process with the built-in player and judges it by its exit code and
 * printed text. The per-game lines are parsed back into numbers, from which the closing summary is
 * worked out again and compared. Further tests run one seed twice to compare the games, and check
 * the player's options directly through the parser without starting a process.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "app/Options.h"
#include "support/GameProcess.h"

namespace {

using testing_support::runSharkpack;

// Fields follow the order of the numbers in the printed line, which is the order the scan fills
// them.
struct GameLine {
    int number, score, turns, sharks, sunk;
};

std::vector<GameLine> gameLines(const std::string& out) {
    std::vector<GameLine> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        GameLine g{};
        char tail = 0;
        // The trailing %c catches leftovers. A line ending right after the fifth number converts 5
        // items and is kept; one more character makes it 6 and the line is skipped, as are lines
        // of another shape.
        if (std::sscanf(line.c_str(), "game %d: score %d, turns %d, sharks %d, rafts sunk %d%c", &g.number, &g.score,
                        &g.turns, &g.sharks, &g.sunk, &tail) == 5)
            lines.push_back(g);
    }
    return lines;
}

std::string lastLine(const std::string& out) {
    const auto end = out.find_last_not_of('\n');
    // For "a\nb\n", end is 2 and the newline before it is at 1, giving "b". With a single line
    // rfind returns npos, and the unsigned wrap makes the start 0 and the length end + 1.
    return out.substr(out.rfind('\n', end) + 1, end - out.rfind('\n', end));
}

TEST(Autoplay, PlaysTheGamesAskedForOneLineEachThenASummary) {
    testing_support::TempDir dir;
    const auto run = runSharkpack({"--headless", "--autoplay", "--games", "3", "--seed", "5", "--data-dir", dir.str()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto games = gameLines(run.out);
    ASSERT_EQ(games.size(), 3u) << run.out;
    int best = 0, turns = 0;
    double sum = 0;
    // Gathers the totals that the summary must agree with, while checking that games are numbered
    // from 1.
    for (size_t i = 0; i < games.size(); ++i) {
        EXPECT_EQ(games[i].number, static_cast<int>(i) + 1);
        EXPECT_GT(games[i].score, 3) << "a competent player outlasts a few turns";
        EXPECT_EQ(games[i].turns, games[i].score) << "each turn survived scores one, and the last is kept";
        EXPECT_GE(games[i].sharks, 3);
        EXPECT_GT(games[i].sunk, 0);
        best = std::max(best, games[i].score);
        turns += games[i].turns;
        sum += games[i].score;
    }
    char expected[128];
    // Stops before the simulated time, which the test cannot predict. Scores of 4, 5 and 7 would
    // give a mean of 5.3.
    std::snprintf(expected, sizeof expected, "autoplay: 3 games, mean score %.1f, best %d, turns %d, simulated ",
                  sum / 3, best, turns);
    // Finding the text by rfind from position 0 can only match at the start, so this is a prefix
    // test.
    EXPECT_EQ(lastLine(run.out).rfind(expected, 0), 0u) << run.out;
    EXPECT_NE(lastLine(run.out).find("real time)"), std::string::npos);
}

TEST(Autoplay, TheSameSeedPlaysTheSameGamesAndSecondsEndARun) {
    const struct {
        std::vector<std::string> limit;
        // A limit in seconds does not fix the number of games, so only one finished game is
        // required of it.
        size_t minGames;
    } table[] = {{{"--games", "2"}, 2}, {{"--seconds", "90"}, 1}};
    for (const auto& c : table) {
        std::string first;
        for (int run = 0; run < 2; ++run) {
            // A new folder for each run, so the second does not start from what the first one
            // saved.
            testing_support::TempDir dir;
            std::vector<std::string> args{"--headless", "--autoplay", "--seed", "11", "--data-dir", dir.str()};
            args.insert(args.end(), c.limit.begin(), c.limit.end());
            const auto result = runSharkpack(args);
            ASSERT_EQ(result.exitCode, 0) << result.err;
            EXPECT_GE(gameLines(result.out).size(), c.minGames) << result.out;
            // Cuts off the summary, whose real time differs between runs, and compares the rest as
            // text.
            const std::string games = result.out.substr(0, result.out.rfind("autoplay: "));
            if (run == 0) first = games;
            EXPECT_EQ(games, first) << "same seed, same games";
        }
    }
}

TEST(Autoplay, PlayerOptionsParseAndBadValuesAreNamed) {
    // Mixes "--monkey=9" with the spaced form, as both must be understood.
    const auto good = app::parseOptions({"--autoplay", "--games", "4", "--monkey=9", "--events", "12"});
    ASSERT_EQ(good.error, "");
    EXPECT_TRUE(good.options.autoplay);
    EXPECT_EQ(good.options.games, 4);
    EXPECT_EQ(good.options.monkeySeed, 9u);
    EXPECT_EQ(good.options.monkeyEvents, 12);
    // Covers zero, a word, negative numbers, a value given to a plain flag, and a missing value;
    // the message must quote the offending text.
    const struct {
        std::vector<std::string> args;
        const char* mention;
    } table[] = {
        {{"--games", "0"}, "'0' for --games"},       {{"--games", "two"}, "'two' for --games"},
        {{"--events", "-5"}, "'-5' for --events"},   {{"--monkey", "-1"}, "'-1' for --monkey"},
        {{"--autoplay=yes"}, "'--autoplay=yes'"},    {{"--monkey"}, "--monkey needs a value"},
    };
    for (const auto& c : table)
        EXPECT_NE(app::parseOptions(c.args).error.find(c.mention), std::string::npos) << c.mention;
}

}  // namespace

/*
 * Tests the running game and its saved record against a set of rules and aborts the process
 * through check when one is broken. The board rules need a single frame, while the score and
 * saved-record rules compare with what the last call left in game_, lastScore_ and saved_. The
 * tests run in a fixed order, board, clock, score, then saved record, and the first failure is the
 * one reported. Nothing is tested until the game's board has been laid.
 */
#include "game/GameInvariants.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "game/GameSceneScript.h"
#include "host/Host.h"
#include "persistence/SaveBounds.h"
#include "persistence/SavedData.h"

namespace sharkpack {

namespace {

constexpr float kOnSquare = 1e-3f;  // a piece this close to a square centre stands on it

std::string squareName(int row, int col) { return "(" + std::to_string(row) + ", " + std::to_string(col) + ")"; }

// The square a piece stands on, or none while it glides between squares or in from outside the board.
std::optional<std::pair<int, int>> squareOf(const host::GameObject& piece) {
    const host::Vec3 p = piece.position();
    const float col = std::round(p.x), row = std::round(p.y);
    // Both axes must be close: (2.0004, 3) stands on a square, while (2.3, 3) is still gliding and
    // yields none.
    if (std::abs(p.x - col) > kOnSquare || std::abs(p.y - row) > kOnSquare) return std::nullopt;
    if (std::abs(col) > 4 || std::abs(row) > 4) return std::nullopt;
    return std::pair{GameBoard::EnemyPosToSqIndex(row), GameBoard::EnemyPosToSqIndex(col)};
}

// Runs ahead of the other board checks because they dereference the pieces without testing them.
std::optional<std::string> listViolation(const std::vector<host::Ref<host::GameObject>>& pieces, const char* list) {
    for (const auto& piece : pieces)
        if (!piece) return std::string("the ") + list + " list holds a destroyed object";
    return std::nullopt;
}

}  // namespace

std::optional<std::string> GameInvariants::boardViolation(const GameSceneScript& game) {
    const GameBoard& board = game.board();
    if (!board.laid()) return std::nullopt;  // not started yet
    if (auto bad = listViolation(board.enemySquares(), "raft")) return bad;
    if (auto bad = listViolation(board.sharkIncreasers(), "pickup")) return bad;

    // Every piece claims one square, the one it stands on or glides to, so the marks match the pieces.
    size_t marked = 0;
    // Counting covers gliding pieces too, which the walk below skips: 4 rafts and 1 pickup need
    // exactly 5 marks, wherever they are. Two pieces sent to one square show up here as one mark
    // too few.
    for (const auto& row : board.gameBoard()) marked += static_cast<size_t>(std::count(row.begin(), row.end(), true));
    const size_t pieces = board.enemySquares().size() + board.sharkIncreasers().size();
    if (marked != pieces)
        return "the board marks " + std::to_string(marked) + " squares for " + std::to_string(pieces) + " pieces";

    rules::Occupancy taken{};
    for (const auto* list : {&board.enemySquares(), &board.sharkIncreasers()})
        for (const auto& piece : *list) {
            const auto square = squareOf(*piece);
            if (!square) continue;
            const auto [row, col] = *square;
            if (!board.gameBoard()[row][col]) return "a piece stands on " + squareName(row, col) + ", marked free";
            if (taken[row][col]) return "two pieces stand on " + squareName(row, col);
            taken[row][col] = true;
        }
    return std::nullopt;
}

std::optional<std::string> GameInvariants::gameViolation(const GameSceneScript& game) {
    if (auto bad = boardViolation(game)) return bad;
    const host::Time& time = game.host().time();
    // The clock is tested only while a shark waits to be aimed and the game is not paused; at
    // other times the scale may differ from 1.
    if (game.aiming().aimingShark() && !game.session().inGamePaused() && time.timeScale != 1)
        return "the time scale is " + std::to_string(time.timeScale) + " between turns";
    const int score = game.score().round();
    // A new controller object means a new game, so its score becomes the baseline and a restart
    // from a lower score is no fall.
    if (game_.get() != &game.object()) {
        game_ = game.object();
        lastScore_ = score;
    }
    // On a fall lastScore_ keeps the higher value, so later calls go on reporting until the score
    // has caught up.
    if (score < lastScore_) return "the score fell from " + std::to_string(lastScore_) + " to " + std::to_string(score);
    lastScore_ = score;
    return std::nullopt;
}

GameInvariants::SavedTotals GameInvariants::totalsOf(const SaveObject& save) {
    SavedTotals totals;
    totals.bestScore = save.bestScore;
    if (save.gameStats) {
        const Stats& s = *save.gameStats;
        // The order must match kCounterNames in savedViolation, which uses one index for both.
        // Without gameStats the list stays empty, and that counts as a fall if the previous record
        // had counters.
        totals.counters = {s.chumDestroyCount, s.sharkCollectCount, s.sharkBiteCount, s.cumulativeScore,
                           static_cast<int32_t>(s.lastScores ? s.lastScores->size() : 0)};
    }
    if (save.achieves)
        for (AchieveId id : *save.achieves) totals.achievements.push_back(static_cast<int>(id));
    // std::includes in savedViolation needs both ranges sorted.
    std::sort(totals.achievements.begin(), totals.achievements.end());
    return totals;
}

std::optional<std::string> GameInvariants::savedViolation(const SaveObject& save) {
    static const char* const kCounterNames[] = {"rafts sunk", "sharks collected", "bites", "total score",
                                                "recent scores"};
    SavedTotals now = totalsOf(save);
    std::optional<std::string> bad;
    // The first call has nothing to compare with and just sets the baseline.
    if (saved_) {
        if (now.bestScore < saved_->bestScore)
            bad = "the best score fell from " + std::to_string(saved_->bestScore) + " to " + std::to_string(now.bestScore);
        for (size_t i = 0; !bad && i < saved_->counters.size(); ++i)
            if (now.counters.size() <= i || now.counters[i] < saved_->counters[i])
                bad = std::string("the statistic '") + kCounterNames[i] + "' fell";
        if (!bad && !std::includes(now.achievements.begin(), now.achievements.end(), saved_->achievements.begin(),
                                   saved_->achievements.end()))
            bad = "an earned achievement was lost";
    }
    // The baseline moves on even after a failure, so one drop is reported once and the next call
    // compares with the lower totals. Returning before this line would leave the old record in
    // place.
    saved_ = std::move(now);
    if (bad || !save.inProgressBoardData) return bad;
    // Whatever play stores, the next start must be able to resume.
    if (auto unplayable = unplayableBoardReason(*save.inProgressBoardData))
        return "the stored game is one the save reader drops: " + *unplayable;
    return std::nullopt;
}

std::optional<std::string> GameInvariants::violation(const host::Host& host) {
    const host::Scene* scene = host.scene();
    const GameSceneScript* game = scene ? GameSceneScript::find(*scene) : nullptr;
    // Until a game has started, nothing has loaded the saved record either.
    if (!game || !game->board().laid()) return std::nullopt;
    if (auto bad = gameViolation(*game)) return bad;
    return savedViolation(SavedData::getInstance().saveObject());
}

void GameInvariants::check(const host::Host& host) {
    const auto bad = violation(host);
    if (!bad) return;
    std::fprintf(stderr, "invariant failed: %s\n", bad->c_str());
    // abort does not promise to flush open streams, so the message is pushed out first.
    std::fflush(stderr);
    std::abort();
}

}  // namespace sharkpack

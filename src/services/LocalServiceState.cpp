/*
 * Applies score and progress reports to the service state in memory, and turns that state into
 * JSON text and back. recordScore and recordProgress change a state in place, while
 * encodeServiceState and decodeServiceState hold no state of their own. Decoding checks every
 * value and builds a fresh state, which is returned only when all of it holds. The descending
 * order it checks is the one recordScore relies on to find where a score belongs.
 */
#include "services/LocalServiceState.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/Json.h"

namespace sharkpack {

namespace {

// decodeServiceState accepts this number alone, so raising it makes texts written under the old
// one decode to nullopt.
constexpr int64_t kFormatVersion = 1;
// Identifiers and dates are short; anything longer is damage.
constexpr std::size_t kMaxTextLength = 64;
constexpr std::size_t kMaxAchievements = 64;

bool isBoundedText(const std::string& text) { return !text.empty() && text.size() <= kMaxTextLength; }

std::optional<LeaderboardEntry> decodeEntry(const json::Value& value) {
    const json::Object* entry = json::as<json::Object>(&value);
    if (!entry) return std::nullopt;
    const int64_t* score = json::as<int64_t>(json::member(*entry, "score"));
    const std::string* date = json::as<std::string>(json::member(*entry, "date"));
    if (!score || !date || !isBoundedText(*date)) return std::nullopt;
    return LeaderboardEntry{*score, *date};
}

// Appends to `out` as it goes, so after a false return `out` may hold the entries before the bad
// one; decodeServiceState then drops the whole state.
bool decodeLeaderboard(const json::Value* value, std::vector<LeaderboardEntry>& out) {
    const json::Array* entries = json::as<json::Array>(value);
    if (!entries || entries->size() > LocalServiceState::kLeaderboardSize) return false;
    for (const json::Value& item : *entries) {
        std::optional<LeaderboardEntry> entry = decodeEntry(item);
        if (!entry) return false;
        out.push_back(std::move(*entry));
    }
    // The strict comparison lets equal scores stand side by side: 20, 20, 10 passes and 10, 20
    // fails. An empty board passes too.
    return std::is_sorted(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.score > b.score; });
}

bool decodeAchievements(const json::Value* value, std::map<std::string, int>& out) {
    const json::Object* achievements = json::as<json::Object>(value);
    if (!achievements || achievements->size() > kMaxAchievements) return false;
    for (const auto& [id, item] : *achievements) {
        const int64_t* percent = json::as<int64_t>(&item);
        if (!isBoundedText(id) || !percent || *percent < 0 || *percent > 100) return false;
        // emplace does not overwrite, so an identifier that is already in the map refuses the text
        // instead of letting one value win.
        if (!out.emplace(id, static_cast<int>(*percent)).second) return false;
    }
    return true;
}

}  // namespace

// With 9 and 5 on the board and 5 reported last, a report of 7 removes the 5 and leaves 9, 7. A
// report of 3 after that is below 7, so it starts a new game and gives 9, 7, 3.
void recordScore(LocalServiceState& state, int64_t score, std::string date) {
    std::vector<LeaderboardEntry>& board = state.leaderboard;
    if (state.lastReported && score >= *state.lastReported) {
        // The game's entry is the first one with the last score: newer entries go before equal ones, and an
        // entry with that score would have pushed an older one out rather than be left out itself.
        const auto game = std::find_if(board.begin(), board.end(),
                                       [&](const LeaderboardEntry& e) { return e.score == *state.lastReported; });
        if (game != board.end()) board.erase(game);
    }
    state.lastReported = score;
    // Stopping at the first score that is equal or lower puts a new entry ahead of its equals.
    const auto place =
        std::find_if(board.begin(), board.end(), [&](const LeaderboardEntry& e) { return e.score <= score; });
    board.insert(place, LeaderboardEntry{score, std::move(date)});
    // On a full board the entry dropped may be the one just inserted. lastReported is still set
    // then, so a higher report later continues that game.
    if (board.size() > LocalServiceState::kLeaderboardSize) board.pop_back();
}

bool recordProgress(LocalServiceState& state, const std::string& achievementId, double percent) {
    // Written so that NaN counts as no progress.
    const int whole = percent >= 100 ? 100 : percent > 0 ? static_cast<int>(std::floor(percent)) : 0;
    const auto stored = state.achievements.find(achievementId);
    // With 34 stored, a report of 34.9 rounds down to 34 and changes nothing. A missing entry
    // counts as 0, so a report of no progress never creates one.
    if (whole <= (stored == state.achievements.end() ? 0 : stored->second)) return false;
    state.achievements[achievementId] = whole;
    return true;
}

std::string encodeServiceState(const LocalServiceState& state) {
    std::string out = "{\"version\":" + std::to_string(kFormatVersion);
    if (state.lastReported) out += ",\"lastReported\":" + std::to_string(*state.lastReported);
    out += ",\"leaderboard\":[";
    for (const LeaderboardEntry& entry : state.leaderboard) {
        // The last character tells whether an entry came before: right after the opening bracket
        // no comma is due.
        if (out.back() != '[') out += ',';
        out += "{\"score\":" + std::to_string(entry.score) + ",\"date\":" + json::quoted(entry.date) + '}';
    }
    out += "],\"achievements\":{";
    for (const auto& [id, percent] : state.achievements) {
        if (out.back() != '{') out += ',';
        out += json::quoted(id) + ':' + std::to_string(percent);
    }
    return out + "}}\n";
}

std::optional<LocalServiceState> decodeServiceState(std::string_view text) {
    const std::optional<json::Value> root = json::parse(text);
    // `object` points into `root`, which therefore has to live until decoding is done.
    const json::Object* object = root ? json::as<json::Object>(&*root) : nullptr;
    if (!object) return std::nullopt;
    const int64_t* version = json::as<int64_t>(json::member(*object, "version"));
    if (!version || *version != kFormatVersion) return std::nullopt;

    LocalServiceState state;
    // The score may be absent, as the encoder leaves it out before the first report, but one of
    // the wrong type refuses the text.
    if (const json::Value* last = json::member(*object, "lastReported")) {
        const int64_t* score = json::as<int64_t>(last);
        if (!score) return std::nullopt;
        state.lastReported = *score;
    }
    if (!decodeLeaderboard(json::member(*object, "leaderboard"), state.leaderboard) ||
        !decodeAchievements(json::member(*object, "achievements"), state.achievements)) {
        return std::nullopt;
    }
    return state;
}

}  // namespace sharkpack

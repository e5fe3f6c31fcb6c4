// Feeds the game service's file reader twice per input: the bytes as the file itself (JSON syntax, nesting,
// escapes), and the bytes as the values of a well-formed file (version, last score, leaderboard entries,
// achievements, texts of raw bytes), so that the checks of the values are reached and not only the syntax.
// Whatever the reader accepts must be within the file's limits, hold only UTF-8 texts and survive a second
// trip unchanged. Build and run with tools/fuzz.sh.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "services/LocalServiceState.h"

namespace {

bool isUtf8(const std::string& text) {
    for (size_t i = 0; i < text.size();) {
        const auto byte = [&](size_t at) { return at < text.size() ? static_cast<unsigned char>(text[at]) : 0u; };
        const unsigned lead = byte(i);
        const size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                              : lead >= 0xF0 && lead <= 0xF4                   ? 4
                                                                               : 0;
        if (length == 0 || i + length > text.size()) return false;
        uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (size_t k = 1; k < length; ++k) {
            if ((byte(i + k) & 0xC0) != 0x80) return false;
            code = (code << 6) | (byte(i + k) & 0x3F);
        }
        const uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000)) return false;
        i += length;
    }
    return true;
}

bool withinLimits(const sharkpack::LocalServiceState& state) {
    const auto& board = state.leaderboard;
    if (board.size() > sharkpack::LocalServiceState::kLeaderboardSize || state.achievements.size() > 64) return false;
    if (!std::is_sorted(board.begin(), board.end(), [](const auto& a, const auto& b) { return a.score > b.score; }))
        return false;
    for (const auto& entry : board)
        if (entry.date.empty() || !isUtf8(entry.date)) return false;
    for (const auto& [id, percent] : state.achievements)
        if (id.empty() || !isUtf8(id) || percent < 0 || percent > 100) return false;
    return true;
}

void check(const std::string& text) {
    const auto state = sharkpack::decodeServiceState(text);
    if (!state) return;
    if (!withinLimits(*state)) std::abort();
    const std::string written = sharkpack::encodeServiceState(*state);
    const auto again = sharkpack::decodeServiceState(written);
    if (!again || !(*again == *state) || sharkpack::encodeServiceState(*again) != written) std::abort();
}

// Raw bytes inside a JSON string: quotes and backslashes escaped so the string holds, everything else as is.
std::string text(FuzzedDataProvider& in) {
    std::string out = "\"";
    for (const char c : in.ConsumeRandomLengthString(80)) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + '"';
}

// A file of the right shape whose values come from the input.
std::string structured(FuzzedDataProvider& in) {
    const auto number = [&] { return std::to_string(in.ConsumeIntegral<int64_t>()); };
    std::string out = "{\"version\":" + (in.ConsumeBool() ? std::string("1") : number());
    if (in.ConsumeBool()) out += ",\"lastReported\":" + number();
    std::vector<int64_t> scores(in.ConsumeIntegralInRange<size_t>(0, 22));
    for (int64_t& score : scores) score = in.ConsumeIntegral<int64_t>();
    if (in.ConsumeBool()) std::sort(scores.rbegin(), scores.rend());
    out += ",\"leaderboard\":[";
    for (size_t i = 0; i < scores.size(); ++i)
        out += (i ? ",{\"score\":" : "{\"score\":") + std::to_string(scores[i]) + ",\"date\":" + text(in) + "}";
    out += "],\"achievements\":{";
    const size_t achievements = in.ConsumeIntegralInRange<size_t>(0, 66);
    for (size_t i = 0; i < achievements; ++i)
        out += (i ? "," : "") + text(in) + ":" + std::to_string(in.ConsumeIntegralInRange<int>(-2, 102));
    return out + "}}";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    check(std::string(reinterpret_cast<const char*>(data), size));
    FuzzedDataProvider in(data, size);
    check(structured(in));
    return 0;
}

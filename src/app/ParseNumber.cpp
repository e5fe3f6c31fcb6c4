#include "app/ParseNumber.h"

#include <charconv>
#include <cmath>
#include <type_traits>

namespace app {

namespace {

template <class T>
bool parseWhole(std::string_view text, T& out, std::chars_format format = std::chars_format::general) {
    const char* end = text.data() + text.size();
    T value;
    std::from_chars_result parsed;
    if constexpr (std::is_floating_point_v<T>)
        parsed = std::from_chars(text.data(), end, value, format);
    else
        parsed = std::from_chars(text.data(), end, value);
    if (text.empty() || parsed.ec != std::errc() || parsed.ptr != end) return false;
    out = value;
    return true;
}

template <class T>
bool parseFinite(std::string_view text, T& out) {
    const bool negative = text.starts_with('-');
    std::string_view digits = text.substr(negative ? 1 : 0);
    std::chars_format format = std::chars_format::general;
    if (digits.starts_with("0x") || digits.starts_with("0X")) {
        digits.remove_prefix(2);
        format = std::chars_format::hex;
    }
    // from_chars takes a '-' of its own: after the one above it would be a second sign.
    T value;
    if (digits.starts_with('-') || !parseWhole(digits, value, format) || !std::isfinite(value)) return false;
    out = negative ? -value : value;
    return true;
}

}  // namespace

bool parseNumber(std::string_view text, int& out) { return parseWhole(text, out); }
bool parseNumber(std::string_view text, long long& out) { return parseWhole(text, out); }
bool parseNumber(std::string_view text, uint64_t& out) { return parseWhole(text, out); }
bool parseNumber(std::string_view text, float& out) { return parseFinite(text, out); }
bool parseNumber(std::string_view text, double& out) { return parseFinite(text, out); }

}  // namespace app

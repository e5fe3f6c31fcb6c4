#include "app/ParseNumber.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <type_traits>

namespace app {

namespace {

template <class T>
bool parseInteger(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    T value;
    const auto parsed = std::from_chars(text.data(), end, value);
    if (text.empty() || parsed.ec != std::errc() || parsed.ptr != end) return false;
    out = value;
    return true;
}

// strtof and strtod read decimal and, after "0x", hexadecimal, both rounded correctly (the browser build's
// library has no floating-point from_chars). The game never sets a C locale, so the point is always '.'.
template <class T>
T readFloating(const char* text, char** end) {
    if constexpr (std::is_same_v<T, float>)
        return std::strtof(text, end);
    else
        return std::strtod(text, end);
}

template <class T>
bool parseFinite(std::string_view text, T& out) {
    const bool negative = text.starts_with('-');
    const std::string digits(text.substr(negative ? 1 : 0));
    // What strtod would also take: spaces, a sign of its own, "inf", "nan".
    if (digits.empty() || !(std::isdigit(static_cast<unsigned char>(digits[0])) || digits[0] == '.')) return false;
    char* end = nullptr;
    errno = 0;
    const T value = readFloating<T>(digits.c_str(), &end);
    if (end != digits.c_str() + digits.size() || errno == ERANGE || !std::isfinite(value)) return false;
    out = negative ? -value : value;
    return true;
}

}  // namespace

bool parseNumber(std::string_view text, int& out) { return parseInteger(text, out); }
bool parseNumber(std::string_view text, long long& out) { return parseInteger(text, out); }
bool parseNumber(std::string_view text, uint64_t& out) { return parseInteger(text, out); }
bool parseNumber(std::string_view text, float& out) { return parseFinite(text, out); }
bool parseNumber(std::string_view text, double& out) { return parseFinite(text, out); }

}  // namespace app

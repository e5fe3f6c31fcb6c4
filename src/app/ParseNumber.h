#pragma once

#include <cstdint>
#include <string_view>

// One way to read a number from outside text, shared by the command line, input scripts and replays, so that
// none of them takes what another refuses. Only the standard library: the fuzzers build this file on its own.
namespace app {

// True when the whole of `text` is one number that fits the type: no spaces, no '+', no sign for an
// unsigned type, nothing out of range. Floating-point numbers are decimal or hexadecimal with "0x" (as
// printf's %a writes them) and must be finite: "inf", "nan" and anything past the type's range are refused.
// `out` is set only on success.
bool parseNumber(std::string_view text, int& out);
bool parseNumber(std::string_view text, long long& out);
bool parseNumber(std::string_view text, uint64_t& out);
bool parseNumber(std::string_view text, float& out);
bool parseNumber(std::string_view text, double& out);

}  // namespace app

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// What the readers of the game's outside text files (input scripts, replays) share.
namespace app {

// Error messages quote an offending line up to this many bytes.
inline constexpr std::size_t kQuotedLineBytes = 80;

// `line` as an error message quotes it: whole when short, else its first kQuotedLineBytes bytes (never
// splitting a UTF-8 character) and "…".
std::string excerpt(std::string_view line);

struct InputFile {
    std::optional<std::string> text;
    std::string error;  // names the file when there is no text
};

// The whole file at `path`, `what` naming it in errors ("script", "the replay"). A folder, a file that cannot be
// read and one of more than `maxBytes` are refused; a pipe is read to its end.
InputFile readInputFile(const std::string& path, const std::string& what, std::size_t maxBytes);

}  // namespace app

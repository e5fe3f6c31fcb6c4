/*
 * Reads an outside text file whole within a size limit, and shortens lines for error messages.
 * Failures come back as text in the result.
 */
#include "app/InputText.h"

#include <filesystem>
#include <fstream>

namespace app {

namespace {

// The bytes after the first of a UTF-8 character have 10 as their top two bits.
bool isUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::string excerpt(std::string_view line) {
    if (line.size() <= kQuotedLineBytes) return std::string(line);
    // Steps back to a character's first byte: if one fills bytes 79 to 81, byte 80 is a
    // continuation and the cut falls to 79.
    std::size_t cut = kQuotedLineBytes;
    while (cut > 0 && isUtf8Continuation(line[cut])) --cut;
    return std::string(line.substr(0, cut)) + "…";
}

InputFile readInputFile(const std::string& path, const std::string& what, std::size_t maxBytes) {
    std::error_code error;
    // An ifstream opens a folder and reads it as empty: an empty script would play on without a word.
    const std::string cannot = "cannot read " + what + " " + path;
    if (std::filesystem::is_directory(path, error)) return {std::nullopt, cannot + ": it is a folder"};
    std::ifstream file(path, std::ios::binary);
    if (!file) return {std::nullopt, cannot};
    std::string text;
    char chunk[64 * 1024];
    // The last, short read fails but still has bytes, hence gcount().
    while (file.read(chunk, sizeof chunk) || file.gcount() > 0) {
        text.append(chunk, static_cast<std::size_t>(file.gcount()));
        if (text.size() > maxBytes)
            return {std::nullopt, cannot + ": it holds more than " + std::to_string(maxBytes) + " bytes"};
    }
    if (file.bad()) return {std::nullopt, cannot};
    return {std::move(text), ""};
}

}  // namespace app

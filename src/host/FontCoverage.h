#pragma once

#include <string_view>
#include <vector>

namespace host {

// The characters of a UTF-8 text that the UI font has no glyph for (none for a fully covered text).
// Throws std::runtime_error when no font can be found.
std::vector<char32_t> glyphsMissingFromUiFont(std::string_view utf8);

}  // namespace host

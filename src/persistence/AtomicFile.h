#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace sharkpack {

// Replaces the file at `path` as a whole: the bytes go to `path + ".tmp"` in the same folder, are flushed to
// disk, renamed over the old file, and the folder is synced. A crash at any point leaves either the old file
// or the new one, never a mix. Returns false on any failure; the temporary file is then removed if it was
// made, and the old file is untouched unless the rename itself went through.
bool replaceFileAtomically(const std::string& path, std::span<const uint8_t> bytes);

// The whole file, or nullopt when it cannot be opened or read or holds more than `maxBytes`.
std::optional<std::vector<uint8_t>> readWholeFile(const std::string& path, std::size_t maxBytes);

}  // namespace sharkpack

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace sharkpack {

// Replaces the file at `path` as a whole: the bytes go to a temporary file of this write's own in the same
// folder ("<path>.tmp-<process>-<write>", always made anew, never one that is there already), are flushed to
// disk, renamed over the old file, and the folder is synced. A crash at any point leaves either the old file
// or the new one, never a mix. Anything but a regular file at `path` (a link, a pipe, a folder) is left alone
// and the write fails. Returns false on any failure; the temporary file is then removed if it was made, and
// the old file is untouched unless the rename itself went through. Every outcome is noted for the end of the
// run (persistence/UnwrittenFiles.h); a file put in place is told to the storage (host/StorageFlush.h).
bool replaceFileAtomically(const std::string& path, std::span<const uint8_t> bytes);
// The same, saying on failure why in `failure`, naming the file: "DIR/gameData.gd: No space left on device".
bool replaceFileAtomically(const std::string& path, std::span<const uint8_t> bytes, std::string& failure);

// The whole file, or nullopt when it cannot be opened or read, is not a regular file or holds more than
// `maxBytes`. A pipe or a device at the name is refused at once, never waited on.
std::optional<std::vector<uint8_t>> readWholeFile(const std::string& path, std::size_t maxBytes);
// The same, saying why in `failure` (naming the file) when something there does not read; a missing file
// leaves it empty.
std::optional<std::vector<uint8_t>> readWholeFile(const std::string& path, std::size_t maxBytes,
                                                  std::string& failure);

// Removes what processes ended mid-write left of their temporary files in `folder` (and those of earlier
// versions, "<file>.tmp"), with a log line each; a folder at such a name is left alone. Only while holding
// the folder's lock (persistence/DataFolderLock.h), so that no write of another process is under way.
void removeLeftoverTemporaryFiles(const std::string& folder);

}  // namespace sharkpack

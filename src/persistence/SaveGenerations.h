#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "persistence/SaveObject.h"

// The save on disk in two generations: the file itself and the good file it replaced, so that damage to
// the file costs at most its last write. A damaged file is moved aside, never overwritten, and a newer
// game's file is left alone altogether (see docs/save-file.md).
namespace sharkpack {

// Where the previous generation of the save at `path` is kept.
std::string previousGenerationPath(const std::string& path);

struct GenerationsWrite {
    std::string failure;        // empty when the save itself was written, else the file and why not
    bool previousKept = false;  // the previous generation is in place (or there was none to keep)
};

// Writes `bytes` as the save at `path`. `replaced`, the bytes of the good save being replaced, first
// becomes the previous generation (unless it holds these very bytes, which would leave no older copy).
// Each file is replaced atomically, the previous generation first, so a kill at any moment leaves both the
// save and the previous generation whole, each holding one of the last two saves.
GenerationsWrite writeSaveGenerations(const std::string& path, std::span<const uint8_t> bytes,
                                      const std::optional<std::vector<uint8_t>>& replaced);

// What loading the save at `path` found.
struct LoadedSave {
    SaveObject record;  // a new record when no generation is good
    std::string source;  // the file the record came from; empty for a new record
    // The save's bytes when the record came from the save itself (not its previous generation): the next
    // write keeps them as the previous generation.
    std::optional<std::vector<uint8_t>> bytes;
    std::optional<std::string> leaveAlone;  // why this run must not write the save at all
    std::vector<std::string> log;           // what was found and done, one line each, naming the files
};

// Reads the save, or the previous generation when the save is missing or damaged. A damaged file is moved
// aside as `path` + ".damaged-N" (the first free N). A newer game's file, or a damaged one that cannot be
// moved aside, sets `leaveAlone`.
LoadedSave loadSaveGenerations(const std::string& path);

}  // namespace sharkpack

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "persistence/SaveObject.h"

// What a decoded save may hold for the game to use it: only states that play can produce (see
// docs/save-file.md, "Bounds"). Plain values in, a verdict out: no files, no log, no game objects.
namespace sharkpack {

// Why a stored game is not one that play can produce, in words, or nullopt when it is one.
std::optional<std::string> unplayableBoardReason(const SavedBoardData& board);

// A decoded record as the game may use it, and each change made to get there, in words.
struct BoundedSave {
    SaveObject save;
    std::vector<std::string> changes;
};

// A stored game that play cannot produce is dropped whole: its values only make sense together (a raft's
// square and life, the round, the pack), so no part of it is worth keeping. Each lifetime value (best
// score, statistics, achievements) is brought into what play can produce on its own instead, as dropping
// the record for one bad number would lose everything else the player has.
BoundedSave boundSave(SaveObject save);

}  // namespace sharkpack

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/GameObject.h"
#include "host/Ref.h"

namespace host {
class Host;
}

namespace sharkpack {

class GameSceneScript;
struct SaveObject;

// What must hold after every frame, whatever the input: the board agrees with its pieces, the piece lists
// hold only live pieces, the clock runs at normal speed between turns, the score of a game never falls, the
// saved record (best score, statistics, achievements) never shrinks within the process, and a stored game
// is one the save reader takes back. It remembers
// the last frame it saw, so one instance watches one run.
class GameInvariants {
public:
    // The first broken rule, in words, or none. Also records this frame for the next comparison.
    std::optional<std::string> violation(const host::Host& host);
    // Prints "invariant failed: <what>" to stderr and aborts when a rule is broken.
    void check(const host::Host& host);

    // The board rules alone, for one game controller.
    static std::optional<std::string> boardViolation(const GameSceneScript& game);

private:
    struct SavedTotals {
        int32_t bestScore = 0;
        std::vector<int32_t> counters;  // statistics that only ever grow
        std::vector<int> achievements;
    };
    static SavedTotals totalsOf(const SaveObject& save);

    std::optional<std::string> gameViolation(const GameSceneScript& game);
    std::optional<std::string> savedViolation(const SaveObject& save);

    host::Ref<host::GameObject> game_;  // the game whose score is watched; a new one resets the score
    int lastScore_ = 0;
    std::optional<SavedTotals> saved_;
};

}  // namespace sharkpack

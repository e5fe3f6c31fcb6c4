#pragma once

#include <optional>

#include "core/Lessons.h"
#include "host/Math.h"

namespace sharkpack {

class GameBoard;
class Hints;
class Score;

// Teaches a new player the rules the hint label's own hints leave out (see docs/game.md, "Lessons"), each
// once in a lifetime, in the hint label when no hint holds it. What has been taught lives in the save file.
class Teacher {
public:
    Teacher(const Score& score, const GameBoard& board, Hints& hints) : score_(score), board_(board), hints_(hints) {}

    // After the round start's own hints: a lesson about what the board now shows, if the label is free.
    void roundStarted();
    // An armed drag: a new player pulling toward the rafts learns that the shot goes the other way.
    void aimed(host::Vec2 drag);

private:
    std::optional<Lesson> boardLesson() const;
    bool shootsAwayFromNearestRaft(host::Vec2 drag) const;
    void teach(Lesson lesson);

    const Score& score_;
    const GameBoard& board_;
    Hints& hints_;
};

}  // namespace sharkpack

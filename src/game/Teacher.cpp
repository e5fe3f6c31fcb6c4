#include "game/Teacher.h"

#include "game/GameBoard.h"
#include "game/Hints.h"
#include "game/Score.h"
#include "host/GameObject.h"
#include "localization/LocalizationManager.h"
#include "persistence/SavedData.h"

namespace sharkpack {

namespace {

constexpr int kOuterRim = 4;  // where rafts come in, in their first colour

LzKey textOf(Lesson lesson) {
    switch (lesson) {
    case Lesson::Slingshot: return LzKey::LessonSlingshot;
    case Lesson::RaftColours: return LzKey::LessonRaftColours;
    case Lesson::LifeRings: return LzKey::LessonLifeRings;
    case Lesson::Gaps: return LzKey::LessonGaps;
    }
    return LzKey::LessonSlingshot;
}

bool seen(Lesson lesson) { return SavedData::getInstance().hasSeenLesson(lesson); }

}  // namespace

void Teacher::roundStarted() {
    if (hints_.showsLabel()) return;
    if (const auto lesson = boardLesson()) teach(*lesson);
}

// The board's lessons, most useful first: a ring to aim for, a raft that has changed colour on its way in,
// and, once a shot has ended, where the sharks went.
std::optional<Lesson> Teacher::boardLesson() const {
    if (!seen(Lesson::LifeRings) && !board_.sharkIncreasers().empty()) return Lesson::LifeRings;
    if (!seen(Lesson::RaftColours)) {
        for (const auto& raft : board_.enemySquares())
            if (raft && GameBoard::SquareRim(*raft) < kOuterRim) return Lesson::RaftColours;
    }
    if (!seen(Lesson::Gaps) && score_.round() >= 2) return Lesson::Gaps;
    return std::nullopt;
}

void Teacher::aimed(host::Vec2 drag) {
    if (seen(Lesson::Slingshot) || hints_.showsLabel() || !shootsAwayFromNearestRaft(drag)) return;
    teach(Lesson::Slingshot);
}

// Screen and board share their axes' directions, so the shot (against the drag) and the raft's place
// (from the cave at the origin) compare directly.
bool Teacher::shootsAwayFromNearestRaft(host::Vec2 drag) const {
    std::optional<host::Vec3> nearest;
    for (const auto& raft : board_.enemySquares()) {
        if (!raft) continue;
        const host::Vec3 p = raft->position();
        if (!nearest || p.x * p.x + p.y * p.y < nearest->x * nearest->x + nearest->y * nearest->y) nearest = p;
    }
    return nearest && -drag.x * nearest->x - drag.y * nearest->y < 0;
}

void Teacher::teach(Lesson lesson) {
    hints_.teach(LocalizationManager::getInstance().GetString(textOf(lesson)));
    SavedData::getInstance().sawLesson(lesson);
}

}  // namespace sharkpack

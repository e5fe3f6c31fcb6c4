#pragma once

#include <cstdint>

namespace sharkpack {

// The rules a new player is taught once each in the hint label. The values are bit numbers in the save
// file's set of lessons seen, so none may change; new lessons go at the end.
enum class Lesson : int {
    Slingshot = 0,    // drag away from the target
    RaftColours = 1,  // a raft's colour says how near the cave it is
    LifeRings = 2,    // a life ring adds a shark
    Gaps = 3,         // sharks leave through the gaps between the corals
};
constexpr int kLessonCount = 4;

using LessonSet = uint8_t;  // one bit per Lesson
constexpr LessonSet kAllLessons = (1u << kLessonCount) - 1;

constexpr LessonSet lessonBit(Lesson lesson) { return static_cast<LessonSet>(1u << static_cast<int>(lesson)); }

// A player with this best score played before the game taught, and has long learned the rules: a save from
// then counts every lesson as seen. It is the score from which the first turn stops showing how to aim.
constexpr int32_t kTaughtAlreadyFromBest = 10;
constexpr LessonSet lessonsSeenByEarlierPlayer(int32_t bestScore) {
    return bestScore >= kTaughtAlreadyFromBest ? kAllLessons : LessonSet{0};
}

}  // namespace sharkpack

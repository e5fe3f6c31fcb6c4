#pragma once

// The numbers that bound one game. The game scene plays by them and the save reader holds a stored game to
// them; only constants here, as the save-file fuzzer builds the reader without the rest of the game.
namespace sharkpack {

constexpr int kMapSize = 9;              // squares per side of the board
constexpr int kCaveSquare = 4;           // row and column of the sharks' cave
constexpr int kMaxRound = 1000;          // the score that wins
constexpr int kStartingSharkCount = 3;   // the pack of a new game; pickups only ever add to it
constexpr int kMaxPersonsPerTheme = 20;  // people a raft can carry; each theme package asserts its list fits
// Every shot leaves the cave at this speed, in world units per second; only its direction is aimed.
constexpr float kLaunchSpeed = 10.6f;

}  // namespace sharkpack

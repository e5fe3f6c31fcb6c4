// Writes the save files of the benchmark and preview scenarios: each a folder holding a
// gameData.gd with a game in progress, which the game resumes when started with --data-dir.
//   sharkpack_scenarios OUTPUT_FOLDER

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "persistence/SavedData.h"

namespace {

using sharkpack::BoardItemType;
using sharkpack::SavedBoardData;
using sharkpack::SavedBoardItem;

// The entries in scenarios() are filled in by position, so the order of the fields matters.
struct Scenario {
    const char* name;
    const char* what;
    // Serves as the current round, as the score recorded in the save, and as the base for the life
    // of each raft.
    int round;
    int sharks;
    bool special;
    // Which squares hold a raft (true) or a pickup (false); the others stay free.
    std::function<std::optional<bool>(int row, int col)> piece;
};

// Distance from the centre square (4, 4) counted in square rings: 0 at the centre, 1 for its eight
// neighbours, diagonals included, and 4 along the edge of the 9 by 9 board.
int ring(int row, int col) { return std::max(std::abs(row - 4), std::abs(col - 4)); }

// Every ring from the outer edge to the squares next to the cave, with a pickup here and there.
std::optional<bool> ringsBoard(int row, int col) {
    const int r = ring(row, col);
    if (r == 0) return std::nullopt;
    // Rafts are decided first, so in row 1, columns 1 to 7, columns 2 and 5 get rafts and the
    // other five get pickups.
    if ((row + col) % 3 == 0) return true;
    if (r == 3 && row == 1) return false;
    return std::nullopt;
}

std::unique_ptr<SavedBoardData> board(const Scenario& s) {
    auto b = std::make_unique<SavedBoardData>();
    b->currentRound = s.round;
    b->sharkCount = s.sharks;
    b->hasSeenApproachInstruct = b->hasSeenCloseApproachInstruct = true;
    std::vector<SavedBoardItem> pickups;
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 9; ++col) {
            const auto piece = s.piece(row, col);
            // Two separate questions: whether the square holds something, then what. An optional
            // holding false still counts as present, so testing it alone would not tell a pickup
            // from a raft.
            if (!piece) continue;
            if (!*piece) {
                pickups.emplace_back(BoardItemType::SharkIncreaser, row, col);
                continue;
            }
            SavedBoardItem chum(BoardItemType::Chum, row, col);
            // Life falls by one per ring toward the centre: in round 120 a raft on ring 4 gets 120
            // and one on ring 1 gets 117. The floor of 1 keeps low rounds from giving zero or
            // less.
            chum.chumLife = std::max(1, s.round - 4 + ring(row, col));
            b->boardItems.push_back(chum);
        }
    }
    // Pickups are gathered apart so that they follow all the rafts in the saved list.
    b->boardItems.insert(b->boardItems.end(), pickups.begin(), pickups.end());
    return b;
}

const std::vector<Scenario>& scenarios() {
    static const std::vector<Scenario> all = {
        {"early", "score 5, a pack of 5, a few rafts", 5, 5, false,
         [](int row, int col) -> std::optional<bool> {
             // Picks six squares of ring 3, such as (1, 3) and (5, 7), each with a life of 4.
             if (ring(row, col) == 3 && (row + col) % 4 == 0) return true;
             return std::nullopt;
         }},
        {"mid", "score 120, a pack of 120, 40 rafts", 120, 120, false,
         [](int row, int col) -> std::optional<bool> {
             const int r = ring(row, col);
             if (r >= 3 && (row * 9 + col) % 7 >= 2) return true;
             // On ring 2 this matches just the four corners, from (2, 2) to (6, 6).
             if (r == 2 && (row + col) % 4 == 0) return false;
             return std::nullopt;
         }},
        {"late", "score 600, a pack of 600, a crowded board", 600, 600, false,
         [](int row, int col) -> std::optional<bool> {
             const int r = ring(row, col);
             // Leaves no square free from ring 2 outward: each square whose index divides by 11,
             // such as (1, 2), returns false and so becomes a pickup.
             if (r >= 2) return (row * 9 + col) % 11 != 0;
             return std::nullopt;
         }},
        {"stress", "1,000 sharks bouncing inside two closed rings of rafts", 900, 1000, false,
         [](int row, int col) -> std::optional<bool> {
             // Sixteen squares on ring 2 and 24 on ring 3, with the outer edge left free.
             if (ring(row, col) == 2 || ring(row, col) == 3) return true;
             return std::nullopt;
         }},
        {"last-stand", "score 12, a raft next to the cave: one miss ends the game", 12, 4, false,
         [](int row, int col) -> std::optional<bool> {
             // Ring 1, directly below the centre, with a life of 12 - 4 + 1 = 9.
             if (row == 5 && col == 4) return true;
             return std::nullopt;
         }},
        {"almost-won", "score 999 on an empty sea: one shot to win", 999, 40, false,
         [](int, int) -> std::optional<bool> { return std::nullopt; }},
        {"rings-regular", "rafts on every ring, regular theme", 37, 12, false, ringsBoard},
        {"rings-special", "rafts on every ring, special theme", 37, 12, true, ringsBoard},
    };
    return all;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    for (const Scenario& s : scenarios()) {
        const std::filesystem::path dir = std::filesystem::path(argv[1]) / s.name;
        std::filesystem::create_directories(dir);
        // Clears a save left by an earlier run, so that SavedData starts without old state. A file
        // that doesn't exist is no error here.
        std::filesystem::remove(dir / "gameData.gd");
        sharkpack::SavedData save(dir.string());
        save.newScore(s.round);
        save.setSpecialThemeActive(s.special);
        save.saveGameBoard(board(s));
        // The three calls above are expected to add up to two writes, so adding or dropping a call
        // that saves means adjusting this number. The first failure ends the run, and folders
        // already written stay.
        if (save.writeCount() != 2) {
            std::fprintf(stderr, "could not write %s\n", dir.c_str());
            return 1;
        }
        std::printf("%-14s %s\n", s.name, s.what);
    }
    return 0;
}

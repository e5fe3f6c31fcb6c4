#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "persistence/SaveCodec.h"

namespace testing_support {

using Bytes = std::vector<uint8_t>;

inline Bytes readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline void writeSave(const std::filesystem::path& path, const sharkpack::SaveObject& save) {
    writeBytes(path, sharkpack::encodeSave(save).value());
}

// The record in the file at `path`, or nullopt when there is none that decodes.
inline std::optional<sharkpack::SaveObject> readSave(const std::filesystem::path& path) {
    return sharkpack::decodeSave(readBytes(path));
}

// A player's lifetime record as play leaves it, worth keeping: a best score, statistics, achievements and
// settings away from their defaults. No game in progress.
inline sharkpack::SaveObject playedLifetime() {
    sharkpack::SaveObject save;
    save.bestScore = 40;
    save.soundOff = true;
    save.regularThemeActive = false;
    save.playBenchmarkOne = true;
    save.gameStats = sharkpack::Stats{.chumDestroyCount = 120,
                                      .sharkCollectCount = 30,
                                      .sharkBiteCount = 400,
                                      .lastScores = std::vector<int32_t>{40, 12},
                                      .cumulativeScore = 52};
    save.achieves = std::vector<sharkpack::AchieveId>{sharkpack::AchieveId::HighScore1, sharkpack::AchieveId::Rookie};
    save.lessonsSeen = sharkpack::lessonBit(sharkpack::Lesson::Slingshot) | sharkpack::lessonBit(sharkpack::Lesson::Gaps);
    return save;
}

// A file as version 1 wrote it: no lessons seen at the payload's end, and a checksum of the payload alone.
inline Bytes versionOneFile(const Bytes& payload) {
    Bytes file{'S', 'H', 'K', 'P', 1, 0};
    const auto appendLE = [&](uint32_t value) {
        for (int i = 0; i < 4; ++i) file.push_back(static_cast<uint8_t>(value >> (8 * i)));
    };
    appendLE(static_cast<uint32_t>(payload.size()));
    file.insert(file.end(), payload.begin(), payload.end());
    appendLE(sharkpack::crc32(payload));
    return file;
}

// A file as a later format version writes it: its checksum covers the header as well as the payload.
inline Bytes laterVersionFile(uint16_t version, const Bytes& payload) {
    Bytes file{'S', 'H', 'K', 'P'};
    const auto appendLE = [&](uint64_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) file.push_back(static_cast<uint8_t>(value >> (8 * i)));
    };
    appendLE(version, 2);
    appendLE(payload.size(), 4);
    file.insert(file.end(), payload.begin(), payload.end());
    appendLE(sharkpack::crc32(file), 4);
    return file;
}

}  // namespace testing_support

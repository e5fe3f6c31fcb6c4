#include "persistence/SaveCodec.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>

// Only the standard library and the record headers: the fuzzer builds this file on its own.

namespace sharkpack {

namespace {

constexpr std::array<uint8_t, 4> kMagic{'S', 'H', 'K', 'P'};
constexpr std::size_t kChecksumBytes = 4;

constexpr std::array<uint32_t, 256> makeCrcTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t n = 0; n < table.size(); ++n) {
        uint32_t c = n;
        for (int bit = 0; bit < 8; ++bit) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}
constexpr std::array<uint32_t, 256> kCrcTable = makeCrcTable();

// A float's IEEE 754 bits and back (std::bit_cast, which the browser build's library lacks).
static_assert(sizeof(float) == sizeof(uint32_t));
uint32_t bitsOf(float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}
float floatOf(uint32_t bits) {
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Appends little-endian values. Values the reader would refuse still get written, but mark the result as
// not fitting, so a record is only ever saved in a form that decodes again. What a game can use is a
// question for the reader's bounds (SaveBounds), not for the format.
class Writer {
public:
    template <class T>
    void unsignedLE(T value) {
        for (std::size_t i = 0; i < sizeof(T); ++i) bytes_.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
    void raw(std::span<const uint8_t> bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }
    void i32(int32_t value) { unsignedLE(static_cast<uint32_t>(value)); }
    void flag(bool value) { unsignedLE<uint8_t>(value ? 1 : 0); }
    void f32(float value) {
        require(std::isfinite(value));
        unsignedLE(bitsOf(value));
    }
    void count(std::size_t count, std::size_t max) {
        require(count <= max);
        unsignedLE(static_cast<uint32_t>(count));
    }
    template <class Enum>
    void enumValue(Enum value) {
        i32(static_cast<int32_t>(value));
    }

    bool fits() const { return fits_; }
    std::vector<uint8_t>& bytes() { return bytes_; }

private:
    void require(bool ok) { fits_ = fits_ && ok; }

    std::vector<uint8_t> bytes_;
    bool fits_ = true;
};

// Reads little-endian values. The first problem (too few bytes, a malformed value) sticks: later reads
// return zeros and ok() stays false, so callers check once at the end; problem() says what it was.
class Reader {
public:
    explicit Reader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    std::span<const uint8_t> take(std::size_t count) {
        require(count <= bytes_.size() - pos_, "it ends before its last field");
        if (!ok()) return {};
        const auto taken = bytes_.subspan(pos_, count);
        pos_ += count;
        return taken;
    }
    template <class T>
    T unsignedLE() {
        T value = 0;
        const auto bytes = take(sizeof(T));
        for (std::size_t i = 0; i < bytes.size(); ++i) value = static_cast<T>(value | (T{bytes[i]} << (8 * i)));
        return value;
    }
    int32_t i32() { return static_cast<int32_t>(unsignedLE<uint32_t>()); }
    bool flag() {
        const auto byte = unsignedLE<uint8_t>();
        require(byte <= 1, "a flag byte is neither 0 nor 1");
        return byte == 1;
    }
    float f32() {
        const float value = floatOf(unsignedLE<uint32_t>());
        require(std::isfinite(value), "a velocity is not a finite number");
        return value;
    }
    // A list length, checked before anything is allocated for it.
    std::size_t count(std::size_t max) {
        const uint32_t count = unsignedLE<uint32_t>();
        require(count <= max, "a list is longer than the format allows");
        return ok() ? count : 0;
    }
    // Any int32 is an enum value here; whether the game knows it is for the bounds to say.
    template <class Enum>
    Enum enumValue() {
        return static_cast<Enum>(i32());
    }
    void expectEnd() { require(pos_ == bytes_.size(), "bytes follow its last field"); }

    bool ok() const { return problem_ == nullptr; }
    const char* problem() const { return problem_; }

private:
    void require(bool ok, const char* problem) {
        if (!ok && !problem_) problem_ = problem;
    }

    std::span<const uint8_t> bytes_;
    std::size_t pos_ = 0;
    const char* problem_ = nullptr;
};

template <class T, class WriteOne>
void writeList(Writer& w, const std::vector<T>& items, std::size_t max, WriteOne writeOne) {
    w.count(items.size(), max);
    for (const T& item : items) writeOne(w, item);
}

template <class T, class ReadOne>
std::vector<T> readList(Reader& r, std::size_t max, ReadOne readOne) {
    const std::size_t count = r.count(max);
    std::vector<T> items;
    items.reserve(count);
    for (std::size_t i = 0; i < count && r.ok(); ++i) items.push_back(readOne(r));
    return items;
}

// An optional list is a presence byte, then the list when present.
template <class T, class WriteOne>
void writeOptionalList(Writer& w, const std::optional<std::vector<T>>& items, std::size_t max, WriteOne writeOne) {
    w.flag(items.has_value());
    if (items) writeList(w, *items, max, writeOne);
}

template <class T, class ReadOne>
std::optional<std::vector<T>> readOptionalList(Reader& r, std::size_t max, ReadOne readOne) {
    if (!r.flag()) return std::nullopt;
    return readList<T>(r, max, readOne);
}

void writeItem(Writer& w, const SavedBoardItem& item) {
    w.enumValue(item.getItemType());
    w.i32(item.getBoardRow());
    w.i32(item.getBoardCol());
    w.i32(item.chumLife);
    w.i32(item.chumPerson);
    w.i32(item.chumRotation);
    w.i32(item.chumTopLayer);
}

SavedBoardItem readItem(Reader& r) {
    const auto type = r.enumValue<BoardItemType>();
    const int32_t row = r.i32();
    const int32_t col = r.i32();
    SavedBoardItem item(type, row, col);
    item.chumLife = r.i32();
    item.chumPerson = r.i32();
    item.chumRotation = r.i32();
    item.chumTopLayer = r.i32();
    return item;
}

void writeBoard(Writer& w, const SavedBoardData& board) {
    w.i32(board.currentRound);
    w.i32(board.sharkCount);
    w.flag(board.achievingBestScore);
    w.flag(board.hasSeenCaveInstruct);
    w.flag(board.hasSeenApproachInstruct);
    w.flag(board.hasSeenCloseApproachInstruct);
    w.f32(board.launchVelX);
    w.f32(board.launchVelY);
    writeList(w, board.boardItems, kSaveMaxBoardItems, writeItem);
}

// Braced initialisers are evaluated in order, so the fields are read in the order they were written.
SavedBoardData readBoard(Reader& r) {
    return SavedBoardData{
        .currentRound = r.i32(),
        .sharkCount = r.i32(),
        .achievingBestScore = r.flag(),
        .hasSeenCaveInstruct = r.flag(),
        .hasSeenApproachInstruct = r.flag(),
        .hasSeenCloseApproachInstruct = r.flag(),
        .launchVelX = r.f32(),
        .launchVelY = r.f32(),
        .boardItems = readList<SavedBoardItem>(r, kSaveMaxBoardItems, readItem),
    };
}

void writeStats(Writer& w, const Stats& stats) {
    w.i32(stats.chumDestroyCount);
    w.i32(stats.sharkCollectCount);
    w.i32(stats.sharkBiteCount);
    writeOptionalList(w, stats.lastScores, Stats::kMaxLastScores,
                      [](Writer& out, int32_t score) { out.i32(score); });
    w.i32(stats.cumulativeScore);
}

Stats readStats(Reader& r) {
    return Stats{
        .chumDestroyCount = r.i32(),
        .sharkCollectCount = r.i32(),
        .sharkBiteCount = r.i32(),
        .lastScores = readOptionalList<int32_t>(r, Stats::kMaxLastScores, [](Reader& in) { return in.i32(); }),
        .cumulativeScore = r.i32(),
    };
}

void writeSave(Writer& w, const SaveObject& save) {
    w.i32(save.bestScore);
    w.flag(save.soundOff);
    w.flag(save.inProgressBoardData != nullptr);
    if (save.inProgressBoardData) writeBoard(w, *save.inProgressBoardData);
    w.flag(save.gameStats.has_value());
    if (save.gameStats) writeStats(w, *save.gameStats);
    writeOptionalList(w, save.achieves, kAchieveCount,
                      [](Writer& out, AchieveId id) { out.enumValue(id); });
    w.flag(save.playBenchmarkOne);
    w.flag(save.playBenchmarkTwo);
    w.flag(save.regularThemeActive);
    w.flag(save.playBenchmarkThree);
    w.unsignedLE(save.lessonsSeen);
}

SaveObject readSave(Reader& r, uint16_t version) {
    SaveObject save;
    save.bestScore = r.i32();
    save.soundOff = r.flag();
    if (r.flag()) save.inProgressBoardData = std::make_unique<SavedBoardData>(readBoard(r));
    if (r.flag()) save.gameStats = readStats(r);
    save.achieves =
        readOptionalList<AchieveId>(r, kAchieveCount, [](Reader& in) { return in.enumValue<AchieveId>(); });
    save.playBenchmarkOne = r.flag();
    save.playBenchmarkTwo = r.flag();
    save.regularThemeActive = r.flag();
    save.playBenchmarkThree = r.flag();
    // Version 1 knew no lessons; whether its player needs them follows from how far they have come.
    save.lessonsSeen = version >= 2 ? r.unsignedLE<LessonSet>() : lessonsSeenByEarlierPlayer(save.bestScore);
    return save;
}

uint32_t trailingChecksum(std::span<const uint8_t> bytes) {
    return Reader(bytes.last(kChecksumBytes)).unsignedLE<uint32_t>();
}

// What a file's checksum covers: version 1 the payload alone, every later version all the bytes before it.
std::span<const uint8_t> checksummed(std::span<const uint8_t> file, uint16_t version) {
    if (version == 1) return file.subspan(kSaveHeaderBytes, file.size() - kSaveHeaderBytes - kChecksumBytes);
    return file.first(file.size() - kChecksumBytes);
}

// Every version after 1 ends in a CRC-32 of all the bytes before it, header included, so that this reader
// can tell a newer game's file from a damaged one of its own: a flipped bit in the version field no longer
// matches.
bool isLaterVersionFile(std::span<const uint8_t> bytes, uint16_t version) {
    if (bytes.size() < kSaveHeaderBytes + kChecksumBytes) return false;
    return trailingChecksum(bytes) == crc32(checksummed(bytes, version));
}

SaveReading damaged(std::string problem) {
    return {.kind = SaveReading::Kind::Damaged, .problem = std::move(problem)};
}

}  // namespace

uint32_t crc32(std::span<const uint8_t> bytes) {
    uint32_t c = 0xFFFFFFFFu;
    for (uint8_t byte : bytes) c = kCrcTable[(c ^ byte) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::vector<uint8_t> frameSavePayload(std::span<const uint8_t> payload) {
    Writer w;
    w.raw(kMagic);
    w.unsignedLE(kSaveFormatVersion);
    w.unsignedLE(static_cast<uint32_t>(payload.size()));
    w.raw(payload);
    w.unsignedLE(crc32(w.bytes()));
    return std::move(w.bytes());
}

std::optional<std::vector<uint8_t>> encodeSave(const SaveObject& save) {
    Writer payload;
    writeSave(payload, save);
    if (!payload.fits() || payload.bytes().size() > kSaveMaxPayloadBytes) return std::nullopt;
    return frameSavePayload(payload.bytes());
}

SaveReading readSaveFile(std::span<const uint8_t> bytes) {
    Reader header(bytes);
    const auto magic = header.take(kMagic.size());
    const auto version = header.unsignedLE<uint16_t>();
    const auto length = header.unsignedLE<uint32_t>();
    if (!header.ok()) return damaged("it is shorter than a save file's header");
    if (!std::equal(magic.begin(), magic.end(), kMagic.begin(), kMagic.end())) return damaged("it does not start with SHKP");
    if (version > kSaveFormatVersion) {
        if (isLaterVersionFile(bytes, version)) return {.kind = SaveReading::Kind::NewerVersion, .version = version};
        return damaged("it names format version " + std::to_string(version) + " but its checksum does not match");
    }
    if (version < kOldestSaveFormatVersion) return damaged("its format version " + std::to_string(version) + " is unknown");
    if (length > kSaveMaxPayloadBytes || bytes.size() != kSaveHeaderBytes + length + kChecksumBytes) {
        return damaged("its length field says " + std::to_string(length) + " bytes of payload, but the file holds " +
                       std::to_string(bytes.size()) + " bytes");
    }
    if (trailingChecksum(bytes) != crc32(checksummed(bytes, version))) return damaged("its checksum does not match");

    Reader r(bytes.subspan(kSaveHeaderBytes, length));
    SaveObject save = readSave(r, version);
    r.expectEnd();
    if (!r.ok()) return damaged(r.problem());
    return {.kind = SaveReading::Kind::Record, .record = std::move(save), .version = version};
}

std::optional<SaveObject> decodeSave(std::span<const uint8_t> bytes) { return std::move(readSaveFile(bytes).record); }

}  // namespace sharkpack

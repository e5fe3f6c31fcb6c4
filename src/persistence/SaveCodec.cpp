#include "persistence/SaveCodec.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

// Only the standard library and the record headers: the fuzzer builds this file on its own.

namespace sharkpack {

namespace {

constexpr std::array<uint8_t, 4> kMagic{'S', 'H', 'K', 'P'};
constexpr int32_t kMaxItemType = static_cast<int32_t>(BoardItemType::SharkIncreaser);
constexpr int32_t kMaxAchieveId = kAchieveCount - 1;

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

// Appends little-endian values. Values the reader would refuse still get written, but mark the result as
// not fitting, so a record is only ever saved in a form that loads back.
class Writer {
public:
    template <class T>
    void unsignedLE(T value) {
        for (std::size_t i = 0; i < sizeof(T); ++i) bytes_.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
    void raw(std::span<const uint8_t> bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }
    void i32(int32_t value) { unsignedLE(static_cast<uint32_t>(value)); }
    void i32(int32_t value, int32_t min, int32_t max) {
        require(value >= min && value <= max);
        i32(value);
    }
    void flag(bool value) { unsignedLE<uint8_t>(value ? 1 : 0); }
    void f32(float value) {
        require(std::isfinite(value));
        unsignedLE(std::bit_cast<uint32_t>(value));
    }
    void count(std::size_t count, std::size_t max) {
        require(count <= max);
        unsignedLE(static_cast<uint32_t>(count));
    }
    template <class Enum>
    void enumValue(Enum value, int32_t max) {
        i32(static_cast<int32_t>(value), 0, max);
    }

    bool fits() const { return fits_; }
    std::vector<uint8_t>& bytes() { return bytes_; }

private:
    void require(bool ok) { fits_ = fits_ && ok; }

    std::vector<uint8_t> bytes_;
    bool fits_ = true;
};

// Reads little-endian values. The first problem (too few bytes, a value out of bounds) sticks: later reads
// return zeros and ok() stays false, so callers check once at the end.
class Reader {
public:
    explicit Reader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    std::span<const uint8_t> take(std::size_t count) {
        require(count <= bytes_.size() - pos_);
        if (!ok_) return {};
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
    int32_t i32(int32_t min, int32_t max) {
        const int32_t value = i32();
        require(value >= min && value <= max);
        return value;
    }
    bool flag() {
        const auto byte = unsignedLE<uint8_t>();
        require(byte <= 1);
        return byte == 1;
    }
    float f32() {
        const float value = std::bit_cast<float>(unsignedLE<uint32_t>());
        require(std::isfinite(value));
        return value;
    }
    // A list length, checked before anything is allocated for it.
    std::size_t count(std::size_t max) {
        const uint32_t count = unsignedLE<uint32_t>();
        require(count <= max);
        return ok_ ? count : 0;
    }
    template <class Enum>
    Enum enumValue(int32_t max) {
        return static_cast<Enum>(i32(0, max));
    }

    bool ok() const { return ok_; }
    bool atEnd() const { return pos_ == bytes_.size(); }

private:
    void require(bool ok) { ok_ = ok_ && ok; }

    std::span<const uint8_t> bytes_;
    std::size_t pos_ = 0;
    bool ok_ = true;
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
    w.enumValue(item.getItemType(), kMaxItemType);
    w.i32(item.getBoardRow(), 0, kSaveMaxBoardIndex);
    w.i32(item.getBoardCol(), 0, kSaveMaxBoardIndex);
    w.i32(item.chumLife);
    w.i32(item.chumPerson);
    w.i32(item.chumRotation);
    w.i32(item.chumTopLayer);
}

SavedBoardItem readItem(Reader& r) {
    const auto type = r.enumValue<BoardItemType>(kMaxItemType);
    const int32_t row = r.i32(0, kSaveMaxBoardIndex);
    const int32_t col = r.i32(0, kSaveMaxBoardIndex);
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
                      [](Writer& out, AchieveId id) { out.enumValue(id, kMaxAchieveId); });
    w.flag(save.playBenchmarkOne);
    w.flag(save.playBenchmarkTwo);
    w.flag(save.regularThemeActive);
    w.flag(save.playBenchmarkThree);
}

SaveObject readSave(Reader& r) {
    SaveObject save;
    save.bestScore = r.i32();
    save.soundOff = r.flag();
    if (r.flag()) save.inProgressBoardData = std::make_unique<SavedBoardData>(readBoard(r));
    if (r.flag()) save.gameStats = readStats(r);
    save.achieves = readOptionalList<AchieveId>(r, kAchieveCount,
                                                [](Reader& in) { return in.enumValue<AchieveId>(kMaxAchieveId); });
    save.playBenchmarkOne = r.flag();
    save.playBenchmarkTwo = r.flag();
    save.regularThemeActive = r.flag();
    save.playBenchmarkThree = r.flag();
    return save;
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
    w.unsignedLE(crc32(payload));
    return std::move(w.bytes());
}

std::optional<std::vector<uint8_t>> encodeSave(const SaveObject& save) {
    Writer payload;
    writeSave(payload, save);
    if (!payload.fits() || payload.bytes().size() > kSaveMaxPayloadBytes) return std::nullopt;
    return frameSavePayload(payload.bytes());
}

std::optional<SaveObject> decodeSave(std::span<const uint8_t> bytes) {
    Reader header(bytes);
    const auto magic = header.take(kMagic.size());
    const auto version = header.unsignedLE<uint16_t>();
    const auto length = header.unsignedLE<uint32_t>();
    if (!header.ok() || !std::ranges::equal(magic, kMagic) || version != kSaveFormatVersion ||
        length > kSaveMaxPayloadBytes || bytes.size() != kSaveHeaderBytes + length + 4) {
        return std::nullopt;
    }
    const auto payload = bytes.subspan(kSaveHeaderBytes, length);
    if (Reader(bytes.last(4)).unsignedLE<uint32_t>() != crc32(payload)) return std::nullopt;

    Reader r(payload);
    SaveObject save = readSave(r);
    if (!r.ok() || !r.atEnd()) return std::nullopt;
    return save;
}

}  // namespace sharkpack

/*
 * Checks the byte format of a save: what encodeSave writes, and what decodeSave and readSaveFile
 * accept or refuse. A typical test encodes the record from oneOfEverything(), then cuts, patches
 * or reframes the bytes and reads them back. kField holds the payload offsets those patches use,
 * so the record and the offsets must change together. Payload patches that have to get past the
 * checksum go through frameSavePayload, which computes a new one; patches to a whole file leave
 * the old checksum in place.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "persistence/SaveCodec.h"
#include "support/SaveFiles.h"

namespace sharkpack {
namespace {

// One of everything, so each field sits at a known offset of the payload (see kField below).
SaveObject oneOfEverything() {
    // One board item, one last score and one achievement keep each list at length 1. Adding an
    // entry, or leaving out the board or the stats, would shift the fields behind it and break
    // kField.
    SaveObject save;
    save.bestScore = 1234;
    save.soundOff = true;
    save.inProgressBoardData = std::make_unique<SavedBoardData>();
    SavedBoardData& board = *save.inProgressBoardData;
    board.currentRound = 3;
    board.sharkCount = 2;
    board.achievingBestScore = true;
    board.hasSeenApproachInstruct = true;
    board.launchVelX = 1.5f;
    board.launchVelY = -2.25f;
    SavedBoardItem item(BoardItemType::SharkIncreaser, 4, 5);
    item.chumLife = 6;
    board.boardItems.push_back(item);
    save.gameStats = Stats{.chumDestroyCount = 7, .lastScores = std::vector<int32_t>{42}, .cumulativeScore = 99};
    save.achieves = std::vector<AchieveId>{AchieveId::Rookie};
    save.playBenchmarkTwo = true;
    save.regularThemeActive = false;
    save.lessonsSeen = lessonBit(Lesson::RaftColours) | lessonBit(Lesson::Gaps);
    return save;
}

// Payload offsets of oneOfEverything(); they follow from the layout in docs/save-file.md.
namespace kField {
// bestScore fills bytes 0 to 3, so soundOff is at 4. The item count at 26 takes 4 bytes, the
// single item starts at 30 with its type, its row follows at 34, and its seven 4-byte fields end
// at 58, where the stats begin. lessonsSeen at 97 is the last byte, which makes the size 98.
constexpr std::size_t soundOff = 4, boardPresent = 5, caveInstruct = 15, launchVelX = 18, launchVelY = 22,
                      itemCount = 26, itemRow = 34, statsPresent = 58, lastScoresCount = 72, achievesCount = 85,
                      firstAchieve = 89, regularTheme = 95, playBenchmarkThree = 96, lessonsSeen = 97,
                      payloadSize = 98;
}

// Lowest byte first, whatever the byte order of the machine: 82 becomes 0x52, 0, 0, 0.
std::vector<uint8_t> le32(const std::vector<uint32_t>& values) {
    std::vector<uint8_t> bytes;
    for (uint32_t v : values) {
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<uint8_t>(v >> shift));
    }
    return bytes;
}

// The caller makes sure that four bytes exist from `at` on. Each byte is widened to uint32_t
// before the shift, because a promoted int would overflow when a top byte of 0x80 or more is
// shifted by 24.
uint32_t readLe32(const std::vector<uint8_t>& bytes, std::size_t at) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= uint32_t{bytes[at + i]} << (8 * i);
    return v;
}

// Replaces `removed` bytes at `at` with `inserted`.
void splice(std::vector<uint8_t>& bytes, std::size_t at, std::size_t removed, const std::vector<uint8_t>& inserted) {
    // begin() is asked for again after the erase, which invalidates iterators from the cut
    // onwards. When the two lengths differ, fields behind the cut move and kField no longer holds
    // for them.
    bytes.erase(bytes.begin() + at, bytes.begin() + at + removed);
    bytes.insert(bytes.begin() + at, inserted.begin(), inserted.end());
}

// The 4 bytes left off at the end are the checksum. The file must hold at least a header and a
// checksum, or the range would run backwards.
std::vector<uint8_t> payloadOf(const std::vector<uint8_t>& file) {
    return {file.begin() + kSaveHeaderBytes, file.end() - 4};
}

// Uses EXPECT with a fallback value because a fatal ASSERT needs a function returning void. A
// failed encode is reported here and the caller goes on with an empty vector.
std::vector<uint8_t> encoded(const SaveObject& save) {
    auto bytes = encodeSave(save);
    EXPECT_TRUE(bytes.has_value());
    return bytes.value_or(std::vector<uint8_t>{});
}

TEST(SaveCodecTest, ChecksumIsTheStandardCrc32) {
    // These nine digits are the customary CRC-32 check input. size() leaves out the terminating
    // zero, which would change the sum.
    const std::string check = "123456789";
    EXPECT_EQ(crc32({reinterpret_cast<const uint8_t*>(check.data()), check.size()}), 0xCBF43926u);
    EXPECT_EQ(crc32({}), 0u);
}

TEST(SaveCodecTest, FileIsHeaderPayloadAndChecksumLittleEndian) {
    const auto file = encoded(oneOfEverything());
    // Fatal, as the reads below index fixed offsets that a shorter file would not have.
    ASSERT_EQ(file.size(), kSaveHeaderBytes + kField::payloadSize + 4);
    EXPECT_EQ(std::string(file.begin(), file.begin() + 4), "SHKP");
    EXPECT_EQ(file[4], 2);
    EXPECT_EQ(file[5], 0);
    EXPECT_EQ(readLe32(file, 6), kField::payloadSize);
    const auto payload = payloadOf(file);
    EXPECT_EQ(readLe32(file, file.size() - 4), crc32(std::span(file).first(file.size() - 4)))
        << "the checksum covers the header too";

    EXPECT_EQ(readLe32(payload, 0), 1234u) << "bestScore leads";
    EXPECT_EQ(payload[kField::boardPresent], 1);
    // 2.25 is 1.125 times 2: the sign gives 0x80000000, the exponent 128 gives 0x40000000 and the
    // fraction 0.125 gives 0x00100000.
    EXPECT_EQ(readLe32(payload, kField::launchVelY), 0xC0100000u) << "-2.25f as IEEE bits";
    EXPECT_EQ(readLe32(payload, kField::itemRow), 4u);
    EXPECT_EQ(readLe32(payload, kField::firstAchieve), static_cast<uint32_t>(AchieveId::Rookie));
    EXPECT_EQ(payload[kField::regularTheme], 0);
    EXPECT_EQ(payload[kField::lessonsSeen], 0b1010) << "a bit per lesson, raft colours and gaps";
}

// A version 1 file is the payload up to the last marker, checksummed without its header. Its player is
// taught unless their best shows they learned the rules long ago.
TEST(SaveCodecTest, AVersionOneFileReadsWithTheLessonsItsBestScoreImplies) {
    // The rows 9 and 10 pin the threshold from both sides: 9 reads as no lessons, 10 as all of
    // them.
    const struct {
        int32_t best;
        LessonSet seen;
    } cases[] = {{0, 0}, {9, 0}, {10, kAllLessons}, {1234, kAllLessons}};
    for (const auto& c : cases) {
        SaveObject save = oneOfEverything();
        save.bestScore = c.best;
        auto payload = payloadOf(encoded(save));
        // Drops the lessons byte, the last of the payload. The record's own 0b1010 cannot reach
        // the reading, so the expected lessons are set from the table below.
        payload.pop_back();
        const SaveReading reading = readSaveFile(testing_support::versionOneFile(payload));
        ASSERT_EQ(reading.kind, SaveReading::Kind::Record) << c.best << ": " << reading.problem;
        EXPECT_EQ(reading.version, 1);
        save.lessonsSeen = c.seen;
        EXPECT_TRUE(*reading.record == save) << "best " << c.best;
    }
}

TEST(SaveCodecTest, AVersionOneFileIsHeldToItsOwnLayout) {
    const auto payload = payloadOf(encoded(oneOfEverything()));
    EXPECT_EQ(readSaveFile(testing_support::versionOneFile(payload)).problem, "bytes follow its last field")
        << "version 1 has no lessons byte";
    // Without the lessons byte this is a proper version 1 file, and byte 4, the low byte of the
    // version, becomes its only flaw. The reader then expects a sum over header and payload, while
    // the stored one covers the payload alone.
    auto v1 = testing_support::versionOneFile({payload.begin(), payload.end() - 1});
    v1[4] = 2;
    EXPECT_EQ(readSaveFile(v1).problem, "its checksum does not match") << "a version 1 file named 2";
    auto v2 = encoded(oneOfEverything());
    v2[4] = 1;
    EXPECT_EQ(readSaveFile(v2).problem, "its checksum does not match") << "a version 2 file named 1";
}

TEST(SaveCodecTest, EmptyListsStayDistinctFromNone) {
    // The first record has no board, stats or achievements; the second has each of them, but
    // empty. Both must come back equal, so a count of 0 cannot stand in for absence.
    SaveObject records[2];
    SaveObject& empties = records[1];
    empties.inProgressBoardData = std::make_unique<SavedBoardData>();
    empties.gameStats = Stats{.lastScores = std::vector<int32_t>{}};
    empties.achieves = std::vector<AchieveId>{};
    for (const SaveObject& original : records) {
        const auto decoded = decodeSave(encoded(original));
        ASSERT_TRUE(decoded.has_value());
        EXPECT_TRUE(*decoded == original);
    }
}

TEST(SaveCodecTest, EveryShortenedOrLengthenedFileIsRefused) {
    const auto file = encoded(oneOfEverything());
    // Shows that the whole file is good, so the refusals below come from its length alone.
    ASSERT_TRUE(decodeSave(file).has_value());
    for (std::size_t length = 0; length < file.size(); ++length) {
        EXPECT_FALSE(decodeSave(std::span(file).first(length)).has_value()) << "cut to " << length << " bytes";
    }
    auto longer = file;
    longer.push_back(0);
    EXPECT_FALSE(decodeSave(longer).has_value());
}

// One row of the damage table. `apply` edits the payload in place and may change its length;
// `name` identifies the row when a check fails.
struct Tamper {
    const char* name;
    std::function<void(std::vector<uint8_t>& payload)> apply;
};

// Damage the checksum cannot catch: the payload is framed again with a fresh CRC, so only the field
// checks stand between these and the game. (Values that are well-formed but unplayable, a row of 9 or an
// unknown achievement, are for the bounds: SaveBoundsTest.)
TEST(SaveCodecTest, MalformedFieldsAreRefusedEvenWithAGoodChecksum) {
    // The count and 82 items of seven fields make 575 values, or 2300 bytes. 82 is one more than a
    // 9 by 9 board has squares, so only the number of items is wrong, not the items.
    const auto eightyTwoItems = [] {
        std::vector<uint32_t> fields{82};
        for (int i = 0; i < 82; ++i) fields.insert(fields.end(), {0, 1, 2, 0, 0, 0, 0});  // raft at row 1, col 2
        return le32(fields);
    }();
    // The inner function captures by copy, since `at` and `value` are gone once setByte returns
    // and the table runs it later.
    const auto setByte = [](std::size_t at, uint8_t value) {
        return [=](std::vector<uint8_t>& p) { p[at] = value; };
    };
    const auto setLe32 = [](std::size_t at, uint32_t value) {
        return [=](std::vector<uint8_t>& p) { splice(p, at, 4, le32({value})); };
    };
    // A list length and that many copies of one value.
    const auto repeatedLe32 = [](uint32_t count, uint32_t value) {
        // For (11, 50) this makes twelve values of 50 and overwrites the first with 11, leaving a
        // count and eleven scores.
        std::vector<uint32_t> values(count + 1, value);
        values[0] = count;
        return le32(values);
    };
    // Each splice replaces a count together with its single entry: 4 + 28 bytes for the board
    // item, 4 + 4 for a score or an achievement. The rows that capture by reference use locals
    // declared above, which outlive the table.
    const Tamper table[] = {
        {"sound flag of 2", setByte(kField::soundOff, 2)},
        {"board presence of 2", setByte(kField::boardPresent, 2)},
        {"instruction flag of 255", setByte(kField::caveInstruct, 255)},
        {"NaN launch velocity", setLe32(kField::launchVelX, 0x7FC00000u)},
        {"infinite launch velocity", setLe32(kField::launchVelY, 0xFF800000u)},
        {"a billion board items", setLe32(kField::itemCount, 1000000000u)},
        {"item count of 2^32-1", setLe32(kField::itemCount, 0xFFFFFFFFu)},
        {"82 well-formed board items",
         [&](std::vector<uint8_t>& p) { splice(p, kField::itemCount, 4 + 28, eightyTwoItems); }},
        {"stats presence of 2", setByte(kField::statsPresent, 2)},
        {"11 last scores",
         [&](std::vector<uint8_t>& p) { splice(p, kField::lastScoresCount, 8, repeatedLe32(11, 50)); }},
        {"35 achievements",
         [&](std::vector<uint8_t>& p) { splice(p, kField::achievesCount, 8, repeatedLe32(35, 1)); }},
        {"theme flag of 2", setByte(kField::regularTheme, 2)},
        {"lessons byte missing", [](std::vector<uint8_t>& p) { p.pop_back(); }},
        {"a byte after the last field", [](std::vector<uint8_t>& p) { p.push_back(0); }},
    };
    const auto payload = payloadOf(encoded(oneOfEverything()));
    ASSERT_EQ(payload.size(), kField::payloadSize);
    // The control: an unchanged payload loads after being framed again, so a refusal below is due
    // to the tampering and not to the framing.
    const auto untouched = decodeSave(frameSavePayload(payload));
    ASSERT_TRUE(untouched.has_value());
    EXPECT_TRUE(*untouched == oneOfEverything());
    ASSERT_EQ(payload[kField::playBenchmarkThree], 0) << "offsets match the layout";
    ASSERT_EQ(payload[kField::lessonsSeen], 0b1010) << "offsets match the layout";

    for (const Tamper& t : table) {
        // A fresh copy for each row, so that damage does not add up and the offsets still fit.
        auto damaged = payload;
        t.apply(damaged);
        const SaveReading reading = readSaveFile(frameSavePayload(damaged));
        EXPECT_EQ(reading.kind, SaveReading::Kind::Damaged) << t.name;
        EXPECT_FALSE(reading.record.has_value()) << t.name;
        EXPECT_FALSE(reading.problem.empty()) << t.name;
    }
}

TEST(SaveCodecTest, ANewerGamesFileIsToldFromADamagedOne) {
    // Five bytes are far too few for a record of this format. A newer file is recognised by its
    // version and checksum, without decoding its fields.
    const std::vector<uint8_t> somePayload{1, 2, 3, 4, 5};
    for (uint16_t version : {uint16_t{3}, uint16_t{7}, uint16_t{0xFFFF}}) {
        const SaveReading newer = readSaveFile(testing_support::laterVersionFile(version, somePayload));
        EXPECT_EQ(newer.kind, SaveReading::Kind::NewerVersion) << version;
        EXPECT_EQ(newer.version, version);
        EXPECT_FALSE(newer.record.has_value());
    }
    auto flipped = testing_support::laterVersionFile(3, somePayload);
    // Turns the second payload byte from 2 into 0x12 and leaves the checksum as it was.
    flipped[kSaveHeaderBytes + 1] ^= 0x10;
    const SaveReading damaged = readSaveFile(flipped);
    EXPECT_EQ(damaged.kind, SaveReading::Kind::Damaged) << "a newer file with a flipped bit is damaged";
    EXPECT_EQ(damaged.problem, "it names format version 3 but its checksum does not match");
}

// Whichever bit of a good file flips (magic, version, length, payload or checksum), it reads as damage:
// never as some other record, and never as a newer game's file to be left alone for good.
TEST(SaveCodecTest, EverySingleFlippedBitReadsAsDamage) {
    const auto file = encoded(oneOfEverything());
    ASSERT_EQ(readSaveFile(file).kind, SaveReading::Kind::Record);
    // Counts bits across the whole file. Bit 32 is the lowest of byte 4 and turns version 2 into
    // 3; the checksum over the header is what keeps that from reading as a newer game's file.
    for (std::size_t bit = 0; bit < 8 * file.size(); ++bit) {
        auto flipped = file;
        flipped[bit / 8] ^= static_cast<uint8_t>(1u << (bit % 8));
        const SaveReading reading = readSaveFile(flipped);
        EXPECT_EQ(reading.kind, SaveReading::Kind::Damaged) << "bit " << bit << " of byte " << bit / 8;
    }
}

// `apply` gets a record from oneOfEverything(), whose board, stats and achievements are present,
// so the rows dereference them without a check.
struct Unfit {
    const char* name;
    std::function<void(SaveObject&)> apply;
};

// Writing these would make a file the game then refuses to load, losing the whole save.
TEST(SaveCodecTest, RecordsTheFormatCannotHoldAreNotEncoded) {
    // resize keeps the entry already there: the board gets 81 more items, the scores become 42 and
    // ten 5s, and the achievements Rookie and 34 times Skills.
    const Unfit table[] = {
        {"82 board items",
         [](SaveObject& s) { s.inProgressBoardData->boardItems.resize(82, {BoardItemType::Chum, 1, 1}); }},
        {"NaN velocity", [](SaveObject& s) { s.inProgressBoardData->launchVelX = std::nanf(""); }},
        {"infinite velocity",
         [](SaveObject& s) { s.inProgressBoardData->launchVelY = std::numeric_limits<float>::infinity(); }},
        {"11 last scores", [](SaveObject& s) { s.gameStats->lastScores->resize(11, 5); }},
        {"35 achievements", [](SaveObject& s) { s.achieves->resize(35, AchieveId::Skills); }},
    };
    for (const Unfit& u : table) {
        SaveObject save = oneOfEverything();
        u.apply(save);
        EXPECT_FALSE(encodeSave(save).has_value()) << u.name;
    }
}

}  // namespace
}  // namespace sharkpack

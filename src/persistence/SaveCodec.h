#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/GameLimits.h"
#include "persistence/SaveObject.h"

// The save file's bytes (see docs/save-file.md): a header ("SHKP", format version, payload length), the
// payload with every field of the SaveObject in order, and a CRC-32 of the header and payload. Little-endian
// throughout. Files of version 1 (no lessons seen, a CRC-32 of the payload alone) are still read.
namespace sharkpack {

constexpr uint16_t kSaveFormatVersion = 2;
constexpr uint16_t kOldestSaveFormatVersion = 1;
constexpr std::size_t kSaveHeaderBytes = 10;  // magic, version, payload length
constexpr std::size_t kSaveMaxPayloadBytes = 64 * 1024;
constexpr std::size_t kSaveMaxFileBytes = kSaveHeaderBytes + kSaveMaxPayloadBytes + 4;

// List limits the reader enforces before it allocates; the writer refuses longer lists, so it never writes
// a file it would refuse to read. What values a game can use is for SaveBounds to say.
constexpr std::size_t kSaveMaxBoardItems = kMapSize * kMapSize;

// CRC-32 as in zip and PNG (reflected polynomial 0xEDB88320).
uint32_t crc32(std::span<const uint8_t> bytes);

// Wraps a payload of this version in the header and the checksum.
std::vector<uint8_t> frameSavePayload(std::span<const uint8_t> payload);

// The file's bytes, or nullopt when the record holds something the format cannot (a list past its limit, a
// velocity that is not a finite number).
std::optional<std::vector<uint8_t>> encodeSave(const SaveObject& save);

// What a file's bytes hold: a record of this version or an older one, a newer game's file (which this one must
// leave alone),
// or damage: wrong magic, an unknown version, a length that does not match, a bad checksum, a malformed
// field, a byte left over, said in words about the file ("its checksum does not match").
struct SaveReading {
    enum class Kind { Record, NewerVersion, Damaged };
    Kind kind = Kind::Damaged;
    std::optional<SaveObject> record{};  // with Record
    uint16_t version = 0;                // the format version the file names
    std::string problem{};               // with Damaged
};
SaveReading readSaveFile(std::span<const uint8_t> bytes);

// The record of a well-formed file of this version or an older one, else nullopt.
std::optional<SaveObject> decodeSave(std::span<const uint8_t> bytes);

}  // namespace sharkpack

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "persistence/SaveObject.h"

// The save file's bytes (see docs/save-file.md): a header ("SHKP", format version, payload length), the
// payload with every field of the SaveObject in order, and a CRC-32 of the payload. Little-endian throughout.
namespace sharkpack {

constexpr uint16_t kSaveFormatVersion = 1;
constexpr std::size_t kSaveHeaderBytes = 10;  // magic, version, payload length
constexpr std::size_t kSaveMaxPayloadBytes = 64 * 1024;
constexpr std::size_t kSaveMaxFileBytes = kSaveHeaderBytes + kSaveMaxPayloadBytes + 4;

// Limits the reader enforces; the writer refuses records outside them, so it never writes a file it would
// refuse to read.
constexpr std::size_t kSaveMaxBoardItems = 81;
constexpr int32_t kSaveMaxBoardIndex = 8;  // rows and columns are 0..8

// CRC-32 as in zip and PNG (reflected polynomial 0xEDB88320).
uint32_t crc32(std::span<const uint8_t> bytes);

// Wraps a payload in the header and the checksum.
std::vector<uint8_t> frameSavePayload(std::span<const uint8_t> payload);

// The file's bytes, or nullopt when the record holds something the format cannot (too many items, a
// position off the board, a velocity that is not a finite number, an unknown achievement...).
std::optional<std::vector<uint8_t>> encodeSave(const SaveObject& save);

// The record, or nullopt for anything but a well-formed file of this version: wrong magic, version or
// checksum, a length that does not match, a value out of bounds, a byte left over.
std::optional<SaveObject> decodeSave(std::span<const uint8_t> bytes);

}  // namespace sharkpack

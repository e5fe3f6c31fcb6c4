// Feeds save files to the reader and what it decodes to the bounds. A random change to a file almost always
// breaks its checksum, which would hide every field behind it, so the mutators here change the payload and
// frame it again with a good header and checksum: the fuzzer's inputs stay files that pass the checksum, and
// every value decoded from them reaches the bounds. One mutation in eight goes to the raw bytes instead,
// for the header, length and checksum checks.
// Whatever decodes and the bounds leave alone re-encodes to the very same bytes (one encoding per record), when
// it was of this version: an older file is written anew in this one;
// what the bounds make of any record encodes, decodes back equal and passes the bounds unchanged.
// Build and run with tools/fuzz.sh.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <span>
#include <vector>

#include "persistence/SaveBounds.h"
#include "persistence/SaveCodec.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

using sharkpack::kSaveHeaderBytes;
constexpr std::size_t kFrameBytes = kSaveHeaderBytes + 4;  // the header and the checksum around a payload

void require(bool holds) {
    if (!holds) std::abort();
}

void checkBounded(const sharkpack::SaveObject& bounded) {
    const auto encoded = sharkpack::encodeSave(bounded);
    require(encoded.has_value());
    auto again = sharkpack::decodeSave(*encoded);
    require(again && *again == bounded);
    require(sharkpack::boundSave(std::move(*again)).changes.empty());
}

void checkFile(std::span<const uint8_t> file) {
    sharkpack::SaveReading reading = sharkpack::readSaveFile(file);
    if (!reading.record) return;
    sharkpack::BoundedSave bounded = sharkpack::boundSave(std::move(*reading.record));
    checkBounded(bounded.save);
    if (bounded.changes.empty() && reading.version == sharkpack::kSaveFormatVersion) {
        const auto encoded = sharkpack::encodeSave(bounded.save);
        require(std::ranges::equal(*encoded, file));
    }
}

// The bytes between the header and the checksum (of any input long enough to have both).
std::vector<uint8_t> payloadOf(const uint8_t* data, size_t size) {
    if (size < kFrameBytes) return {};
    return {data + kSaveHeaderBytes, data + size - 4};
}

// Frames `payload` as a file into `out`; the length written.
size_t frameInto(const std::vector<uint8_t>& payload, uint8_t* out) {
    const auto file = sharkpack::frameSavePayload(payload);
    std::ranges::copy(file, out);
    return file.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    checkFile({data, size});
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int seed) {
    if (seed % 8 == 0 || maxSize < kFrameBytes) return LLVMFuzzerMutate(data, size, maxSize);
    std::vector<uint8_t> payload = payloadOf(data, size);
    const size_t room = std::min(maxSize - kFrameBytes, sharkpack::kSaveMaxPayloadBytes);
    const size_t used = std::min(payload.size(), room);
    payload.resize(room);
    payload.resize(LLVMFuzzerMutate(payload.data(), used, room));
    return frameInto(payload, data);
}

// A payload begun from one input and ended from another, framed.
extern "C" size_t LLVMFuzzerCustomCrossOver(const uint8_t* data1, size_t size1, const uint8_t* data2, size_t size2,
                                            uint8_t* out, size_t maxOutSize, unsigned int seed) {
    if (maxOutSize < kFrameBytes) return 0;
    const std::vector<uint8_t> first = payloadOf(data1, size1), second = payloadOf(data2, size2);
    std::minstd_rand random(seed);
    const size_t cut1 = first.empty() ? 0 : random() % (first.size() + 1);
    const size_t cut2 = second.empty() ? 0 : random() % (second.size() + 1);
    std::vector<uint8_t> payload(first.begin(), first.begin() + static_cast<std::ptrdiff_t>(cut1));
    payload.insert(payload.end(), second.begin() + static_cast<std::ptrdiff_t>(cut2), second.end());
    payload.resize(std::min(payload.size(), maxOutSize - kFrameBytes));
    return frameInto(payload, out);
}

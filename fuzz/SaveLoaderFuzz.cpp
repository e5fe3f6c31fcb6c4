// Feeds arbitrary bytes to the save-file reader, twice: as a whole file (header, length and checksum
// checks) and wrapped as the payload of a well-framed file (the field checks, which a checksum would
// otherwise hide from random mutation). Whatever the reader accepts must survive a second trip unchanged:
// there is exactly one encoding per record, so re-encoding gives back the very same bytes.
// Build and run with tools/fuzz-save.sh.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "persistence/SaveCodec.h"

namespace {

void checkRoundTrip(std::span<const uint8_t> file) {
    const auto decoded = sharkpack::decodeSave(file);
    if (!decoded) return;
    const auto encoded = sharkpack::encodeSave(*decoded);
    if (!encoded || !std::ranges::equal(*encoded, file)) std::abort();
    const auto again = sharkpack::decodeSave(*encoded);
    if (!again || !(*again == *decoded)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> input(data, size);
    checkRoundTrip(input);
    if (size <= sharkpack::kSaveMaxPayloadBytes) checkRoundTrip(sharkpack::frameSavePayload(input));
    return 0;
}

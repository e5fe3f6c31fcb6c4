#include "persistence/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

namespace sharkpack {

namespace {

bool writeAndSync(std::FILE* file, std::span<const uint8_t> bytes) {
    return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0 &&
           ::fsync(::fileno(file)) == 0;
}

// `created` tells the caller whether there is a file to clean up, even when writing it failed.
bool writeNewFile(const std::string& path, std::span<const uint8_t> bytes, bool& created) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    created = true;
    const bool written = writeAndSync(file, bytes);
    // fclose can still report a write error, so its result counts too.
    return std::fclose(file) == 0 && written;
}

// Makes the rename itself durable: until the folder is synced, a power cut may bring back the old entry.
bool syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}

}  // namespace

bool replaceFileAtomically(const std::string& path, std::span<const uint8_t> bytes) {
    const std::string temp = path + ".tmp";
    bool created = false;
    if (!writeNewFile(temp, bytes, created) || std::rename(temp.c_str(), path.c_str()) != 0) {
        if (created) std::remove(temp.c_str());
        return false;
    }
    return syncFolder(std::filesystem::path(path).parent_path());
}

std::optional<std::vector<uint8_t>> readWholeFile(const std::string& path, std::size_t maxBytes) {
    // One byte of room beyond the limit tells an oversized file from one that just fits.
    std::vector<uint8_t> bytes(maxBytes + 1);
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return std::nullopt;
    const std::size_t count = std::fread(bytes.data(), 1, bytes.size(), file);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed || count > maxBytes) return std::nullopt;
    bytes.resize(count);
    return bytes;
}

}  // namespace sharkpack

#include "persistence/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace sharkpack {

namespace {

// A test hook for the kill soak: SHARKPACK_TEST_KILL_IN_SAVE=mid-temp or after-temp, optionally ":N" for the
// Nth write of the process (default the first), ends the process as a system kill would, halfway through
// writing the temporary file or between writing it and the rename. Read once.
enum class KillPoint { None, MidTemp, AfterTemp };

struct KillHook {
    KillPoint point = KillPoint::None;
    long write = 1;
};

KillHook readKillHook() {
    KillHook hook;
    const char* value = std::getenv("SHARKPACK_TEST_KILL_IN_SAVE");
    if (!value) return hook;
    const std::string_view text(value);
    const std::string_view name = text.substr(0, text.find(':'));
    if (name == "mid-temp") hook.point = KillPoint::MidTemp;
    if (name == "after-temp") hook.point = KillPoint::AfterTemp;
    if (const auto colon = text.find(':'); colon != std::string_view::npos) hook.write = std::atol(value + colon + 1);
    return hook;
}

// Whether this write, at this point, is the one to die in.
bool killHere(KillPoint point) {
    static const KillHook hook = readKillHook();
    static long writes = 0;
    if (hook.point == KillPoint::None) return false;
    if (point == KillPoint::MidTemp) ++writes;  // every write passes the middle first
    return hook.point == point && writes == hook.write;
}

void killIf(KillPoint point, std::FILE* flushFirst = nullptr) {
    if (!killHere(point)) return;
    if (flushFirst) std::fflush(flushFirst);
    std::raise(SIGKILL);
}

bool writeAndSync(std::FILE* file, std::span<const uint8_t> bytes) {
    const std::size_t half = bytes.size() / 2;
    if (std::fwrite(bytes.data(), 1, half, file) != half) return false;
    killIf(KillPoint::MidTemp, file);
    return std::fwrite(bytes.data() + half, 1, bytes.size() - half, file) == bytes.size() - half &&
           std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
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
    const bool written = writeNewFile(temp, bytes, created);
    if (written) killIf(KillPoint::AfterTemp);
    if (!written || std::rename(temp.c_str(), path.c_str()) != 0) {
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

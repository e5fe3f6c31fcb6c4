#include "persistence/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "host/Platform.h"
#include "host/StorageFlush.h"
#include "persistence/DataFile.h"
#include "persistence/UnwrittenFiles.h"

namespace sharkpack {

namespace {

constexpr std::string_view kTemporaryMark = ".tmp";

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
    static std::atomic<long> writes = 0;
    if (hook.point == KillPoint::None) return false;
    if (point == KillPoint::MidTemp) ++writes;  // every write passes the middle first
    return hook.point == point && writes == hook.write;
}

void killIf(KillPoint point) {
    if (killHere(point)) std::raise(SIGKILL);
}

// Unique to this process and write: another process's temporary file, or one left by a killed one, is
// never taken over.
std::string temporaryName(const std::string& path) {
    static std::atomic<unsigned long> writes = 0;
    return path + std::string(kTemporaryMark) + '-' + std::to_string(::getpid()) + '-' + std::to_string(++writes);
}

bool allDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "<file>.tmp" (earlier versions) or "<file>.tmp-<process>-<write>".
bool isTemporaryName(std::string_view name) {
    const auto mark = name.rfind(kTemporaryMark);
    if (mark == std::string_view::npos || mark == 0) return false;
    const std::string_view rest = name.substr(mark + kTemporaryMark.size());
    if (rest.empty()) return true;
    const auto dash = rest.find('-', 1);
    return rest[0] == '-' && dash != std::string_view::npos && allDigits(rest.substr(1, dash - 1)) &&
           allDigits(rest.substr(dash + 1));
}

bool writeAndSync(DataFile& file, std::span<const uint8_t> bytes) {
    const std::size_t half = bytes.size() / 2;
    if (!file.write(bytes.first(half))) return false;
    killIf(KillPoint::MidTemp);
    // close can still report a write error, so its result counts too.
    return file.write(bytes.subspan(half)) && file.sync() && file.close();
}

// Makes the rename itself durable: until the folder is synced, a power cut may bring back the old entry.
bool syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}

// `failure` is empty when the file is in place.
std::string replace(const std::string& path, std::span<const uint8_t> bytes) {
    const std::string temp = temporaryName(path);
    DataFile file(temp, O_WRONLY | O_CREAT | O_EXCL);
    if (!file.isOpen()) return path + ": temporary file not made: " + file.reason();
    if (!writeAndSync(file, bytes)) {
        std::remove(temp.c_str());
        return path + ": temporary file not written: " + file.reason();
    }
    killIf(KillPoint::AfterTemp);
    std::string reason;
    if (!renameOverRegularFile(temp, path, reason)) {
        std::remove(temp.c_str());
        return path + ": " + reason;
    }
    return syncFolder(std::filesystem::path(path).parent_path()) ? "" : path + ": its folder not synced";
}

}  // namespace

bool replaceFileAtomically(const std::string& path, std::span<const uint8_t> bytes) {
    std::string failure;
    return replaceFileAtomically(path, bytes, failure);
}

bool replaceFileAtomically(const std::string& path, std::span<const uint8_t> bytes, std::string& failure) {
    failure = replace(path, bytes);
    unwritten_files::noteWrite(path, failure);
    if (failure.empty()) host::storage::committed();
    return failure.empty();
}

std::optional<std::vector<uint8_t>> readWholeFile(const std::string& path, std::size_t maxBytes) {
    std::string failure;
    return readWholeFile(path, maxBytes, failure);
}

std::optional<std::vector<uint8_t>> readWholeFile(const std::string& path, std::size_t maxBytes,
                                                  std::string& failure) {
    failure.clear();
    DataFile file(path, O_RDONLY);
    if (!file.isOpen()) {
        if (!file.missing()) failure = path + ": " + file.reason();
        return std::nullopt;
    }
    // One byte of room beyond the limit tells an oversized file from one that just fits.
    std::vector<uint8_t> bytes(maxBytes + 1);
    const std::optional<std::size_t> count = file.read(bytes);
    if (!count) {
        failure = path + ": " + file.reason();
        return std::nullopt;
    }
    if (*count > maxBytes) {
        failure = path + ": larger than " + std::to_string(maxBytes) + " bytes";
        return std::nullopt;
    }
    bytes.resize(*count);
    return bytes;
}

void removeLeftoverTemporaryFiles(const std::string& folder) {
    std::error_code error;
    for (auto it = std::filesystem::directory_iterator(folder, error);
         !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        if (!isTemporaryName(it->path().filename().string())) continue;
        const std::string path = it->path().string();
        // unlink removes a link itself, never what it points at, and refuses a folder.
        if (::unlink(path.c_str()) == 0)
            host::debuglog::write("removed a temporary file left by an earlier run: " + path);
        else
            host::debuglog::warn("left alone at a temporary file's name: " + path + ": " + std::strerror(errno));
    }
}

}  // namespace sharkpack

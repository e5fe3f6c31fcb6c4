#include "services/RotatingLogFile.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <memory>
#include <span>
#include <utility>

#include "host/BackgroundWrites.h"
#include "host/Platform.h"
#include "persistence/DataFile.h"
#include "persistence/UnwrittenFiles.h"

namespace sharkpack {

namespace {

// Moves a file that `bytes` more would take past `maxBytes` to "<path>.1"; empty when there is room now.
std::string makeRoomFor(const std::string& path, std::uintmax_t maxBytes, std::uintmax_t bytes) {
    struct stat status {};
    // A missing file has room; what is not a regular file is refused by the open that follows.
    if (::lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return "";
    const auto size = static_cast<std::uintmax_t>(status.st_size);
    if (size == 0 || size + bytes <= maxBytes) return "";
    std::string reason;
    return renameOverRegularFile(path, path + ".1", reason) ? "" : "moving it to " + path + ".1: " + reason;
}

// Empty when `text` is at the end of the file; otherwise why not.
std::string appendWhole(const std::string& path, std::uintmax_t maxBytes, const std::string& text) {
    if (std::string reason = makeRoomFor(path, maxBytes, text.size()); !reason.empty()) return reason;
    DataFile file(path, O_WRONLY | O_APPEND | O_CREAT);
    const std::optional<std::uintmax_t> size = file.size();
    if (!size) return file.reason();
    if (!file.write(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()))) {
        const std::string reason = file.reason();
        file.truncate(*size);
        return reason;
    }
    return file.close() ? "" : file.reason();
}

}  // namespace

RotatingLogFile::RotatingLogFile(std::string path, std::uintmax_t maxBytes)
    : path_(std::move(path)), maxBytes_(maxBytes) {}

RotatingLogFile::~RotatingLogFile() { host::background_writes::drain(); }

void RotatingLogFile::append(const std::string& line) {
    auto reason = std::make_shared<std::string>();
    host::background_writes::submit(
        [path = path_, maxBytes = maxBytes_, text = line + '\n', reason] { *reason = appendWhole(path, maxBytes, text); },
        [this, reason] { noteAppend(*reason); });
}

void RotatingLogFile::noteAppend(const std::string& reason) {
    const std::string failure = reason.empty() ? "" : path_ + ": " + reason;
    unwritten_files::noteWrite(path_, failure);
    if (failure.empty() || failureReported_) return;
    failureReported_ = true;
    host::debuglog::warn("analytics not written: " + failure);
}

}  // namespace sharkpack

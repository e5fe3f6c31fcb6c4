#include "services/RotatingLogFile.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <span>
#include <utility>

#include "host/Platform.h"
#include "persistence/DataFile.h"
#include "persistence/UnwrittenFiles.h"

namespace sharkpack {

RotatingLogFile::RotatingLogFile(std::string path, std::uintmax_t maxBytes)
    : path_(std::move(path)), maxBytes_(maxBytes) {}

void RotatingLogFile::append(const std::string& line) {
    const std::string reason = write(line + '\n');
    const std::string failure = reason.empty() ? "" : path_ + ": " + reason;
    unwritten_files::noteWrite(path_, failure);
    if (failure.empty() || failureReported_) return;
    failureReported_ = true;
    host::debuglog::warn("analytics not written: " + failure);
}

std::string RotatingLogFile::write(const std::string& text) {
    if (std::string reason = makeRoomFor(text.size()); !reason.empty()) return reason;
    DataFile file(path_, O_WRONLY | O_APPEND | O_CREAT);
    const std::optional<std::uintmax_t> size = file.size();
    if (!size) return file.reason();
    if (!file.write(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()))) {
        const std::string reason = file.reason();
        file.truncate(*size);
        return reason;
    }
    return file.close() ? "" : file.reason();
}

std::string RotatingLogFile::makeRoomFor(std::uintmax_t bytes) {
    struct stat status {};
    // A missing file has room; what is not a regular file is refused by the open that follows.
    if (::lstat(path_.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return "";
    const auto size = static_cast<std::uintmax_t>(status.st_size);
    if (size == 0 || size + bytes <= maxBytes_) return "";
    std::string reason;
    return renameOverRegularFile(path_, path_ + ".1", reason) ? "" : "moving it to " + path_ + ".1: " + reason;
}

}  // namespace sharkpack

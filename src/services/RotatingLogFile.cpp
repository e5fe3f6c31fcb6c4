#include "services/RotatingLogFile.h"

#include <cstdio>
#include <filesystem>
#include <utility>

#include "host/Platform.h"

namespace sharkpack {

RotatingLogFile::RotatingLogFile(std::string path, std::uintmax_t maxBytes)
    : path_(std::move(path)), maxBytes_(maxBytes) {}

void RotatingLogFile::append(const std::string& line) {
    if (write(line + '\n') || failureReported_) return;
    failureReported_ = true;
    host::debuglog::write("analytics not written: " + path_);
}

bool RotatingLogFile::write(const std::string& text) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path_, error);
    // A missing file is size 0 (and an error, which is fine: appending creates it).
    if (!error && size > 0 && size + text.size() > maxBytes_) {
        std::filesystem::rename(path_, path_ + ".1", error);
        if (error) return false;
    }
    std::FILE* file = std::fopen(path_.c_str(), "ab");
    if (!file) return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    return std::fclose(file) == 0 && written;
}

}  // namespace sharkpack

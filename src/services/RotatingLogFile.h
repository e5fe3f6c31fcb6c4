#pragma once

#include <cstdint>
#include <string>

namespace sharkpack {

// A text file that grows a line at a time and stays bounded: a line that would take it past `maxBytes` first
// moves the file to "<path>.1" (replacing the older one) and starts a new one, so at most about twice the limit
// stays on disk. Nothing is fsynced: a line lost in a crash costs nothing. Only a regular file of the folder's
// own is written (persistence/DataFile.h), and a line is written whole or not at all: one cut short by a full
// disk or a file-size limit is taken back.
class RotatingLogFile {
public:
    static constexpr std::uintmax_t kDefaultMaxBytes = 1024 * 1024;

    explicit RotatingLogFile(std::string path, std::uintmax_t maxBytes = kDefaultMaxBytes);
    // Waits for its lines still being written, with their reports.
    ~RotatingLogFile();
    RotatingLogFile(const RotatingLogFile&) = delete;
    RotatingLogFile& operator=(const RotatingLogFile&) = delete;

    // Appends `line` and a newline, through the data folder's writer (host/BackgroundWrites.h), after every
    // write handed to it before. A line that cannot be written is dropped; the first such failure of this file
    // writes one line to the debug log, naming the file and why, at the next frame; later ones stay quiet.
    void append(const std::string& line);

private:
    // `reason` is empty when the line was written; otherwise why not.
    void noteAppend(const std::string& reason);

    std::string path_;
    std::uintmax_t maxBytes_;
    bool failureReported_ = false;
};

}  // namespace sharkpack

#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace host {

// A whole file's bytes, read-only. Where the system can, they are mapped rather than read: only the pages used
// take memory (a CJK font is megabytes, of which a game in one language touches little).
class MappedFile {
public:
    // Throws std::runtime_error naming the file when it cannot be read.
    explicit MappedFile(const std::string& path);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    const char* data() const { return data_; }
    std::size_t size() const { return size_; }

private:
    const char* data_ = nullptr;
    std::size_t size_ = 0;
    bool mapped_ = false;
    std::vector<char> read_;  // where nothing could be mapped
};

}  // namespace host

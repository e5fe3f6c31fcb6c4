#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace sharkpack {

// One file of the data folder, opened only when it is a regular file of the folder's own: never through a
// symbolic link, never one that has other names (hard links) when it is opened for writing, and without
// waiting on a named pipe or a device, whatever stands at its name. Closed with the object.
//
// Each step that fails says why in reason(), without the file's name: the caller knows which file it is.
class DataFile {
public:
    // `flags` as for open(2); no-follow, close-on-exec and, for the open itself, non-blocking are added.
    DataFile(const std::string& path, int flags);
    ~DataFile();
    DataFile(const DataFile&) = delete;
    DataFile& operator=(const DataFile&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    // Opened without O_CREAT, and nothing stands at the name.
    bool missing() const { return missing_; }
    const std::string& reason() const { return reason_; }

    std::optional<std::uintmax_t> size();
    // As many bytes as there are, up to `into.size()`.
    std::optional<std::size_t> read(std::span<uint8_t> into);
    // All of `bytes`: a short write (a full disk, a file-size limit) is a failure.
    bool write(std::span<const uint8_t> bytes);
    bool truncate(std::uintmax_t size);
    bool sync();
    enum class Lock { Taken, HeldElsewhere, Failed };
    // An exclusive lock on the file until it is closed; never waits for another open of it that holds one.
    Lock tryLock();
    // Closes now: a failure the close reports (a write error held back until then) counts.
    bool close();

private:
    bool failWith(int error);
    bool failWith(std::string reason);

    int fd_ = -1;
    bool missing_ = false;
    std::string reason_;
};

// Moves `from` to `to`, replacing a regular file there but nothing else; on failure `reason` says why.
bool renameOverRegularFile(const std::string& from, const std::string& to, std::string& reason);

}  // namespace sharkpack

#include "persistence/DataFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

namespace sharkpack {

namespace {

const char* kindOf(mode_t mode) {
    if (S_ISLNK(mode)) return "a symbolic link";
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "of an unknown kind";
}

std::string notRegular(mode_t mode) { return std::string("not a regular file (") + kindOf(mode) + ")"; }

bool forWriting(int flags) { return (flags & O_ACCMODE) != O_RDONLY; }

// Why `path` cannot be a data file; empty when it is a regular file or nothing stands at the name.
std::string notARegularFile(const std::string& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || S_ISREG(status.st_mode)) return "";
    return notRegular(status.st_mode);
}

}  // namespace

DataFile::DataFile(const std::string& path, int flags) {
    // Non-blocking, so that a pipe or a device at the name cannot hold the open; on the regular file that is
    // kept it changes nothing, so it stays set.
    fd_ = ::open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        const int error = errno;
        missing_ = error == ENOENT && !(flags & O_CREAT);
        // The open refuses a link, a pipe without a reader or a folder with an error of its own; say what it is.
        const std::string kind = notARegularFile(path);
        failWith(kind.empty() ? std::strerror(error) : kind);
        return;
    }
    struct stat status {};
    if (::fstat(fd_, &status) != 0) {
        failWith(errno);
    } else if (!S_ISREG(status.st_mode)) {
        failWith(notRegular(status.st_mode));
    } else if (forWriting(flags) && status.st_nlink > 1) {
        // Another name may lie outside the folder: writing in place would change that file too.
        failWith("a file with other names (hard links)");
    } else {
        return;
    }
    ::close(fd_);
    fd_ = -1;
}

DataFile::~DataFile() {
    if (fd_ >= 0) ::close(fd_);
}

std::optional<std::uintmax_t> DataFile::size() {
    struct stat status {};
    if (fd_ < 0) return std::nullopt;
    if (::fstat(fd_, &status) != 0) {
        failWith(errno);
        return std::nullopt;
    }
    return static_cast<std::uintmax_t>(status.st_size);
}

std::optional<std::size_t> DataFile::read(std::span<uint8_t> into) {
    if (fd_ < 0) return std::nullopt;
    std::size_t done = 0;
    while (done < into.size()) {
        const ssize_t count = ::read(fd_, into.data() + done, into.size() - done);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) {
            failWith(errno);
            return std::nullopt;
        }
        if (count == 0) break;
        done += static_cast<std::size_t>(count);
    }
    return done;
}

bool DataFile::write(std::span<const uint8_t> bytes) {
    if (fd_ < 0) return false;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t count = ::write(fd_, bytes.data() + done, bytes.size() - done);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return failWith(count < 0 ? errno : ENOSPC);
        done += static_cast<std::size_t>(count);
    }
    return true;
}

bool DataFile::truncate(std::uintmax_t size) {
    if (fd_ < 0) return false;
    return ::ftruncate(fd_, static_cast<off_t>(size)) == 0 || failWith(errno);
}

bool DataFile::sync() {
    if (fd_ < 0) return false;
    return ::fsync(fd_) == 0 || failWith(errno);
}

DataFile::Lock DataFile::tryLock() {
    if (fd_ < 0) return Lock::Failed;
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return Lock::Taken;
    if (errno == EWOULDBLOCK) return Lock::HeldElsewhere;
    failWith(errno);
    return Lock::Failed;
}

bool DataFile::close() {
    if (fd_ < 0) return false;
    const int result = ::close(std::exchange(fd_, -1));
    return result == 0 || failWith(errno);
}

bool DataFile::failWith(int error) { return failWith(std::strerror(error)); }

bool DataFile::failWith(std::string reason) {
    reason_ = std::move(reason);
    return false;
}

bool renameOverRegularFile(const std::string& from, const std::string& to, std::string& reason) {
    reason = notARegularFile(to);
    if (!reason.empty()) return false;
    if (std::rename(from.c_str(), to.c_str()) == 0) return true;
    reason = std::strerror(errno);
    return false;
}

}  // namespace sharkpack

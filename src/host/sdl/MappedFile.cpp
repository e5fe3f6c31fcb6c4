/*
 * Gives a file's bytes as one read-only block. The constructor tries mapped() where the POSIX
 * calls are compiled in and falls back to readWhole(), which copies the file into memory and
 * throws when SDL cannot load it. mapped_ records which way it went: the destructor unmaps only a
 * mapping, while bytes held in read_ go with the vector.
 */
#include "host/sdl/MappedFile.h"

#include <SDL2/SDL.h>

#include <stdexcept>

#if defined(__unix__) && !defined(__EMSCRIPTEN__)
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#define SHARKPACK_MAP_FILES 1
#endif

namespace host {

namespace {

#ifdef SHARKPACK_MAP_FILES
// The file mapped, or null (an empty file, or one that cannot be mapped: it is read instead).
const char* mapped(const std::string& path, std::size_t& size) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat info {};
    void* at = MAP_FAILED;
    if (::fstat(fd, &info) == 0 && info.st_size > 0) {
        // Set even when mmap then fails; the constructor overwrites it with the size read.
        size = static_cast<std::size_t>(info.st_size);
        at = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    }
    ::close(fd);  // the mapping keeps the file
    return at == MAP_FAILED ? nullptr : static_cast<const char*>(at);
}
#endif

std::vector<char> readWhole(const std::string& path) {
    size_t size = 0;
    void* data = SDL_LoadFile(path.c_str(), &size);
    if (!data) throw std::runtime_error("cannot read " + path + ": " + SDL_GetError());
    // Copied into a vector so that SDL's own buffer can be freed at once.
    std::vector<char> bytes(static_cast<char*>(data), static_cast<char*>(data) + size);
    SDL_free(data);
    return bytes;
}

}  // namespace

MappedFile::MappedFile(const std::string& path) {
#ifdef SHARKPACK_MAP_FILES
    data_ = mapped(path, size_);
    mapped_ = data_ != nullptr;
#endif
    if (mapped_) return;
    read_ = readWhole(path);
    data_ = read_.data();
    size_ = read_.size();
}

MappedFile::~MappedFile() {
#ifdef SHARKPACK_MAP_FILES
    if (mapped_) ::munmap(const_cast<char*>(data_), size_);
#endif
}

}  // namespace host

#include "persistence/SaveGenerations.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <utility>

#include "persistence/AtomicFile.h"
#include "persistence/SaveCodec.h"

namespace sharkpack {

namespace {

namespace fs = std::filesystem;

// One generation as it is on disk.
struct Found {
    enum class Kind { Missing, NotARegularFile, Unreadable, Read };
    Kind kind = Kind::Missing;
    std::vector<uint8_t> bytes{};
    SaveReading reading{};  // with Read
};

bool isThere(const std::string& path) {
    std::error_code error;  // a status that cannot be had counts as nothing there
    return fs::exists(fs::symlink_status(path, error));
}

Found find(const std::string& path) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    if (!fs::exists(status)) return {};
    if (!fs::is_regular_file(status)) return {.kind = Found::Kind::NotARegularFile};
    auto bytes = readWholeFile(path, kSaveMaxFileBytes);
    if (!bytes) return {.kind = Found::Kind::Unreadable};
    SaveReading reading = readSaveFile(*bytes);
    return {.kind = Found::Kind::Read, .bytes = std::move(*bytes), .reading = std::move(reading)};
}

// The first free name beside `path` for keeping a damaged copy.
std::string asideName(const std::string& path) {
    for (int n = 1;; ++n) {
        std::string name = path + ".damaged-" + std::to_string(n);
        if (!isThere(name)) return name;
    }
}

// Makes the save at `path`, which holds `replaced`, the previous generation. A hard link does it without a
// copy or a sync of its own (the save's write syncs the folder right after); a file system without links
// gets the bytes written instead. Either way the previous generation is replaced atomically.
bool keepAsPrevious(const std::string& path, std::span<const uint8_t> replaced) {
    const std::string previous = previousGenerationPath(path);
    const std::string staging = previous + ".link";
    ::unlink(staging.c_str());  // left by a kill between the link and the rename
    if (::link(path.c_str(), staging.c_str()) == 0) {
        if (::rename(staging.c_str(), previous.c_str()) == 0) return true;
        ::unlink(staging.c_str());
        return false;
    }
    return replaceFileAtomically(previous, replaced);
}

// Goes through the generations, newest first, until one holds a record or must be left alone.
class GenerationLoader {
public:
    explicit GenerationLoader(std::string savePath) : savePath_(std::move(savePath)) {}

    // True when the search ends at `path`.
    bool take(const std::string& path, Found found) {
        switch (found.kind) {
        case Found::Kind::Missing: return false;
        case Found::Kind::NotARegularFile:
            note(path + " is not a regular file; it is left as it is");
            return false;
        case Found::Kind::Unreadable:
            setAside(path, "it cannot be read whole, or holds over " + std::to_string(kSaveMaxFileBytes) + " bytes");
            return false;
        case Found::Kind::Read: break;
        }
        switch (found.reading.kind) {
        case SaveReading::Kind::Record:
            loaded_.record = std::move(*found.reading.record);
            loaded_.source = path;
            if (path == savePath_) loaded_.bytes = std::move(found.bytes);
            return true;
        case SaveReading::Kind::NewerVersion:
            leaveAlone(path + " is from a newer version of the game (save format " +
                       std::to_string(found.reading.version) + "); this version reads format " +
                       std::to_string(kSaveFormatVersion) + " and leaves the file untouched");
            return true;
        case SaveReading::Kind::Damaged: setAside(path, found.reading.problem); return false;
        }
        return false;
    }

    void note(std::string line) { loaded_.log.push_back(std::move(line)); }
    bool loadedFrom(const std::string& path) const { return loaded_.source == path; }
    LoadedSave result() && { return std::move(loaded_); }

private:
    void setAside(const std::string& path, const std::string& problem) {
        const std::string aside = asideName(path);
        std::error_code error;
        fs::rename(path, aside, error);
        if (error) {
            leaveAlone(path + " is damaged (" + problem + ") and cannot be moved aside (" + error.message() +
                       "); this run leaves it untouched");
            return;
        }
        note(path + " is damaged (" + problem + "); it is kept as " + aside);
    }

    void leaveAlone(std::string why) {
        note(why);
        if (!loaded_.leaveAlone) loaded_.leaveAlone = std::move(why);
    }

    std::string savePath_;
    LoadedSave loaded_;
};

}  // namespace

std::string previousGenerationPath(const std::string& path) { return path + ".prev"; }

GenerationsWrite writeSaveGenerations(const std::string& path, std::span<const uint8_t> bytes,
                                      const std::optional<std::vector<uint8_t>>& replaced) {
    const bool keepReplaced = replaced && !std::equal(replaced->begin(), replaced->end(), bytes.begin(), bytes.end());
    GenerationsWrite written;
    written.previousKept = !keepReplaced || keepAsPrevious(path, *replaced);
    replaceFileAtomically(path, bytes, written.failure);
    return written;
}

LoadedSave loadSaveGenerations(const std::string& path) {
    GenerationLoader loader(path);
    const bool wasThere = isThere(path);
    if (loader.take(path, find(path))) return std::move(loader).result();
    const std::string previous = previousGenerationPath(path);
    loader.take(previous, find(previous));
    if (loader.loadedFrom(previous)) {
        loader.note("loaded the previous copy " + previous + " instead of " + path);
    } else if (wasThere) {
        loader.note("no good copy of " + path + " is left; starting from a new record");
    }
    return std::move(loader).result();
}

}  // namespace sharkpack

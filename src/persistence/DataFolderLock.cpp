/*
 * Locks one file in the data folder while constructing and turns every way of not getting the lock
 * into an exception, so an object that exists holds it.
 */
#include "persistence/DataFolderLock.h"

#include <fcntl.h>

#include <stdexcept>

namespace sharkpack {

namespace {

std::string lockFilePath(const std::string& folder) { return folder + '/' + std::string(DataFolderLock::kFileName); }

std::runtime_error cannotLock(const std::string& folder, const std::string& reason) {
    return std::runtime_error("cannot lock the data folder: " + lockFilePath(folder) + ": " + reason);
}

}  // namespace

// Read-only is enough for the lock, and nothing is ever written into the file.
DataFolderLock::DataFolderLock(const std::string& folder) : file_(lockFilePath(folder), O_RDONLY | O_CREAT) {
    if (!file_.isOpen()) throw cannotLock(folder, file_.reason());
    // A held lock gets its own message because tryLock() sets no reason() for it. Throwing here
    // still destroys file_, which closes the descriptor.
    switch (file_.tryLock()) {
    case DataFile::Lock::Taken: return;
    case DataFile::Lock::HeldElsewhere:
        throw std::runtime_error("the game is already running with the data folder " + folder +
                                 "; only one can use a folder at a time (close it, or choose another with --data-dir)");
    case DataFile::Lock::Failed: throw cannotLock(folder, file_.reason());
    }
}

}  // namespace sharkpack

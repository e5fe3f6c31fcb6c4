#pragma once

#include <string>
#include <string_view>

#include "persistence/DataFile.h"

namespace sharkpack {

// Keeps every other process of the game off a data folder for as long as it lives: two processes on one folder
// would each overwrite the other's progress. The lock is on a file in the folder, which stays there; the
// system drops the lock with the process, however it ends.
class DataFolderLock {
public:
    static constexpr std::string_view kFileName = "sharkpack.lock";

    // Throws std::runtime_error, naming the folder, when another process holds it, and naming the lock file
    // when that cannot be used.
    explicit DataFolderLock(const std::string& folder);

private:
    DataFile file_;
};

}  // namespace sharkpack

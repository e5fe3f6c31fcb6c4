#include "persistence/UnwrittenFiles.h"

#include <map>
#include <mutex>

namespace sharkpack::unwritten_files {

namespace {
// Noted on the data folder's writer thread, read on the frame's. Never destroyed: a write still queued at the
// process's end is made during static destruction.
std::mutex& guard() {
    static auto* mutex = new std::mutex;
    return *mutex;
}

std::map<std::string, std::string>& latestFailures() {
    static auto* failures = new std::map<std::string, std::string>;
    return *failures;
}
}  // namespace

void noteWrite(const std::string& path, const std::string& failure) {
    std::lock_guard lock(guard());
    if (failure.empty())
        latestFailures().erase(path);
    else
        latestFailures()[path] = failure;
}

std::vector<std::string> failures() {
    std::lock_guard lock(guard());
    std::vector<std::string> all;
    for (const auto& [path, failure] : latestFailures()) all.push_back(failure);
    return all;
}

}  // namespace sharkpack::unwritten_files

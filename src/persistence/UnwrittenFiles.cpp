#include "persistence/UnwrittenFiles.h"

#include <map>

namespace sharkpack::unwritten_files {

namespace {
std::map<std::string, std::string>& latestFailures() {
    static std::map<std::string, std::string> failures;
    return failures;
}
}  // namespace

void noteWrite(const std::string& path, const std::string& failure) {
    if (failure.empty())
        latestFailures().erase(path);
    else
        latestFailures()[path] = failure;
}

std::vector<std::string> failures() {
    std::vector<std::string> all;
    for (const auto& [path, failure] : latestFailures()) all.push_back(failure);
    return all;
}

}  // namespace sharkpack::unwritten_files

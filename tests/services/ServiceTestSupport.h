#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/Platform.h"
#include "core/Json.h"

namespace services_testing {

// 2024-05-01T09:30:00Z, for files whose lines carry the time.
inline std::chrono::system_clock::time_point fixedTime() {
    return std::chrono::sys_days{std::chrono::year{2024} / 5 / 1} + std::chrono::hours{9} + std::chrono::minutes{30};
}

// The debug log's lines while it lives, kept from stderr.
struct LogCapture {
    std::vector<std::string> lines;
    int handle = host::debuglog::listen([this](const std::string& line) { lines.push_back(line); });
    LogCapture() { host::debuglog::setQuiet(true); }
    ~LogCapture() {
        host::debuglog::setQuiet(false);
        host::debuglog::unlisten(handle);
    }
    // The lines that contain `part`.
    std::vector<std::string> with(const std::string& part) const {
        std::vector<std::string> found;
        for (const std::string& line : lines) {
            if (line.find(part) != std::string::npos) found.push_back(line);
        }
        return found;
    }
};

inline std::vector<std::string> readLines(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A folder that can never be made: its parent is a regular file.
inline std::filesystem::path folderUnderAFile(const std::filesystem::path& parent) {
    std::ofstream(parent / "file") << "x";
    return parent / "file" / "data";
}

// The object a JSON line holds, or an empty one when the line is not a JSON object.
inline sharkpack::json::Object objectOf(const std::string& line) {
    const auto value = sharkpack::json::parse(line);
    const auto* object = value ? std::get_if<sharkpack::json::Object>(&value->data) : nullptr;
    return object ? *object : sharkpack::json::Object{};
}

inline std::vector<std::string> keysOf(const sharkpack::json::Object& object) {
    std::vector<std::string> keys;
    for (const auto& member : object) keys.push_back(member.name);
    return keys;
}

}  // namespace services_testing

#pragma once

#include <chrono>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace app {

// For --frame-times: each frame's wall time from the previous frame's end, its work (from the start of its
// logic to the end of its present, leaving out any wait for the display) and the process's CPU time (every
// thread), kept in memory and written at exit, so that measuring a windowed run costs its frames nothing but a
// few clock reads.
class FrameTimes {
public:
    // Starts the first frame's interval.
    FrameTimes();
    // The frame's work begins: it has waited for the display.
    void frameStarted();
    // Ends one frame's interval and starts the next; `shown`: its scene was drawn (not held back as just loaded).
    void frameEnded(bool shown);
    // First "# first frame at UNIX_MS" (the wall clock when the first frame that showed its scene ended, for
    // measuring start-up from outside), then one line per frame, "WALL_MS WORK_MS CPU_MS"; false when the file
    // could not be written.
    bool write(const std::string& path) const;

private:
    struct Sample {
        double wallMs;
        double workMs;
        double cpuMs;
    };

    std::chrono::steady_clock::time_point lastWall_;
    std::chrono::steady_clock::time_point workStart_;
    std::optional<std::chrono::system_clock::time_point> firstShownEnd_;
    std::clock_t lastCpu_;
    std::vector<Sample> samples_;
};

}  // namespace app

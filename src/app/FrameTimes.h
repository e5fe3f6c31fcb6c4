#pragma once

#include <chrono>
#include <ctime>
#include <string>
#include <vector>

namespace app {

// For --frame-times: the wall time and the process's CPU time (every thread) of each frame, kept in memory and
// written at exit, so that measuring a windowed run costs its frames nothing but two clock reads.
class FrameTimes {
public:
    // Starts the first frame's interval.
    FrameTimes();
    // Ends one frame's interval and starts the next.
    void frameEnded();
    // One line per frame, "WALL_MS CPU_MS"; false when the file could not be written.
    bool write(const std::string& path) const;

private:
    struct Sample {
        double wallMs;
        double cpuMs;
    };

    std::chrono::steady_clock::time_point lastWall_;
    std::clock_t lastCpu_;
    std::vector<Sample> samples_;
};

}  // namespace app

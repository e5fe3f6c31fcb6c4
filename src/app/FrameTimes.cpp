/*
 * Times each frame and writes the table at exit. The constructor and each frameEnded() open an
 * interval, frameStarted() marks where the work inside it begins, and the next frameEnded() closes
 * it into a sample.
 */
#include "app/FrameTimes.h"

#include <fstream>

namespace app {

// Until the first frameStarted(), work counts from construction.
FrameTimes::FrameTimes() : lastWall_(std::chrono::steady_clock::now()), workStart_(lastWall_), lastCpu_(std::clock()) {}

void FrameTimes::frameStarted() { workStart_ = std::chrono::steady_clock::now(); }

void FrameTimes::frameEnded(bool shown) {
    const auto wall = std::chrono::steady_clock::now();
    const std::clock_t cpu = std::clock();
    if (shown && !firstShownEnd_) firstShownEnd_ = std::chrono::system_clock::now();
    // With the last end at 0 ms, work begun at 10 and this end at 16, the sample holds 16 wall and
    // 6 work.
    samples_.push_back({std::chrono::duration<double, std::milli>(wall - lastWall_).count(),
                        std::chrono::duration<double, std::milli>(wall - workStart_).count(),
                        1000.0 * static_cast<double>(cpu - lastCpu_) / CLOCKS_PER_SEC});
    lastWall_ = wall;
    lastCpu_ = cpu;
}

bool FrameTimes::write(const std::string& path) const {
    std::ofstream out(path, std::ios::trunc);
    if (firstShownEnd_) {
        const auto sinceEpoch = firstShownEnd_->time_since_epoch();
        out << "# first frame at " << std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count() << '\n';
    }
    for (const Sample& s : samples_) out << s.wallMs << ' ' << s.workMs << ' ' << s.cpuMs << '\n';
    return static_cast<bool>(out.flush());
}

}  // namespace app

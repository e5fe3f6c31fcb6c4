#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace host {

// Seconds between two refreshes of a display reporting `refreshRateHz` (60 Hz when it reports none).
double refreshPeriodOf(int refreshRateHz);

enum class PresentVerdict { Undecided, VsyncWaits, PaceOurselves };

// Whether presents wait for the display, judged from the seconds between consecutive presents. A present that
// waits for vsync comes back on a refresh: the intervals average at least the refresh period and hardly any is
// much shorter, however irregular the frames. Frames that average clearly faster than the display, or that
// often come back within half a period, were not held back. Too few intervals to tell: Undecided.
PresentVerdict judgePresentIntervals(std::span<const double> intervals, double refreshPeriod);

// Watches the intervals between presents, a window at a time, until they show that presents do not wait; from
// then on the caller paces frames itself (its own waits would make every later interval look paced).
class PresentPacing {
public:
    static constexpr std::size_t kWindow = 30;  // half a second at 60 Hz

    // `interval` seconds passed since the previous present, on a display of `refreshPeriod` seconds. True on the
    // present that shows presents do not wait.
    bool presented(double interval, double refreshPeriod);
    bool paceOurselves() const { return paceOurselves_; }

private:
    std::array<double, kWindow> intervals_{};
    std::size_t count_ = 0;
    bool paceOurselves_ = false;
};

// For frames paced by their own clock, in performance-counter ticks: how long a frame ready at `now` waits for
// the moment it is due (a late frame does not wait at all), and when the frame after one shown at `shown` is due.
// The beat is kept, so oversleeping once shortens the next wait; after a stall longer than a period it starts
// again from the frame shown instead of rushing frames to catch up.
std::uint64_t frameWait(std::uint64_t now, std::uint64_t due);
std::uint64_t nextDue(std::uint64_t shown, std::uint64_t due, std::uint64_t period);

}  // namespace host

#include "host/sdl/PresentPacing.h"

#include <algorithm>
#include <numeric>

namespace host {

namespace {

constexpr double kDefaultRefreshHz = 60;
// Presents that average under this share of the period are not held back by the display (a waiting vsync
// averages the period itself, or a little more when the display runs slightly slower than it reports).
constexpr double kPacedAverage = 0.9;
// A present back within this share of the period came back early...
constexpr double kEarlyInterval = 0.5;
// ... and a waiting vsync does that no more than now and then (a queued frame after a missed refresh).
constexpr double kEarlyShareAllowed = 0.25;

}  // namespace

double refreshPeriodOf(int refreshRateHz) {
    return 1.0 / (refreshRateHz > 0 ? static_cast<double>(refreshRateHz) : kDefaultRefreshHz);
}

PresentVerdict judgePresentIntervals(std::span<const double> intervals, double refreshPeriod) {
    if (intervals.size() < PresentPacing::kWindow) return PresentVerdict::Undecided;
    const double count = static_cast<double>(intervals.size());
    const double average = std::accumulate(intervals.begin(), intervals.end(), 0.0) / count;
    const auto early = std::count_if(intervals.begin(), intervals.end(),
                                     [&](double interval) { return interval < kEarlyInterval * refreshPeriod; });
    const bool heldBack = average >= kPacedAverage * refreshPeriod;
    const bool rarelyEarly = static_cast<double>(early) <= kEarlyShareAllowed * count;
    return heldBack && rarelyEarly ? PresentVerdict::VsyncWaits : PresentVerdict::PaceOurselves;
}

bool PresentPacing::presented(double interval, double refreshPeriod) {
    if (paceOurselves_) return false;
    intervals_[count_++] = interval;
    if (count_ < kWindow) return false;
    // A vsync that waited so far may stop waiting (a hidden window, another display): each window is judged anew.
    count_ = 0;
    paceOurselves_ = judgePresentIntervals(intervals_, refreshPeriod) == PresentVerdict::PaceOurselves;
    return paceOurselves_;
}

std::uint64_t frameWait(std::uint64_t now, std::uint64_t due) { return now < due ? due - now : 0; }

std::uint64_t nextDue(std::uint64_t shown, std::uint64_t due, std::uint64_t period) {
    return shown > due + period ? shown + period : due + period;
}

}  // namespace host

/*
 * Measures a clip and brings it to a target loudness in place. normalize drives the rest: it sets
 * the RMS with one gain, and if peaks then pass the ceiling, limit turns down the stretches around
 * them before the loudness is measured again. Gains are shared by all channels, so the stereo
 * balance holds. A clip needs at least one channel.
 */
#include "Mastering.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

namespace {

// The limiter decides its gain per block; neighbouring blocks share the decision so the gain moves smoothly.
constexpr size_t kLimiterBlock = 256;

float peakOf(const Channels& channels) {
    float peak = 0;
    for (const Signal& channel : channels)
        for (float sample : channel) peak = std::max(peak, std::abs(sample));
    return peak;
}

void applyGain(Channels& channels, float gain) {
    for (Signal& channel : channels) scale(channel, gain);
}

// The gain each block needs to keep its loudest frame under the ceiling, widened to the blocks on either side
// so the interpolated gain curve below never lets a sample through above it.
std::vector<float> blockGains(const Channels& channels, float ceiling) {
    const size_t length = channels.front().size();
    // Rounds up so that a partial last block gets a gain too: 257 samples make 2 blocks.
    const size_t blocks = (length + kLimiterBlock - 1) / kLimiterBlock;
    std::vector<float> need(blocks, 1.0f);
    for (const Signal& channel : channels)
        for (size_t i = 0; i < length; ++i) {
            const float magnitude = std::abs(channel[i]);
            if (magnitude > ceiling) need[i / kLimiterBlock] = std::min(need[i / kLimiterBlock], ceiling / magnitude);
        }
    std::vector<float> widened(need);
    // Reads from need and writes to widened. Done in place, one loud block would pass its low gain
    // on to every block after it.
    for (size_t b = 0; b < blocks; ++b) {
        if (b > 0) widened[b] = std::min(widened[b], need[b - 1]);
        if (b + 1 < blocks) widened[b] = std::min(widened[b], need[b + 1]);
    }
    return widened;
}

void limit(Channels& channels, float ceiling) {
    const std::vector<float> gains = blockGains(channels, ceiling);
    const float half = kLimiterBlock / 2.0f;
    for (Signal& channel : channels)
        for (size_t i = 0; i < channel.size(); ++i) {
            // Interpolate between the centres of the two nearest blocks.
            const float position = (static_cast<float>(i) - half) / kLimiterBlock;
            // Sample 128 is the centre of block 0 and takes its gain alone; sample 256 lies
            // halfway to the next centre and mixes both equally. Before the first centre and after
            // the last, the gain stays flat.
            const size_t before = position <= 0 ? 0 : static_cast<size_t>(position);
            const size_t after = std::min(before + 1, gains.size() - 1);
            const float mix = std::clamp(position - static_cast<float>(before), 0.0f, 1.0f);
            channel[i] *= gains[before] + (gains[after] - gains[before]) * mix;
        }
}

}  // namespace

// The lower bound turns silence into -180 dB instead of minus infinity, so normalize gets a finite
// gain and a silent clip stays silent.
float toDb(float amplitude) { return 20 * std::log10(std::max(amplitude, 1e-9f)); }
float fromDb(float db) { return std::pow(10.0f, db / 20); }

Level measure(const Channels& channels) {
    double energy = 0;
    size_t count = 0;
    for (const Signal& channel : channels) {
        for (float sample : channel) energy += static_cast<double>(sample) * sample;
        count += channel.size();
    }
    const float rms = count ? static_cast<float>(std::sqrt(energy / static_cast<double>(count))) : 0;
    return {toDb(peakOf(channels)), toDb(rms)};
}

void fadeEdges(Signal& signal, float seconds) {
    // Capped at half the clip so the two ramps never overlap in a very short sound.
    const size_t ramp = std::min(samplesFor(seconds), signal.size() / 2);
    for (size_t i = 0; i < ramp; ++i) {
        const float gain = static_cast<float>(i) / static_cast<float>(ramp);
        signal[i] *= gain;
        signal[signal.size() - 1 - i] *= gain;
    }
}

void normalize(Channels& channels, float targetRmsDb) {
    const float ceiling = fromDb(kPeakCeilingDb);
    // Limiting lowers the RMS, so each further pass raises the clip again and limits what sticks
    // out, at most four times.
    for (int pass = 0; pass < 4; ++pass) {
        applyGain(channels, fromDb(targetRmsDb - measure(channels).rmsDb));
        if (peakOf(channels) <= ceiling) break;
        limit(channels, ceiling);
    }
    const float peakDb = measure(channels).peakDb;
    if (peakDb > kPeakCeilingDb) applyGain(channels, fromDb(kPeakCeilingDb - peakDb));
    // A clip peaking at -6 dB is raised by 3.2 dB, which also lifts its RMS above the target by
    // that much.
    if (peakDb < kPeakFloorDb) applyGain(channels, fromDb(kPeakFloorDb - peakDb));
}

}  // namespace soundgen

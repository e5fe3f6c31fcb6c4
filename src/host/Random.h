#pragma once

#include <cstdint>
#include <random>

namespace host {

// The game's general-purpose random generator. Seeded once by the host: from
// --seed for reproducible runs, otherwise from the clock.
class Random {
public:
    explicit Random(uint64_t seed = 0) : engine_(seed) {}
    void seed(uint64_t seed) { engine_.seed(seed); }

    // Uniform integer in [min, max); returns min when the range is empty.
    int range(int min, int max) {
        if (max <= min) return min;
        return std::uniform_int_distribution<int>(min, max - 1)(engine_);
    }
    // Uniform float in [min, max].
    float range(float min, float max) { return std::uniform_real_distribution<float>(min, max)(engine_); }
    float value() { return range(0.0f, 1.0f); }

private:
    std::mt19937_64 engine_;
};

}  // namespace host

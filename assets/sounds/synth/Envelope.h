#pragma once

#include <initializer_list>
#include <vector>

namespace soundgen {

// A value over time, piecewise linear between breakpoints (time in seconds, value); it holds the first value
// before the first point and the last after the last.
class Curve {
public:
    struct Point {
        float time;
        float value;
    };
    Curve(std::initializer_list<Point> points) : points_(points) {}

    float at(float time) const;

private:
    std::vector<Point> points_;
};

// The usual percussive shape: a short linear attack, then an exponential decay that falls by 60 dB over
// `decay` seconds.
float strike(float time, float attack, float decay);
// A note that swells in, holds and fades out over `length` seconds.
float swell(float time, float length, float attack, float release);

}  // namespace soundgen

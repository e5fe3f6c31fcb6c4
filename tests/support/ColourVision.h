#pragma once

// Colour measures for tests of what a player can tell apart: contrast ratios of luminance, and how a colour
// looks to a dichromat (Machado, Oliveira and Fernandes 2009, severity 1), compared in CIE L*a*b*.

#include <algorithm>
#include <array>
#include <cmath>

#include "host/Math.h"

namespace testing_support {

enum class Deficiency { Protanopia, Deuteranopia, Tritanopia };

inline const char* nameOf(Deficiency d) {
    switch (d) {
        case Deficiency::Protanopia: return "protanopia";
        case Deficiency::Deuteranopia: return "deuteranopia";
        case Deficiency::Tritanopia: return "tritanopia";
    }
    return "?";
}

using Rgb = std::array<float, 3>;

inline float toLinear(float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); }

inline Rgb linearOf(host::Color c) { return {toLinear(c.r), toLinear(c.g), toLinear(c.b)}; }

// Relative luminance (sRGB).
inline float luminance(host::Color c) {
    const Rgb l = linearOf(c);
    return 0.2126f * l[0] + 0.7152f * l[1] + 0.0722f * l[2];
}

// The contrast ratio of two colours, 1 (the same) to 21 (black on white).
inline float contrast(host::Color a, host::Color b) {
    const float la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// The colour as the deficiency sees it, in linear RGB.
inline Rgb simulate(host::Color c, Deficiency d) {
    using Matrix = std::array<Rgb, 3>;
    static constexpr Matrix kProtanopia{{{0.152286f, 1.052583f, -0.204868f},
                                         {0.114503f, 0.786281f, 0.099216f},
                                         {-0.003882f, -0.048116f, 1.051998f}}};
    static constexpr Matrix kDeuteranopia{{{0.367322f, 0.860646f, -0.227968f},
                                           {0.280085f, 0.672501f, 0.047413f},
                                           {-0.011820f, 0.042940f, 0.968881f}}};
    static constexpr Matrix kTritanopia{{{1.255528f, -0.076749f, -0.178779f},
                                         {-0.078411f, 0.930809f, 0.147602f},
                                         {0.004733f, 0.691367f, 0.303900f}}};
    const Matrix& m = d == Deficiency::Protanopia ? kProtanopia : d == Deficiency::Deuteranopia ? kDeuteranopia : kTritanopia;
    const Rgb l = linearOf(c);
    Rgb out{};
    for (size_t i = 0; i < 3; ++i) out[i] = std::clamp(m[i][0] * l[0] + m[i][1] * l[1] + m[i][2] * l[2], 0.0f, 1.0f);
    return out;
}

// CIE L*a*b* (D65) of a linear RGB colour.
inline Rgb labOf(const Rgb& l) {
    const float x = (0.4124f * l[0] + 0.3576f * l[1] + 0.1805f * l[2]) / 0.95047f;
    const float y = 0.2126f * l[0] + 0.7152f * l[1] + 0.0722f * l[2];
    const float z = (0.0193f * l[0] + 0.1192f * l[1] + 0.9505f * l[2]) / 1.08883f;
    const auto f = [](float t) { return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.0f / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// How far apart two colours look to the deficiency (CIE 1976 ΔE*ab).
inline float seenDifference(host::Color a, host::Color b, Deficiency d) {
    const Rgb la = labOf(simulate(a, d)), lb = labOf(simulate(b, d));
    return std::hypot(la[0] - lb[0], la[1] - lb[1], la[2] - lb[2]);
}

}  // namespace testing_support

/*
 * Builds utterances as flat lists of Phone steps for a Speaker to voice later; nothing here makes
 * sound. Small builders each fill in one kind of step from a mouth shape, a length and at times a
 * pitch, and leave the fields they don't name at Phone's defaults. The word functions list such
 * steps in the order they are spoken, and the shape of a neighbouring step is usually reused so
 * that the mouth does not jump. No state is shared, so a call with the same arguments gives the
 * same list.
 */
#include "Words.h"

namespace soundgen {

using namespace mouth;

Phone onset(Formants shape, float seconds) {
    return {.duration = seconds, .formants = shape, .voice = 0, .glide = 1};
}
Phone vowel(Formants shape, float seconds, float pitch) {
    return {.duration = seconds, .formants = shape, .pitch = pitch};
}
Phone hum(Formants shape, float seconds, float pitch) {
    return {.duration = seconds, .formants = shape, .voice = 0.55f, .pitch = pitch};
}
Phone aspirate(Formants shape, float seconds) {
    return {.duration = seconds, .formants = shape, .voice = 0, .breath = 0.7f, .glide = 0.6f};
}
// Unlike the other builders, this takes the noise frequency and level from the caller, because
// they set one fricative apart from another: yikes ends on 6500 Hz at 0.7, oof on 3000 Hz at 0.5.
Phone hush(Formants shape, float seconds, float hz, float level) {
    return {.duration = seconds, .formants = shape, .voice = 0, .hiss = level, .hissHz = hz, .glide = 0.5f};
}
Phone stop(Formants shape, float seconds) {
    return {.duration = seconds, .formants = shape, .voice = 0, .glide = 0};
}
// The length is fixed at 0.03 s, so callers choose only the mouth shape and the noise frequency.
// In the words below it directly follows a stop, whose silence makes the release stand out.
Phone burst(Formants shape, float hz) {
    return {.duration = 0.03f, .formants = shape, .voice = 0, .breath = 0.3f, .hiss = 1.2f, .hissHz = hz,
            .glide = 0.7f};
}
// Takes a pitch although the target voice is 0, so that a word can go on falling or hold its last
// note while the voicing dies away.
Phone fade(Formants shape, float seconds, float pitch) {
    return {.duration = seconds, .formants = shape, .voice = 0, .pitch = pitch, .glide = 0};
}

// The left side is taken by value: a temporary is moved in and extended, while a named list is
// copied and stays unchanged. That copy also lets a list be joined to itself.
std::vector<Phone> operator+(std::vector<Phone> first, const std::vector<Phone>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Only the first vowel's pitch depends on lift; the second stays at 1. A lift of 1.3 starts at
// 1.195 and drops, while -0.6 starts at 0.91 and rises.
std::vector<Phone> hey(float lift) {
    return {aspirate(kEh, 0.08f), vowel(kEh, 0.16f, 1 + 0.15f * lift), vowel(kEe, 0.14f, 1), fade(kEe, 0.08f, 0.85f)};
}
std::vector<Phone> ow() {
    return {onset(kAw, 0.03f), vowel(kAh, 0.16f, 1.25f), vowel(kUu, 0.12f, 1.05f), vowel(kOo, 0.08f, 0.9f),
            fade(kOo, 0.08f, 0.8f)};
}
std::vector<Phone> eek() {
    return {onset(kEe, 0.02f), vowel(kEe, 0.26f, 1.3f), vowel(kEe, 0.04f, 1.2f), stop(kEe, 0.05f),
            burst(kEe, 2800), fade(kEe, 0.05f)};
}
std::vector<Phone> whoa() {
    return {onset(kW, 0.03f), vowel(kW, 0.08f, 0.95f), vowel(kAh, 0.14f, 1.2f), vowel(kOh, 0.2f, 1),
            vowel(kOo, 0.08f, 0.8f), fade(kOo, 0.08f, 0.75f)};
}
std::vector<Phone> yikes() {
    return {onset(kY, 0.02f), vowel(kY, 0.06f, 1.1f), vowel(kAh, 0.13f, 1.3f), vowel(kIh, 0.08f, 1.15f),
            stop(kIh, 0.04f), burst(kIh, 2500), hush(kIh, 0.14f, 6500, 0.7f), fade(kIh, 0.04f)};
}
std::vector<Phone> oof() {
    return {onset(kUu, 0.03f), vowel(kUu, 0.18f, 1.1f), vowel(kOo, 0.06f, 0.9f), hush(kOo, 0.12f, 3000, 0.5f),
            fade(kOo, 0.05f)};
}
std::vector<Phone> hmph() {
    return {aspirate(kM, 0.05f), hum(kM, 0.18f), stop(kM, 0.04f), burst(kM, 900), hush(kM, 0.1f, 2500, 0.4f),
            fade(kM, 0.04f)};
}
// Pitch climbs 0.9, 1.5, 1.7 on one unchanged mouth shape, and the fade holds 1.7 so that the
// ending does not drop and lose its questioning tone.
std::vector<Phone> huh() {
    return {aspirate(kUh, 0.08f), vowel(kUh, 0.1f, 0.9f), vowel(kUh, 0.14f, 1.5f), vowel(kUh, 0.06f, 1.7f),
            fade(kUh, 0.06f, 1.7f)};
}
std::vector<Phone> yeeOuch() {
    return {onset(kY, 0.02f), vowel(kY, 0.05f, 1.2f), vowel(kEe, 0.22f, 1.5f), vowel(kEe, 0.04f, 1.4f),
            vowel(kAh, 0.1f, 1.3f), vowel(kUu, 0.1f, 1.1f), stop(kUu, 0.03f), burst(kEe, 4000),
            hush(kEe, 0.12f, 3200, 0.6f), fade(kEe, 0.04f)};
}
std::vector<Phone> whoop() {
    return {onset(kW, 0.02f), vowel(kW, 0.06f, 0.8f), vowel(kOo, 0.1f, 0.9f), vowel(kUu, 0.16f, 1.6f),
            stop(kUu, 0.04f), burst(kUu, 800), fade(kUu, 0.04f)};
}

std::vector<Phone> hollowAh() {
    return {aspirate(kAh, 0.06f), vowel(kAh, 0.3f), vowel(kAh, 0.15f, 0.85f), fade(kAh, 0.1f, 0.8f)};
}
std::vector<Phone> wooo() {
    return {onset(kOo, 0.1f), vowel(kOo, 0.3f), vowel(kOo, 0.3f, 1.25f), vowel(kUu, 0.25f, 0.9f),
            fade(kUu, 0.12f, 0.85f)};
}
std::vector<Phone> groan() {
    return {onset(kM, 0.08f), hum(kM, 0.15f), vowel(kUh, 0.3f, 0.95f), vowel(kAw, 0.25f, 0.85f),
            fade(kAw, 0.1f, 0.8f)};
}
std::vector<Phone> howl() {
    return {onset(kOo, 0.06f), vowel(kOo, 0.12f, 0.8f), vowel(kUu, 0.2f, 1.2f), vowel(kAw, 0.35f, 1.25f),
            vowel(kOo, 0.2f, 0.85f), fade(kOo, 0.1f, 0.7f)};
}
std::vector<Phone> breathyHiss() {
    // Written out by hand because no builder sets both voice and breath; aspirate, for one, forces
    // voice to 0.
    Phone breathyAh{.duration = 0.45f, .formants = kAh, .voice = 0.3f, .breath = 1};
    return {aspirate(kAh, 0.15f), breathyAh, hush(kEe, 0.25f, 5500, 0.6f), fade(kEe, 0.1f)};
}
std::vector<Phone> moan() {
    return {onset(kUh, 0.08f), vowel(kUh, 0.25f), vowel(kAw, 0.3f, 0.9f), vowel(kOh, 0.2f, 0.8f),
            fade(kOh, 0.1f, 0.75f)};
}
std::vector<Phone> rrragh() {
    // A rolled r: the tongue taps about 25 times a second.
    std::vector<Phone> phones{onset(kR, 0.04f)};
    // Even taps are fully voiced and odd ones drop to 0.35, so the run starts and ends loud. Seven
    // taps of 0.04 s last 0.28 s.
    for (int tap = 0; tap < 7; ++tap)
        phones.push_back({.duration = 0.04f, .formants = kR, .voice = tap % 2 ? 0.35f : 1.0f, .pitch = 0.9f,
                          .glide = 0.5f});
    // The right side has to name its vector type, since a bare braced list cannot be an operand of
    // +. Its middle step is half voiced with strong breath, a mix no builder offers.
    return phones + std::vector<Phone>{vowel(kAh, 0.3f), {.duration = 0.15f, .formants = kAh, .voice = 0.5f,
                                                          .breath = 0.8f, .pitch = 0.8f}, fade(kAh, 0.08f, 0.7f)};
}
std::vector<Phone> bleh() {
    return {stop(kL, 0.02f), burst(kL, 500), vowel(kL, 0.06f, 1.1f), vowel(kEh, 0.22f, 1.2f),
            vowel(kEh, 0.08f, 0.9f), aspirate(kEh, 0.06f), fade(kEh, 0.04f)};
}
std::vector<Phone> snarl() {
    std::vector<Phone> phones{onset(kR, 0.03f)};
    // A shorter and quicker roll than in rrragh: five taps of 0.035 s last 0.175 s, with the odd
    // ones at 0.4 voice.
    for (int tap = 0; tap < 5; ++tap)
        phones.push_back({.duration = 0.035f, .formants = kR, .voice = tap % 2 ? 0.4f : 1.0f, .glide = 0.5f});
    return phones + std::vector<Phone>{vowel(kAe, 0.2f, 1.2f), vowel(kAe, 0.1f, 1.4f), fade(kAe, 0.06f, 1.3f)};
}
std::vector<Phone> shriek() {
    return {onset(kEe, 0.04f), vowel(kEe, 0.5f), vowel(kEe, 0.15f, 1.1f), fade(kEe, 0.12f, 1.05f)};
}
std::vector<Phone> mwa() {
    return {onset(kM, 0.04f), hum(kM, 0.14f, 1.1f), vowel(kW, 0.05f, 1.15f), vowel(kAh, 0.28f, 1.25f),
            vowel(kAh, 0.1f, 1.1f), fade(kAh, 0.1f)};
}

// Each syllable splits into 30% breath, 50% vowel and 20% fade, which add up to its full length.
// Six syllables of 0.15 s from pitch 1.3 with a step of -0.05 last 0.9 s and end at 1.05. A count
// of zero or less gives an empty list.
std::vector<Phone> cackle(Formants shape, int count, float syllable, float pitch, float pitchStep) {
    std::vector<Phone> phones;
    for (int i = 0; i < count; ++i) {
        const float p = pitch + pitchStep * static_cast<float>(i);
        phones.push_back(aspirate(shape, syllable * 0.3f));
        phones.push_back(vowel(shape, syllable * 0.5f, p));
        phones.push_back(fade(shape, syllable * 0.2f, p));
    }
    return phones;
}

}  // namespace soundgen

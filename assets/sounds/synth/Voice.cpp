#include "Voice.h"

#include <algorithm>
#include <cmath>

#include "Filter.h"
#include "Oscillator.h"
#include "Random.h"

namespace soundgen {

namespace {

// Resonator settings are refreshed this often (in samples): smooth enough for glides, cheap enough for Debug.
constexpr size_t kRetune = 8;
constexpr float kBandwidths[3] = {90, 110, 170};

float lerp(float a, float b, float t) { return a + (b - a) * t; }

Phone blend(const Phone& a, const Phone& b, float t) {
    Phone p = a;
    p.formants = {lerp(a.formants.f1, b.formants.f1, t), lerp(a.formants.f2, b.formants.f2, t),
                  lerp(a.formants.f3, b.formants.f3, t)};
    p.voice = lerp(a.voice, b.voice, t);
    p.breath = lerp(a.breath, b.breath, t);
    p.hiss = lerp(a.hiss, b.hiss, t);
    p.hissHz = lerp(a.hissHz, b.hissHz, t);
    p.pitch = lerp(a.pitch, b.pitch, t);
    return p;
}

// The phone values at a time into the utterance (in phone time, before the speaker's speed applies).
Phone phoneAt(const std::vector<Phone>& phones, float time) {
    for (size_t i = 0; i < phones.size(); ++i) {
        const Phone& phone = phones[i];
        if (time > phone.duration && i + 1 < phones.size()) {
            time -= phone.duration;
            continue;
        }
        const Phone& next = i + 1 < phones.size() ? phones[i + 1] : phone;
        const float hold = phone.duration * (1 - phone.glide);
        if (time <= hold) return phone;
        return blend(phone, next, std::min(1.0f, (time - hold) / (phone.duration - hold)));
    }
    return {};
}

float totalDuration(const std::vector<Phone>& phones) {
    float total = 0;
    for (const Phone& phone : phones) total += phone.duration;
    return total;
}

// Glottal airflow over one period (Rosenberg): a smooth opening, a quicker closing, then a closed phase.
float glottalFlow(float phase) {
    constexpr float opening = 0.4f;
    constexpr float closing = 0.16f;
    if (phase < opening) return 0.5f * (1 - std::cos(kPi * phase / opening));
    if (phase < opening + closing) return std::cos(0.5f * kPi * (phase - opening) / closing);
    return 0;
}

// Slowly wandering noise for jitter and shimmer.
class Wander {
public:
    Wander(uint64_t seed, float hz) : random_(seed), smoother_(hz) {}
    float next() { return smoother_.process(random_.bipolar()) * 3; }

private:
    Random random_;
    Smoother smoother_;
};

// The vocal tract as three resonant boosts in series over an otherwise flat path: between formants the source's
// own tilt shows through, so the upper formants keep the presence that makes vowels intelligible.
class Tract {
public:
    explicit Tract(float bandwidthScale) : bandwidthScale_(bandwidthScale) {}

    void tune(const Formants& f) {
        const float hz[3] = {f.f1, f.f2, f.f3};
        for (int i = 0; i < 3; ++i) stages_[i].tune(hz[i], hz[i] / (kBandwidths[i] * bandwidthScale_));
    }
    float process(float excitation) {
        float x = excitation;
        for (int i = 0; i < 3; ++i) x += (kBoosts[i] - 1) * stages_[i].process(x);
        return x;
    }

private:
    static constexpr float kBoosts[3] = {12, 9, 6};
    float bandwidthScale_;
    Filter stages_[3] = {{Filter::Mode::BandPass, 500, 5}, {Filter::Mode::BandPass, 1500, 10},
                         {Filter::Mode::BandPass, 2500, 12}};
};

}  // namespace

Signal speak(const std::vector<Phone>& phones, const Speaker& speaker) {
    const float speed = std::max(speaker.speed, 0.1f);
    Signal out(samplesFor(totalDuration(phones) / speed));
    Random noise(speaker.seed);
    Wander jitter(speaker.seed * 3 + 1, 12);
    Wander shimmer(speaker.seed * 7 + 2, 45);
    Tract tract(speaker.bandwidth);
    Filter hissBand(Filter::Mode::BandPass, 5000, 2);
    Smoother muffler(lerp(6000, 500, std::clamp(speaker.muffle, 0.0f, 1.0f)));
    Phase glottis;
    float lastFlow = 0;
    Phone now{};
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = secondsAt(i);
        if (i % kRetune == 0) {
            now = phoneAt(phones, t * speed);
            const float s = speaker.formantScale;
            tract.tune({now.formants.f1 * s, now.formants.f2 * s, now.formants.f3 * s});
            hissBand.tune(now.hissHz, 2);
        }
        const float vibrato = 1 + speaker.vibratoDepth * std::sin(kTwoPi * speaker.vibratoHz * t);
        const float wobble = 1 + speaker.roughness * 0.06f * jitter.next();
        const float phase = glottis.step(speaker.pitchHz * now.pitch * vibrato * wobble);
        const float flow = glottalFlow(phase);
        // The flow's slope is what radiates from the lips; dividing by the step keeps its level pitch-independent.
        const float pulse = (flow - lastFlow) / (glottis.increment() * 6);
        lastFlow = flow;
        const float tone = speaker.buzz * pulse + (1 - speaker.buzz) * std::sin(kTwoPi * phase);
        const float grit = std::max(0.0f, 1 + speaker.roughness * 0.8f * shimmer.next());
        const float white = noise.bipolar();
        const float excitation = now.voice * tone * grit + (now.breath + speaker.breathiness * now.voice) * white;
        const float voiced = tract.process(excitation);
        out[i] = muffler.process(voiced + now.hiss * hissBand.process(white));
    }
    return out;
}

}  // namespace soundgen

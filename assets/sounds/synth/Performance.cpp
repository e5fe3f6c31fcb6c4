#include "Performance.h"

#include <algorithm>
#include <cmath>

#include "Envelope.h"
#include "Filter.h"
#include "Instruments.h"
#include "Oscillator.h"

namespace soundgen {

namespace {

// Struck and plucked notes are released a little early so repeated notes stay distinct; sustained voices play
// legato, their release overlapping the next note.
float gate(Instrument instrument) {
    return instrument == Instrument::Organ || instrument == Instrument::RoundBass ? 1.0f : 0.9f;
}

// A stereo loop of fixed length that notes are dropped into; anything past the end wraps to the start.
class LoopBus {
public:
    explicit LoopBus(size_t frames) : left_(frames, 0.0f), right_(frames, 0.0f) {}

    void add(const Signal& sound, float seconds, float gain, float pan) {
        const size_t frames = left_.size();
        const size_t start = samplesFor(seconds) % frames;
        const float l = gain * leftGain(pan);
        const float r = gain * rightGain(pan);
        for (size_t i = 0; i < sound.size(); ++i) {
            const size_t at = (start + i) % frames;
            left_[at] += sound[i] * l;
            right_[at] += sound[i] * r;
        }
    }
    // Replaces what was sent here with its ping-pong echoes (left to right and back). The echo circles the loop;
    // two trips round settle it into the state it has after playing for ever, so the start carries the echoes
    // of the loop's own end.
    void pingPong(size_t delay, float feedback) {
        const size_t frames = left_.size();
        Signal wetLeft(frames, 0.0f);
        Signal wetRight(frames, 0.0f);
        for (int trip = 0; trip < 2; ++trip)
            for (size_t i = 0; i < frames; ++i) {
                const size_t from = (i + frames - delay % frames) % frames;
                const float fromLeft = wetLeft[from];
                wetLeft[i] = feedback * (right_[from] + wetRight[from]);
                wetRight[i] = feedback * (left_[from] + fromLeft);
            }
        left_ = std::move(wetLeft);
        right_ = std::move(wetRight);
    }
    void mixInto(Stereo& out) const {
        for (size_t i = 0; i < left_.size(); ++i) {
            out.left[i] += left_[i];
            out.right[i] += right_[i];
        }
    }

private:
    Signal left_;
    Signal right_;
};

Signal play(Instrument instrument, const Note& note, float seconds, uint64_t seed) {
    const float hz = midiToHz(note.midi);
    const float v = note.velocity;
    switch (instrument) {
    case Instrument::Marimba: return marimba(hz, seconds, v);
    case Instrument::SteelPan: return steelPan(hz, seconds, v);
    case Instrument::Strum: return pluck(hz, seconds, v, 0.6f, seed);
    case Instrument::RoundBass: return roundBass(hz, seconds, v);
    case Instrument::PluckedBass: return pluck(hz, seconds, v, 0.35f, seed);
    case Instrument::Pizzicato: return pluck(hz, std::min(seconds, 0.15f), v, 0.8f, seed);
    case Instrument::Organ: return organ(hz, seconds, v);
    case Instrument::Kick: return kick(v);
    case Instrument::Shaker: return shaker(v, seed);
    case Instrument::Clave: return clave(v);
    case Instrument::Conga: return conga(hz, v);
    case Instrument::Tick: return tick(hz, v, seed);
    case Instrument::Theremin: break;
    }
    return {};
}

// The theremin plays its notes as one unbroken line, gliding from each pitch to the next.
Signal thereminLine(const std::vector<Note>& line, float secondsPerBeat) {
    if (line.empty()) return {};
    const float start = line.front().beat;
    const float length = (line.back().beat + line.back().beats - start) * secondsPerBeat;
    Signal out(samplesFor(length + 0.2f));
    Phase phase;
    float hz = midiToHz(line.front().midi);
    size_t current = 0;
    Smoother dip(30);
    const float glide = 1 - std::exp(-1.0f / (0.06f * kSampleRate));
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = secondsAt(i);
        const float beat = start + t / secondsPerBeat;
        while (current + 1 < line.size() && beat >= line[current + 1].beat) ++current;
        const Note& note = line[current];
        const float intoNote = (beat - note.beat) * secondsPerBeat;
        hz += glide * (midiToHz(note.midi) - hz);
        // Vibrato blooms as each note is held; a slight dip in level marks each new note.
        const float vibrato = 1 + 0.012f * std::min(1.0f, intoNote / 0.4f) * std::sin(kTwoPi * 5.5f * t);
        const float p = kTwoPi * phase.step(hz * vibrato);
        const float accent = dip.process(intoNote < 0.03f ? 0.6f : 1.0f);
        const float tone = std::sin(p) + 0.25f * std::sin(2 * p) + 0.1f * std::sin(3 * p);
        out[i] = note.velocity * accent * swell(t, length + 0.2f, 0.08f, 0.25f) * tone;
    }
    return out;
}

}  // namespace

Stereo perform(const Score& score) {
    const size_t frames = samplesFor(score.loopSeconds());
    const float spb = score.secondsPerBeat();
    LoopBus dry(frames);
    LoopBus send(frames);
    uint64_t seed = 1;
    for (const Part& part : score.parts) {
        auto place = [&](const Signal& sound, float beat) {
            dry.add(sound, beat * spb, part.gain, part.pan);
            if (part.echo > 0) send.add(sound, beat * spb, part.gain * part.echo, part.pan);
        };
        if (part.instrument == Instrument::Theremin) {
            if (!part.notes.empty()) place(thereminLine(part.notes, spb), part.notes.front().beat);
            continue;
        }
        for (const Note& note : part.notes)
            place(play(part.instrument, note, note.beats * spb * gate(part.instrument), ++seed), note.beat);
    }
    send.pingPong(samplesFor(score.echoBeats * spb), score.echoFeedback);
    Stereo out{Signal(frames, 0.0f), Signal(frames, 0.0f)};
    dry.mixInto(out);
    send.mixInto(out);
    return out;
}

}  // namespace soundgen

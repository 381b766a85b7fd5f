/*
 * Each instrument turns a note and a time in seconds into samples and lays them into a Mix, which
 * sums them, so notes may overlap and be added in any order. Pad and Bass compute each sample as
 * they go; Plucked and Bell render a mono tone first, and Call is built from those two.
 */
#include "Score.h"

#include <algorithm>
#include <cmath>

#include "Dsp.h"

namespace sound {

void Mix::Add(size_t i, float s, double pan, double wet) {
    // Whatever rings past the end of the mix is dropped, so the caller must leave room for tails.
    if (i >= left.size()) return;
    // Equal-power panning: the centre gives each side about 0.707 and hard left gives 1 and 0, so
    // the squares always sum to 1. The send ignores pan.
    left[i] += s * static_cast<float>(std::cos((pan + 1) * kPi / 4));
    right[i] += s * static_cast<float>(std::sin((pan + 1) * kPi / 4));
    send[i] += s * static_cast<float>(wet);
}

void Mix::AddMono(const std::vector<float>& mono, double at, double pan, double wet) {
    const size_t start = Samples(at);
    for (size_t i = 0; i < mono.size(); ++i) Add(start + i, mono[i], pan, wet);
}

void Pad(Mix& mix, int note, double at, double seconds, float gain, double pan, double cutoff) {
    const double f = Pitch(note);
    const double attack = 1.5, release = 2.5, total = seconds + release;
    const size_t start = Samples(at), n = Samples(total);
    Saw voices[3] = {Saw(0.0), Saw(0.33), Saw(0.71)};
    const double detune[3] = {-0.006, 0.0, 0.0065};
    auto filter = Biquad::LowPass(cutoff + 50, 0.8);
    for (size_t i = 0; i < n; ++i) {
        const double t = double(i) / kRate;
        // Uses time in the whole mix, so a pad in the next bar carries on the same 11-second
        // sweep; the note shifts its phase. At the default 650 the cutoff moves between 400 and
        // 900.
        if (i % 64 == 0) filter.Retune(cutoff + 250 * std::sin(2 * kPi * (at + t) / 11.0 + note));
        double env = std::min(1.0, t / attack);
        if (t > seconds) env *= std::max(0.0, 1 - (t - seconds) / release);
        env = env * env * (3 - 2 * env); // smooth at both ends
        float s = 0;
        for (int v = 0; v < 3; ++v) s += voices[v].Step(f * (1 + detune[v]));
        mix.Add(start + i, gain * static_cast<float>(env) * filter.Step(s / 3), pan, 0.6);
    }
}

void Bass(Mix& mix, int note, double at, double seconds, float gain) {
    const double f = Pitch(note);
    const size_t start = Samples(at), n = Samples(seconds + 1.5);
    for (size_t i = 0; i < n; ++i) {
        const double t = double(i) / kRate;
        double env = std::min(1.0, t / 0.4);
        if (t > seconds) env *= std::max(0.0, 1 - (t - seconds) / 1.5);
        const double s = std::sin(2 * kPi * f * t) + 0.25 * std::sin(4 * kPi * f * t);
        mix.Add(start + i, gain * static_cast<float>(env * env * s), 0, 0.2);
    }
}

void Plucked(Mix& mix, int note, double at, double seconds, float gain, double pan, double brightness) {
    std::vector<float> tone;
    Pluck(tone, 0, Pitch(note), seconds, gain, brightness);
    mix.AddMono(tone, at, pan, 0.7);
}

void Bell(Mix& mix, int note, double at, double seconds, float gain, double pan) {
    std::vector<float> tone;
    Glass(tone, 0, Pitch(note), seconds, gain);
    mix.AddMono(tone, at, pan, 0.9);
}

void Call(Mix& mix, int high, double at, double beat, float gain, double pan, bool bell) {
    if (bell) {
        // Five semitones make the fourth. The short note enters half a beat before the long one's
        // three beats are up, at the mirrored pan.
        Bell(mix, high, at, 3.0 * beat, gain, pan);
        Bell(mix, high - 5, at + 2.5 * beat, 1.5 * beat, gain * 0.8F, -pan);
    } else {
        Plucked(mix, high, at, 3.0 * beat, gain, pan);
        Plucked(mix, high - 5, at + 2.5 * beat, 1.2 * beat, gain * 0.8F, -pan);
    }
}

} // namespace sound

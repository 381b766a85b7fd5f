// The title track. Sixty beats a minute, four to a bar, sixteen bars: a beginning on the tonic where the beacons'
// call is first heard, a middle that climbs through the mode and turns the call over, and an end where the call
// comes back slowed and settles on D, so that the loop begins again.
#include "Music.h"

#include <cmath>

#include "Dsp.h"

namespace sound {
namespace {

constexpr double kBar = 4.0; // seconds
constexpr int kBars = 16;
constexpr double kTail = 10.0;
constexpr int D = 0, E = 2, F = 3, G = 5, A = 7, B = 9, C = 10;

struct Mix {
    std::vector<float> left, right, send; // send: what goes to the hall
    explicit Mix(size_t n) : left(n), right(n), send(n) {}
    void Add(size_t i, float s, double pan, double wet) {
        if (i >= left.size()) return;
        left[i] += s * static_cast<float>(std::cos((pan + 1) * kPi / 4));
        right[i] += s * static_cast<float>(std::sin((pan + 1) * kPi / 4));
        send[i] += s * static_cast<float>(wet);
    }
    void AddMono(const std::vector<float>& mono, double at, double pan, double wet) {
        const size_t start = Samples(at);
        for (size_t i = 0; i < mono.size(); ++i) Add(start + i, mono[i], pan, wet);
    }
};

/// A pad note: three saws a few cents apart through a low-pass that breathes slowly.
void Pad(Mix& mix, int note, double at, double seconds, float gain, double pan) {
    const double f = Pitch(note);
    const double attack = 1.5, release = 2.5, total = seconds + release;
    const size_t start = Samples(at), n = Samples(total);
    Saw voices[3] = {Saw(0.0), Saw(0.33), Saw(0.71)};
    const double detune[3] = {-0.006, 0.0, 0.0065};
    auto filter = Biquad::LowPass(700, 0.8);
    for (size_t i = 0; i < n; ++i) {
        const double t = double(i) / kRate;
        if (i % 64 == 0) filter.Retune(650 + 250 * std::sin(2 * kPi * (at + t) / 11.0 + note));
        double env = std::min(1.0, t / attack);
        if (t > seconds) env *= std::max(0.0, 1 - (t - seconds) / release);
        env = env * env * (3 - 2 * env); // smooth at both ends
        float s = 0;
        for (int v = 0; v < 3; ++v) s += voices[v].Step(f * (1 + detune[v]));
        mix.Add(start + i, gain * static_cast<float>(env) * filter.Step(s / 3), pan, 0.6);
    }
}

/// A round low note under each chord.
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

void Plucked(Mix& mix, int note, double at, double seconds, float gain, double pan, double brightness = 0.8) {
    std::vector<float> tone;
    Pluck(tone, 0, Pitch(note), seconds, gain, brightness);
    mix.AddMono(tone, at, pan, 0.7);
}

void Bell(Mix& mix, int note, double at, double seconds, float gain, double pan) {
    std::vector<float> tone;
    Glass(tone, 0, Pitch(note), seconds, gain);
    mix.AddMono(tone, at, pan, 0.9);
}

/// The beacons' call: a long note, then a short one a fourth below.
void Call(Mix& mix, int high, double at, double beat, float gain, double pan, bool bell) {
    if (bell) {
        Bell(mix, high, at, 3.0 * beat, gain, pan);
        Bell(mix, high - 5, at + 2.5 * beat, 1.5 * beat, gain * 0.8F, -pan);
    } else {
        Plucked(mix, high, at, 3.0 * beat, gain, pan);
        Plucked(mix, high - 5, at + 2.5 * beat, 1.2 * beat, gain * 0.8F, -pan);
    }
}

struct Chord {
    int notes[4];
};

} // namespace

Stereo MakeTitleMusic() {
    const double length = kBar * kBars;
    Mix mix(Samples(length + kTail));
    // i, IV and the dorian colour of the major sixth; the middle rises through III, VII and v.
    const Chord chords[kBars] = {
        {{D - 12, F - 12, A - 12, C - 12}}, {{D - 12, F - 12, A - 12, E}},      {{D - 12, G - 12, B - 12, D}},
        {{D - 12, F - 12, A - 12, C - 12}}, {{F - 12, A - 12, C - 12, E}},      {{C - 12, E - 12, G - 12, D}},
        {{G - 24, D - 12, G - 12, B - 12}}, {{A - 24, E - 12, G - 12, C - 12}}, {{F - 12, A - 12, C - 12, E}},
        {{C - 12, G - 12, C, E}},           {{G - 24, B - 12, D - 12, G - 12}}, {{A - 24, D - 12, E - 12, A - 12}},
        {{D - 12, F - 12, A - 12, C - 12}}, {{D - 12, G - 12, B - 12, D}},      {{C - 12, E - 12, G - 12, C}},
        {{D - 12, F - 12, A - 12, E}}};
    const int roots[kBars] = {D, D, G, D, F, C, G, A, F, C, G, A, D, G, C, D};
    for (int bar = 0; bar < kBars; ++bar) {
        const double at = bar * kBar;
        for (int k = 0; k < 4; ++k) Pad(mix, chords[bar].notes[k], at, kBar, 0.11F, -0.6 + 0.4 * k);
        Bass(mix, roots[bar] - 24, at, kBar - 0.2, 0.16F);
    }
    // Beginning: the call alone over the tonic, then answered an octave down.
    Call(mix, A, 0 * kBar, 1, 0.32F, 0.3, false);
    Call(mix, A - 12, 2 * kBar, 1, 0.3F, -0.3, false);
    // Middle: a walking figure through each chord, and the call turned over (the short note a fourth above) and
    // carried up the mode.
    for (int bar = 4; bar < 12; ++bar)
        for (int step = 0; step < 8; ++step) {
            static const int order[8] = {0, 2, 1, 3, 2, 1, 3, 2};
            const int note = chords[bar].notes[order[step]] + 12;
            Plucked(mix, note, bar * kBar + step * 0.5, 1.2, step % 2 ? 0.08F : 0.11F, step % 2 ? 0.5 : -0.5, 0.6);
        }
    Plucked(mix, E, 5 * kBar, 2.5, 0.28F, 0.2), Plucked(mix, A, 5 * kBar + 2.5, 1.2, 0.22F, -0.2);
    Call(mix, D + 12, 7 * kBar, 1, 0.26F, 0.4, false);
    Plucked(mix, G, 9 * kBar, 2.5, 0.28F, -0.2), Plucked(mix, C + 12 - 12 + 12, 9 * kBar + 2.5, 1.2, 0.22F, 0.2);
    Call(mix, E + 12, 11 * kBar, 0.5, 0.22F, 0.3, false), Call(mix, E + 12, 11 * kBar + 2, 0.5, 0.2F, -0.3, false);
    // End: the call slowed to twice its length on glass, then a last plain one falling home to D.
    Call(mix, A + 12, 12 * kBar, 2, 0.22F, 0.2, true);
    Call(mix, A, 14 * kBar, 1, 0.24F, -0.2, false);
    Plucked(mix, D, 15 * kBar + 1, 2.8, 0.24F, 0);

    Reverb hall(0.95, 0.45);
    auto bright = Biquad::LowPass(7000, 0.7), brightRight = Biquad::LowPass(7000, 0.7);
    const size_t total = mix.left.size(), loop = Samples(length);
    Stereo out(2 * loop, 0.0F);
    for (size_t i = 0; i < total; ++i) {
        float l = 0, r = 0;
        hall.Step(mix.send[i], l, r);
        // What rings past the loop's end folds onto its start.
        const size_t at = i % loop;
        out[2 * at] += bright.Step(mix.left[i] + 0.9F * l);
        out[2 * at + 1] += brightRight.Step(mix.right[i] + 0.9F * r);
    }
    return out;
}

} // namespace sound

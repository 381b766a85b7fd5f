// The title track. Sixty beats a minute, four to a bar, sixteen bars: a beginning on the tonic where the beacons'
// call is first heard, a middle that climbs through the mode and turns the call over, and an end where the call
// comes back slowed and settles on D, so that the loop begins again.
#include "Music.h"

#include <cmath>

#include "Dsp.h"
#include "Score.h"

namespace sound {
namespace {

constexpr double kBar = 4.0; // seconds
constexpr int kBars = 16;
constexpr double kTail = 10.0;
constexpr int D = 0, E = 2, F = 3, G = 5, A = 7, B = 9, C = 10;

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

// The intro film's piece. The film cuts every six seconds or so, so the piece is placed by the second, not by the
// bar: each shot has a chord of its own and the events on screen (the lantern's stutter, its waking, the jump,
// the arrival) each have a sound at the moment they happen.
#include "Intro.h"

#include <algorithm>
#include <cmath>

#include "Dsp.h"
#include "Score.h"

namespace sound {
namespace {

constexpr int D = 0, E = 2, F = 3, G = 5, A = 7, B = 9, C = 10;

/// A soft chord of pads, one voice to each note, spread across the stereo field.
void Chord(Mix& mix, std::initializer_list<int> notes, double at, double seconds, float gain, double cutoff) {
    double pan = -0.5;
    const double step = notes.size() > 1 ? 1.0 / double(notes.size() - 1) : 0;
    for (int note : notes) Pad(mix, note, at, seconds, gain, pan, cutoff), pan += step;
}

/// The jump: noise through a band-pass that climbs from a rumble to a hiss and falls away again, swelling and
/// moving from one side to the other, like thrust heard through a hull.
void Rush(Mix& mix, double at, double seconds, float gain) {
    Noise noise(17);
    auto band = Biquad::BandPass(200, 1.2);
    auto low = Biquad::LowPass(3000, 0.7);
    const size_t start = Samples(at), n = Samples(seconds);
    for (size_t i = 0; i < n; ++i) {
        const double t = double(i) / double(n);
        if (i % 32 == 0) band.Retune(180 * std::pow(14.0, std::sin(kPi * std::min(1.0, t * 1.25) / 2)));
        const double env = std::pow(std::sin(kPi * t), 2) * (0.4 + 0.6 * t);
        mix.Add(start + i, gain * static_cast<float>(env) * low.Step(band.Step(noise.Next())), -0.6 + 1.2 * t, 0.5);
    }
}

} // namespace

Stereo MakeIntroMusic() {
    const double tail = 4.0;
    Mix mix(Samples(kIntroSeconds + tail));

    // Beyond Neptune (0 to 6 s): D minor, low and closed, over the hum of the ship.
    Bass(mix, D - 24, 0.5, 11.0, 0.12F);
    Chord(mix, {D - 12, A - 12, F}, 0.0, 6.0, 0.08F, 420);
    // At the beacon (6 to 12 s): C, then G with the mode's B; the pilot's taps on the mast and the glass ticks of
    // the lantern trying to light (its flickers are at 8.0, 9.3, 10.4 and 11.2 s in the film).
    Chord(mix, {C - 12, G - 12, E}, 6.0, 3.0, 0.08F, 520);
    Chord(mix, {G - 24, D - 12, B - 12}, 9.0, 3.0, 0.08F, 560);
    const double taps[] = {6.6, 7.1, 7.35, 8.6, 9.0, 9.8, 10.1, 10.8};
    for (size_t k = 0; k < std::size(taps); ++k)
        Plucked(mix, k % 3 == 2 ? A - 12 : D, taps[k], 0.45, 0.07F, k % 2 ? 0.35 : 0.15, 0.5);
    for (double flicker : {8.0, 9.3, 10.4, 11.2}) Bell(mix, A + 12, flicker, 0.6, 0.05F, 0.3);
    // The call (12 to 18 s): the lantern wakes on the long note; the short one a fourth below comes with the
    // second ring; then the answer an octave down, over D minor with the ninth, then C.
    Chord(mix, {D - 12, A - 12, E, F}, 12.0, 3.0, 0.09F, 700);
    Chord(mix, {C - 12, G - 12, E, G}, 15.0, 3.0, 0.09F, 760);
    Bass(mix, D - 24, 12.0, 3.0, 0.13F), Bass(mix, C - 24, 15.0, 3.0, 0.13F);
    Call(mix, A, 12.0, 1.0, 0.34F, 0.25, false);
    Call(mix, A, 12.0, 1.0, 0.16F, -0.25, true);
    Call(mix, A - 12, 15.5, 0.8, 0.22F, -0.3, false);
    // Sent on (18 to 23 s): the mode climbs from G to A while the rush carries the ship down the line of lights.
    Chord(mix, {G - 12, B - 12, D, G}, 18.0, 2.5, 0.1F, 900);
    Chord(mix, {A - 12, C, E, A}, 20.5, 2.5, 0.11F, 1100);
    Bass(mix, G - 24, 18.0, 2.5, 0.12F), Bass(mix, A - 24, 20.5, 2.5, 0.12F);
    Rush(mix, 17.6, 5.8, 0.5F);
    for (int k = 0; k < 5; ++k) Plucked(mix, (k % 2 ? E : A) + 12, 18.4 + k * 0.9, 0.8, 0.06F, -0.5 + 0.25 * k, 0.6);
    // The Vastrine (23 to 30 s): D minor with the dorian sixth, the call slowed on glass, and a last low D that
    // the title track picks up.
    Chord(mix, {D - 12, A - 12, B - 12, F}, 23.0, 4.5, 0.085F, 600);
    Bass(mix, D - 24, 23.0, 4.5, 0.12F);
    Call(mix, D + 12, 24.0, 1.2, 0.2F, 0.3, true);
    Plucked(mix, D - 12, 27.6, 2.2, 0.2F, 0);
    Plucked(mix, A - 12, 27.9, 2.0, 0.12F, 0.2);

    Reverb hall(0.9, 0.45);
    auto soft = Biquad::LowPass(7000, 0.7), softRight = Biquad::LowPass(7000, 0.7);
    const size_t frames = Samples(kIntroSeconds);
    Stereo out(2 * frames, 0.0F);
    for (size_t i = 0; i < frames; ++i) {
        float l = 0, r = 0;
        hall.Step(mix.send[i], l, r);
        out[2 * i] = soft.Step(mix.left[i] + 0.9F * l);
        out[2 * i + 1] = softRight.Step(mix.right[i] + 0.9F * r);
    }
    // The film fades in from black and out to black: the sound does the same, and ends on silence.
    const size_t in = Samples(0.8), fadeOut = Samples(2.0);
    for (size_t i = 0; i < frames; ++i) {
        double g = 1;
        if (i < in) g = double(i) / double(in);
        if (i + fadeOut > frames) g = std::min(g, double(frames - 1 - i) / double(fadeOut));
        g = g * g * (3 - 2 * g);
        out[2 * i] *= static_cast<float>(g), out[2 * i + 1] *= static_cast<float>(g);
    }
    return out;
}

} // namespace sound

// The effects: latches, valves, glass and distant thrust, on the notes of the music's mode (D dorian).
#include "Effects.h"

#include <cmath>

#include "Dsp.h"

namespace sound {
namespace {

using Buffer = std::vector<float>;

// Only lengthens, filling with zeros, so a layer can be added over or after those already there.
void Grow(Buffer& out, size_t size) {
    if (out.size() < size) out.resize(size);
}

/// A burst of filtered noise dying away: a latch's click, a valve's puff, a hiss.
void Burst(Buffer& out, double at, double seconds, double frequency, double q, float gain, double decay,
           uint32_t seed) {
    // The generator and filter start afresh in each call, so a seed always gives the same burst
    // whatever was made before it.
    Noise noise(seed);
    auto filter = Biquad::BandPass(frequency, q);
    const size_t start = Samples(at), n = Samples(seconds);
    Grow(out, start + n);
    for (size_t i = 0; i < n; ++i) {
        const double t = double(i) / kRate;
        // A 1 ms rise, an exponential fall and a 10 ms ramp to silence. With a decay of 180 the
        // noise is down to a third in about 6 ms: a click. With 8 it is a long puff.
        const double env = std::min(1.0, t / 0.001) * std::exp(-t * decay) * std::min(1.0, (seconds - t) / 0.01);
        out[start + i] += gain * static_cast<float>(env) * filter.Step(noise.Next());
    }
}

/// A body struck: a sine falling in pitch, as a panel or a case answers a blow.
void Thunk(Buffer& out, double at, double from, double to, double seconds, float gain) {
    const size_t start = Samples(at), n = Samples(seconds);
    Grow(out, start + n);
    double phase = 0;
    for (size_t i = 0; i < n; ++i) {
        const double t = double(i) / kRate, x = t / seconds;
        // The phase is summed step by step because the frequency changes; working it out from the
        // time alone would bend the pitch wrongly. The pitch rises instead of falling when `to` is
        // the higher, as in Probe.
        phase += 2 * kPi * (from + (to - from) * x) / kRate;
        // The cube brings the sound to nothing by its end, so no closing ramp is needed: halfway
        // it is already at an eighth.
        const double env = std::min(1.0, t / 0.002) * std::pow(1 - x, 3);
        out[start + i] += gain * static_cast<float>(env * std::sin(phase));
    }
}

/// Low noise swelling and falling, with a sweeping filter: thrust heard through a hull, or a breath of gas.
void Swell(Buffer& out, double at, double seconds, double fromHz, double toHz, float gain, uint32_t seed,
           double q = 0.9) {
    Noise noise(seed);
    auto filter = Biquad::BandPass(fromHz, q);
    const size_t start = Samples(at), n = Samples(seconds);
    Grow(out, start + n);
    for (size_t i = 0; i < n; ++i) {
        const double x = double(i) / double(n);
        // Retuning works out powers and sines, so it is done once in 32 samples, under a
        // millisecond. The sweep moves by equal ratios: from 200 to 900 Hz it passes 424 Hz
        // halfway. Both ends must be above zero.
        if (i % 32 == 0) filter.Retune(fromHz * std::pow(toHz / fromHz, x));
        const double env = std::sin(kPi * x) * std::sin(kPi * x);
        out[start + i] += gain * static_cast<float>(env) * filter.Step(noise.Next());
    }
}

/// A voice of no mouth we know: a buzzing tone through two moving resonances.
void Voice(Buffer& out, double at, double frequency, double seconds, float gain, double vowel) {
    Saw saw;
    // Only the q values last from here, since the first pass of the loop retunes both filters.
    auto low = Biquad::BandPass(500, 6), high = Biquad::BandPass(1400, 8);
    const size_t start = Samples(at), n = Samples(seconds);
    Grow(out, start + n);
    for (size_t i = 0; i < n; ++i) {
        const double x = double(i) / double(n);
        if (i % 64 == 0) {
            // The vowel shifts where in its arc the lower resonance starts: 0.1 begins near 493
            // Hz, climbs to 700 and sinks to 307, while 0.7 falls from 643 to 157.
            low.Retune(400 + 300 * std::sin(kPi * (x + vowel)));
            high.Retune(1100 + 700 * x * vowel);
        }
        // x * seconds is the time, so the vibrato runs at 5.5 Hz, 1% either way, however long the
        // voice is.
        const float s = saw.Step(frequency * (1 + 0.01 * std::sin(2 * kPi * 5.5 * x * seconds)));
        out[start + i] += gain * static_cast<float>(std::sin(kPi * x)) * (low.Step(s) + 0.6F * high.Step(s));
    }
}

/// A small room around every effect, so none is bone-dry, ending at silence.
Buffer Room(Buffer dry, double wet) {
    Reverb room(0.2, 0.5);
    auto top = Biquad::LowPass(6500, 0.6); // nothing physical here rings above 8 kHz
    // A quarter of a second of silence gives the reverb time to ring on after the dry sound has
    // stopped.
    dry.resize(dry.size() + Samples(0.25));
    Buffer out(dry.size());
    for (size_t i = 0; i < dry.size(); ++i) {
        float l = 0, r = 0;
        room.Step(dry[i], l, r);
        out[i] = top.Step(dry[i] + static_cast<float>(wet) * (l + r));
    }
    // The room may still be ringing where the buffer ends, so the last 80 ms are ramped down. The
    // start gets no ramp, which would dull the attack.
    Fade(out, 0.0, 0.08);
    return out;
}

// Add or take 12 to change octave: Pitch(A) is 440 Hz and Pitch(A - 12) is 220 Hz.
constexpr int D = 0, E = 2, F = 3, G = 5, A = 7, B = 9, C = 10; // the mode, from D4

// The gains inside an effect set only the balance of its layers; `peak` alone sets how loud it
// ends up. Levelling has to follow the room, because the reverb changes the largest sample.
Effect Make(const char* name, float peak, Buffer dry, double wet = 0.4) {
    auto samples = Room(std::move(dry), wet);
    Normalise(samples, peak);
    // A few milliseconds of silence ahead of the onset, where the encoder's smearing of a sharp attack can fall
    // without making the first sample a click.
    samples.insert(samples.begin(), Samples(0.006), 0.0F);
    return {name, std::move(samples)};
}

} // namespace

std::vector<Effect> MakeEffects() {
    // Peaks: the frequent taps at -24 to -20 dBFS, the gauges and tools at -14 to -10, the rare events at -8 to -6.
    constexpr float kSoft = 0.06F, kQuiet = 0.1F, kMid = 0.25F, kFull = 0.45F;
    std::vector<Effect> all;
    // One scratch buffer serves all the effects. Make gets a copy, so each effect must begin with
    // b = {}, or it would also carry the layers of the one before.
    Buffer b;

    b = {}, Burst(b, 0, 0.03, 2400, 3, 1, 180, 1), Pluck(b, 0, Pitch(D + 12), 0.12, 0.3F, 0.4);
    all.push_back(Make("ButtonPush", kSoft, b, 0.2));
    b = {}, Burst(b, 0, 0.03, 1500, 3, 1, 160, 2), Pluck(b, 0, Pitch(A), 0.1, 0.3F, 0.4),
    Pluck(b, 0.07, Pitch(E), 0.16, 0.3F, 0.4);
    all.push_back(Make("Cancel", kSoft, b, 0.2));
    // The click comes first and the body answers 10 ms later, sinking from 147 to 110 Hz.
    b = {}, Burst(b, 0, 0.04, 1100, 2, 1, 120, 3), Thunk(b, 0.01, Pitch(D - 12), Pitch(D - 17), 0.15, 0.7F);
    all.push_back(Make("Close", kQuiet, b, 0.25));
    b = {}, Glass(b, 0, Pitch(A + 12), 0.18, 0.5F), Burst(b, 0, 0.01, 3000, 4, 0.4F, 300, 4);
    all.push_back(Make("Tab", kSoft, b, 0.2));
    b = {}, Glass(b, 0, Pitch(A + 12), 0.7, 0.6F), Glass(b, 0.05, Pitch(E + 12), 0.6, 0.25F);
    all.push_back(Make("TouchStar", kQuiet, b, 0.6));
    b = {}, Pluck(b, 0, Pitch(D + 12), 0.35, 0.6F, 0.7), Pluck(b, 0.06, Pitch(F + 12), 0.3, 0.4F, 0.7);
    all.push_back(Make("TouchPlanet", kQuiet, b, 0.5));
    b = {}, Swell(b, 0, 1.4, 200, 900, 1, 5, 1.5), Thunk(b, 0, Pitch(D - 24) * 1.5, Pitch(D - 24), 1.3, 0.4F);
    all.push_back(Make("Orbit", kMid, b, 0.6));
    b = {};
    // Each burst lasts 50 ms but the next starts after 33, so they overlap into one grind of about
    // 30 strokes a second. The centre steps through 700 to 940 Hz and starts over after five.
    for (int k = 0; k < 36; ++k) Burst(b, k * 0.033, 0.05, 700 + 60 * (k % 5), 4, 1, 60, 10 + k);
    Thunk(b, 0, Pitch(D - 24), Pitch(D - 24), 1.2, 0.3F);
    all.push_back(Make("Drill", kMid, b, 0.3));
    b = {}, Burst(b, 0, 0.25, 900, 1.2, 1, 14, 6), Thunk(b, 0.02, Pitch(A - 24), Pitch(A - 12), 0.5, 0.6F);
    all.push_back(Make("Probe", kMid, b, 0.4));
    // Three syllables, each starting 30 to 50 ms before the last has ended, so they run together
    // as speech does.
    b = {}, Voice(b, 0, Pitch(A - 12), 0.35, 1, 0.1), Voice(b, 0.3, Pitch(E - 12), 0.25, 1, 0.7),
    Voice(b, 0.52, Pitch(G - 12), 0.4, 1, 0.4);
    all.push_back(Make("AlienDialogue", kMid, b, 0.5));
    b = {}, Thunk(b, 0, Pitch(G - 12), Pitch(D - 12), 0.2, 1), Burst(b, 0.005, 0.03, 2000, 5, 0.6F, 150, 7);
    all.push_back(Make("GrabResource", kQuiet, b, 0.3));
    // GrabResource turned round: there a falling thud leads and the click follows, here the click
    // leads and the thud rises.
    b = {}, Burst(b, 0, 0.03, 2000, 5, 0.6F, 150, 8), Thunk(b, 0.04, Pitch(D - 12), Pitch(A - 12), 0.2, 0.8F);
    all.push_back(Make("ReleaseResource", kQuiet, b, 0.3));
    b = {}, Burst(b, 0, 0.4, 600, 1.5, 0.6F, 8, 9);
    {
        Noise n(11);
        for (int k = 0; k < 7; ++k)
            Pluck(b, 0.08 + 0.07 * k + 0.02 * n.Uniform(), 300 + 400 * n.Uniform(), 0.08, 0.5F, 0.2);
    }
    all.push_back(Make("Fuel", kMid, b, 0.4));
    b = {}, Swell(b, 0, 0.7, 2500, 3500, 1, 12, 1.2), Pluck(b, 0.05, Pitch(A), 0.5, 0.3F, 0.5);
    all.push_back(Make("Vital", kMid, b, 0.4));
    // The second tone, 1.41 times the first, is about a tritone above it, which gives the strike
    // its sour ring.
    b = {}, Glass(b, 0, Pitch(D - 12), 0.9, 1), Glass(b, 0, Pitch(D - 12) * 1.41, 0.6, 0.3F),
    Burst(b, 0, 0.03, 800, 2, 0.8F, 100, 13);
    all.push_back(Make("Hull", kMid, b, 0.4));
    // D, F, A and the D above, 90 ms apart; each rings on under the next, so the run builds into a
    // minor chord.
    b = {}, Pluck(b, 0, Pitch(D), 0.6, 0.5F), Pluck(b, 0.09, Pitch(F), 0.6, 0.5F), Pluck(b, 0.18, Pitch(A), 0.6, 0.5F),
    Pluck(b, 0.27, Pitch(D + 12), 0.9, 0.6F);
    all.push_back(Make("TechWin", kFull, b, 0.6));
    b = {}, Burst(b, 0, 0.03, 1800, 4, 1, 150, 14), Burst(b, 0.09, 0.03, 1500, 4, 1, 150, 15),
    Glass(b, 0.1, Pitch(B), 0.3, 0.3F), Glass(b, 0.13, Pitch(E + 12), 0.25, 0.2F);
    all.push_back(Make("Equipment", kMid, b, 0.3));
    b = {};
    // Four clicks step down from 2600 to 2000 Hz. The last is over at 0.3 s, so the note at 0.38
    // stands clear of them.
    for (int k = 0; k < 4; ++k) Burst(b, k * 0.09, 0.03, 2600 - 200 * k, 6, 1, 180, 16 + k);
    Pluck(b, 0.38, Pitch(A), 0.6, 0.7F);
    all.push_back(Make("Repair", kMid, b, 0.35));
    b = {}, Thunk(b, 0, Pitch(A - 24), Pitch(D - 24), 0.3, 1), Burst(b, 0.12, 0.03, 2200, 5, 0.8F, 160, 20),
    Glass(b, 0.2, Pitch(D + 12), 0.8, 0.5F), Glass(b, 0.2, Pitch(A + 12), 0.8, 0.25F);
    all.push_back(Make("Craft", kFull, b, 0.5));
    b = {};
    // Each blow falls by a fifth and starts three semitones below the one before.
    for (int k = 0; k < 3; ++k) Thunk(b, k * 0.14, Pitch(A - 12 - 3 * k), Pitch(D - 12 - 3 * k), 0.18, 1);
    Burst(b, 0.35, 0.3, 1300, 2, 0.4F, 12, 21);
    all.push_back(Make("Dismantle", kMid, b, 0.35));
    // The later a note starts the shorter it is, so all three end together at 1.2 s.
    b = {}, Glass(b, 0, Pitch(D + 12), 1.2, 0.6F), Glass(b, 0.1, Pitch(A + 12), 1.1, 0.5F),
    Glass(b, 0.2, Pitch(E + 24), 1.0, 0.3F);
    all.push_back(Make("Reward", kFull, b, 0.7));
    // Two tones 0.4% apart, near 1175 Hz, beat against each other almost five times a second,
    // which makes the glass shimmer.
    b = {}, Glass(b, 0, Pitch(D + 24), 0.6, 0.5F), Glass(b, 0, Pitch(D + 24) * 1.004, 0.6, 0.5F);
    all.push_back(Make("TouchCube", kMid, b, 0.5));
    // The beacons' call: a long note and a short one a fourth below.
    b = {}, Glass(b, 0, Pitch(A + 12), 1.6, 0.8F), Pluck(b, 0, Pitch(A), 1.2, 0.3F),
    Glass(b, 0.7, Pitch(E + 12), 0.9, 0.6F);
    all.push_back(Make("Vexil", kFull, b, 0.8));
    b = {}, Swell(b, 0, 1.6, 300, 1200, 0.7F, 22, 2);
    {
        Noise n(23);
        for (int k = 0; k < 8; ++k) {
            // The steps of the mode in rising order; the eighth note wraps round to the D that the
            // run began on.
            static const int mode[] = {D, E, F, G, A, B, C};
            Pluck(b, 0.3 + 0.12 * k, Pitch(mode[k % 7] + 12), 0.4, 0.25F, 0.4);
            (void)n.Next();
        }
    }
    all.push_back(Make("Terraform", kFull, b, 0.7));
    b = {};
    for (int k = 0; k < 2; ++k)
        Pluck(b, k * 0.4, Pitch(A), 0.22, 0.8F, 0.9), Pluck(b, k * 0.4 + 0.18, Pitch(E), 0.2, 0.8F, 0.9);
    all.push_back(Make("Warning", kMid, b, 0.3));
    // B and C, a semitone apart, clash over a thud that drops by a tritone.
    b = {}, Thunk(b, 0, Pitch(D - 24), Pitch(D - 30), 0.5, 1), Glass(b, 0.01, Pitch(B + 12), 0.8, 0.4F),
    Glass(b, 0.01, Pitch(C + 12), 0.8, 0.4F);
    all.push_back(Make("Shocked", kFull, b, 0.6));
    // The swell and the thud both climb, the thud by an octave from 37 to 73 Hz, and it ends at
    // 2.8 s, just inside the swell's three seconds.
    b = {}, Swell(b, 0, 3.0, 60, 400, 1, 24, 0.7), Thunk(b, 0.2, Pitch(D - 36), Pitch(D - 24), 2.6, 0.5F);
    all.push_back(Make("SpaceTravel", kFull, b, 0.8));
    return all;
}

} // namespace sound

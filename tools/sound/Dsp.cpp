/*
 * Makes and shapes sound sample by sample at kRate. The generators, filters and reverb keep their
 * state between Step calls, so each voice or channel needs an object of its own, fed in time
 * order. The struck notes only work out tables of partials; one shared helper turns these into
 * sines and adds them to the caller's buffer, so notes can overlap. Levelling and fading work in
 * place on a whole buffer.
 */
#include "Dsp.h"

#include <algorithm>
#include <cmath>

namespace sound {

// Twelve semitones double the frequency: 7 gives 293.6648 * 2^(7/12), or 440 Hz, and -12 gives
// 146.8 Hz.
double Pitch(int semitonesFromD4) { return 293.6648 * std::pow(2.0, semitonesFromD4 / 12.0); }

float Noise::Next() {
    // xorshift32: small, fast and the same on every machine.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // Dividing the 32-bit state by 2^31 gives 0 to 2, and taking off 1 centres it: a state of 2^30
    // becomes -0.5.
    return static_cast<float>(state_ / 2147483648.0 - 1.0);
}

Biquad Biquad::LowPass(double frequency, double q) {
    Biquad f;
    f.kind_ = Kind::Low;
    f.q_ = q;
    // Design reads the kind and q, and for a shelf the gain, so they have to be set before it
    // runs.
    f.Design(frequency);
    return f;
}

Biquad Biquad::HighPass(double frequency, double q) {
    Biquad f;
    f.kind_ = Kind::High;
    f.q_ = q;
    f.Design(frequency);
    return f;
}

Biquad Biquad::BandPass(double frequency, double q) {
    Biquad f;
    f.kind_ = Kind::Band;
    f.q_ = q;
    f.Design(frequency);
    return f;
}

Biquad Biquad::HighShelf(double frequency, double gainDb, double q) {
    Biquad f;
    f.kind_ = Kind::Shelf;
    f.q_ = q;
    f.gain_ = gainDb;
    f.Design(frequency);
    return f;
}

// Only the coefficients change. The past samples stay, so a sweep carries on from the sound
// already in the filter.
void Biquad::Retune(double frequency) { Design(frequency); }

void Biquad::Design(double frequency) {
    // The upper limit, 19845 Hz, keeps w below pi, where alpha would reach zero and the filter
    // would stop being stable.
    frequency = std::clamp(frequency, 10.0, kRate * 0.45);
    const double w = 2 * kPi * frequency / kRate, cw = std::cos(w), alpha = std::sin(w) / (2 * q_);
    double b0 = 0, b1 = 0, b2 = 0, a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
    switch (kind_) {
    case Kind::Low:
        b0 = b2 = (1 - cw) / 2, b1 = 1 - cw;
        break;
    case Kind::High:
        b0 = b2 = (1 + cw) / 2, b1 = -(1 + cw);
        break;
    case Kind::Band:
        b0 = alpha, b1 = 0, b2 = -alpha;
        break;
    case Kind::Shelf: {
        // Dividing by 40 makes a the square root of the shelf's gain, which is a * a at the top: 4
        // dB gives a = 1.26 and a gain of 1.58.
        const double a = std::pow(10.0, gain_ / 40), s = 2 * std::sqrt(a) * alpha;
        b0 = a * ((a + 1) + (a - 1) * cw + s);
        b1 = -2 * a * ((a - 1) + (a + 1) * cw);
        b2 = a * ((a + 1) + (a - 1) * cw - s);
        a0 = (a + 1) - (a - 1) * cw + s;
        a1 = 2 * ((a - 1) - (a + 1) * cw);
        a2 = (a + 1) - (a - 1) * cw - s;
        break;
    }
    }
    // Scaling by a0 here spares Step a division on each sample.
    b0_ = b0 / a0, b1_ = b1 / a0, b2_ = b2 / a0, a1_ = a1 / a0, a2_ = a2 / a0;
}

float Biquad::Step(float x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The older values move first; otherwise x2_ and y2_ would take the new sample instead of the
    // last one.
    x2_ = x1_, x1_ = x, y2_ = y1_, y1_ = y;
    return static_cast<float>(y);
}

float Saw::Step(double frequency) {
    const double dt = frequency / kRate;
    double value = 2 * phase_ - 1;
    // polyBLEP: smooths the jump of each cycle over two samples, so the harmonics stop near the rate's half.
    if (phase_ < dt) {
        const double t = phase_ / dt;
        // Just after the jump this adds (1 - t)^2, and just before it the other branch takes off
        // (1 + t)^2, so both sides meet at 0 instead of leaping from 1 to -1.
        value -= t + t - t * t - 1;
    } else if (phase_ > 1 - dt) {
        const double t = (phase_ - 1) / dt;
        value -= t * t + t + t + 1;
    }
    phase_ += dt;
    if (phase_ >= 1) phase_ -= 1;
    return static_cast<float>(value);
}

// The feedback must stay below 1 for the hall to die away: a size of 0.2 gives 0.756, and 1 gives
// 0.98.
Reverb::Reverb(double size, double damping)
    : feedback_(static_cast<float>(0.7 + 0.28 * size)), damping_(static_cast<float>(damping)) {
    static const int combLengths[] = {1557, 1617, 1491, 1422, 1277, 1356, 1188, 1116};
    static const int allpassLengths[] = {556, 441, 341, 225};
    for (int side = 0; side < 2; ++side) {
        // The second side's lines are 23 samples longer, so the same mono input echoes differently
        // left and right.
        const int spread = side * 23;
        for (int length : combLengths) combs_[side].push_back({std::vector<float>(size_t(length * 1.3 + spread))});
        for (int length : allpassLengths) allpasses_[side].push_back({std::vector<float>(size_t(length + spread))});
    }
}

void Reverb::Step(float x, float& left, float& right) {
    float* outs[2] = {&left, &right};
    for (int side = 0; side < 2; ++side) {
        float sum = 0;
        for (auto& c : combs_[side]) {
            const float y = c.line[c.at];
            // A low-pass inside the loop: each pass round the comb loses more treble, so high
            // tones die sooner than low ones.
            c.low = y * (1 - damping_) + c.low * damping_;
            c.line[c.at] = x * 0.015F + c.low * feedback_;
            c.at = (c.at + 1) % c.line.size();
            sum += y;
        }
        for (auto& a : allpasses_[side]) {
            const float delayed = a.line[a.at];
            a.line[a.at] = sum + delayed * 0.5F;
            sum = delayed - sum;
            a.at = (a.at + 1) % a.line.size();
        }
        *outs[side] += sum;
    }
}

namespace {
void AddPartials(std::vector<float>& out, size_t start, double frequency, double seconds, float gain,
                 const double* ratios, const double* amplitudes, const double* decays, int count) {
    const size_t length = Samples(seconds);
    // The buffer only ever grows, with zeros, so notes already in it are kept.
    if (out.size() < start + length) out.resize(start + length);
    for (int k = 0; k < count; ++k) {
        const double f = frequency * ratios[k];
        // Glass at 880 Hz, for example, loses its fourth partial, 8.933 * 880 = 7861 Hz, and keeps
        // the other three.
        if (f > 7000) continue; // the top of the spectrum stays quiet
        const double step = 2 * kPi * f / kRate;
        for (size_t i = 0; i < length; ++i) {
            const double t = double(i) / kRate;
            const double onset = std::min(1.0, t / 0.004);
            const double tail = std::min(1.0, (seconds - t) / 0.05); // ends at silence
            out[start + i] += static_cast<float>(gain * amplitudes[k] * onset * tail * std::exp(-t * decays[k]) *
                                                 std::sin(step * double(i)));
        }
    }
}
} // namespace

void Pluck(std::vector<float>& out, size_t start, double frequency, double seconds, float gain, double brightness) {
    double ratios[8], amplitudes[8], decays[8];
    for (int k = 0; k < 8; ++k) {
        const double n = k + 1;
        ratios[k] = n * std::sqrt(1 + 0.0004 * n * n);
        amplitudes[k] = std::pow(brightness * 0.6, k) / n;
        // The floor of 0.5 stops very short notes from decaying ever faster: at 0.1 s the first
        // partial decays at 2.1 / 0.5 = 4.2 a second, and the tail ramp ends it.
        decays[k] = (1.2 + 0.9 * n * n) / std::max(0.5, seconds);
    }
    AddPartials(out, start, frequency, seconds, gain, ratios, amplitudes, decays, 8);
}

void Glass(std::vector<float>& out, size_t start, double frequency, double seconds, float gain) {
    static const double ratios[] = {1.0, 2.756, 5.404, 8.933};
    static const double amplitudes[] = {1.0, 0.45, 0.2, 0.08};
    // The rates scale with the length, so the lowest partial has fallen to e^-3, about 5%, at the
    // end of a note of any length. The length must be above zero.
    const double decays[] = {3.0 / seconds, 6.0 / seconds, 10.0 / seconds, 16.0 / seconds};
    AddPartials(out, start, frequency, seconds, gain, ratios, amplitudes, decays, 4);
}

void Normalise(std::vector<float>& samples, float peak) {
    float largest = 0;
    for (float s : samples) largest = std::max(largest, std::abs(s));
    // An empty or silent buffer stays as it is, since there is no peak to divide by.
    if (largest <= 0) return;
    for (float& s : samples) s *= peak / largest;
}

void Fade(std::vector<float>& samples, double in, double out) {
    // Both ramps are cut to the buffer's length. A ramp of no samples skips its loop, and so never
    // divides by zero.
    const size_t n = samples.size(), a = std::min(n, Samples(in)), b = std::min(n, Samples(out));
    for (size_t i = 0; i < a; ++i) samples[i] *= float(i) / float(a);
    for (size_t i = 0; i < b; ++i) samples[n - 1 - i] *= float(i) / float(b);
}

} // namespace sound

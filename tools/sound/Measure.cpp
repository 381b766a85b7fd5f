/*
 * Measure walks the interleaved samples several times, taking peak and RMS directly, loudness from
 * filtered block powers, brightness from windowed spectra and the ends from the first and last
 * frames. SpectrogramSvg is a separate entry that draws from the same kind of spectrum. Both
 * spectral paths add the channels into one signal and hand it to Fft, which overwrites its input.
 * Nothing is kept between calls.
 */
#include "Measure.h"

#include <algorithm>
#include <cmath>
#include <complex>

#include "Dsp.h"

namespace sound {
namespace {

// The floor keeps the logarithm finite: digital silence reads as -240 dB.
double Db(double amplitude) { return 20 * std::log10(std::max(amplitude, 1e-12)); }

/// Integrated loudness: K-weighting, 400 ms blocks with 75 % overlap, an absolute gate at -70 and a relative one
/// 10 below the mean of the blocks kept.
double Loudness(const std::vector<float>& samples, int channels) {
    const size_t frames = samples.size() / size_t(channels);
    std::vector<double> power(frames, 0.0);
    for (int c = 0; c < channels; ++c) {
        // The filters carry history from sample to sample, so each channel gets its own pair.
        auto shelf = Biquad::HighShelf(1681.97, 4.0, 0.7072);
        auto high = Biquad::HighPass(38.13, 0.5003);
        for (size_t i = 0; i < frames; ++i) {
            const double y = high.Step(shelf.Step(samples[i * size_t(channels) + size_t(c)]));
            // Channel powers add without averaging, so the same signal in two channels reads 10 *
            // log10(2), about 3 dB, louder than in one.
            power[i] += y * y;
        }
    }
    const size_t block = Samples(0.4), hop = block / 4;
    std::vector<double> blocks;
    for (size_t at = 0; at + block <= frames; at += hop) {
        double sum = 0;
        for (size_t i = at; i < at + block; ++i) sum += power[i];
        blocks.push_back(sum / double(block));
    }
    if (blocks.empty()) { // shorter than a block: the whole sound is one
        double sum = 0;
        for (double p : power) sum += p;
        blocks.push_back(sum / double(std::max<size_t>(1, frames)));
    }
    const auto lufs = [](double p) { return -0.691 + 10 * std::log10(std::max(p, 1e-20)); };
    // Averages power, not decibels, over the blocks above the gate. With none left it returns the
    // floor lufs uses, so silence comes out near -200.7.
    const auto gatedMean = [&](double gate) {
        double sum = 0;
        int count = 0;
        for (double p : blocks)
            if (lufs(p) > gate) sum += p, ++count;
        return count ? sum / count : 1e-20;
    };
    // The second pass measures against the first: a first mean of -20 puts the gate at -30, so a
    // pause at -45 no longer pulls the result down.
    const double relative = lufs(gatedMean(-70)) - 10;
    return lufs(gatedMean(relative));
}

// Transforms in place, forward and without scaling. The length must be a power of two; the callers
// pass 4096 and 2048.
void Fft(std::vector<std::complex<double>>& a) {
    const size_t n = a.size();
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        // j counts up with its bits mirrored, the carry running from the top bit down: for n = 8,
        // i = 1 gives j = 4 and i = 3 gives j = 6. The i < j test keeps a pair from being swapped
        // back.
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (size_t len = 2; len <= n; len <<= 1) {
        const auto w = std::polar(1.0, -2 * kPi / double(len));
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> wk = 1;
            for (size_t k = 0; k < len / 2; ++k, wk *= w) {
                const auto u = a[i + k], v = a[i + k + len / 2] * wk;
                a[i + k] = u + v, a[i + k + len / 2] = u - v;
            }
        }
    }
}

double HighShare(const std::vector<float>& samples, int channels) {
    constexpr size_t kSize = 4096;
    const size_t frames = samples.size() / size_t(channels);
    double high = 0, all = 0;
    std::vector<std::complex<double>> frame(kSize);
    // Half-overlapped Hann windows sum to one after the first half frame, so later moments weigh
    // alike wherever they fall in a frame. Zeros fill the frame past the end.
    for (size_t at = 0; at < frames; at += kSize / 2) {
        for (size_t i = 0; i < kSize; ++i) {
            double s = 0;
            if (at + i < frames)
                for (int c = 0; c < channels; ++c) s += samples[(at + i) * size_t(channels) + size_t(c)];
            frame[i] = s * (0.5 - 0.5 * std::cos(2 * kPi * double(i) / kSize));
        }
        Fft(frame);
        for (size_t k = 1; k < kSize / 2; ++k) {
            const double p = std::norm(frame[k]);
            all += p;
            if (double(k) * kRate / kSize > 8000) high += p;
        }
    }
    return all > 0 ? high / all : 0;
}

} // namespace

std::string SpectrogramSvg(const std::vector<float>& samples, int channels) {
    constexpr size_t kSize = 2048, kColumns = 240, kRows = 120;
    constexpr double kTop = 11025;
    const size_t frames = samples.size() / size_t(channels);
    std::vector<std::vector<double>> level(kColumns, std::vector<double>(kRows, -200));
    std::vector<std::complex<double>> frame(kSize);
    double loudest = -200;
    for (size_t column = 0; column < kColumns; ++column) {
        // Spreads the column starts evenly, so a long sound is sampled with gaps between frames.
        // With 2048 frames or fewer, every column starts at 0.
        const size_t at = column * (frames > kSize ? frames - kSize : 0) / kColumns;
        for (size_t i = 0; i < kSize; ++i) {
            double s = 0;
            if (at + i < frames)
                for (int c = 0; c < channels; ++c) s += samples[(at + i) * size_t(channels) + size_t(c)];
            frame[i] = s * (0.5 - 0.5 * std::cos(2 * kPi * double(i) / kSize));
        }
        Fft(frame);
        for (size_t k = 1; k < kSize / 2; ++k) {
            const size_t row = size_t(double(k) * kRate / kSize / kTop * kRows);
            if (row >= kRows) continue;
            const double db = 10 * std::log10(std::norm(frame[k]) + 1e-20);
            level[column][row] = std::max(level[column][row], db);
            loudest = std::max(loudest, db);
        }
    }
    std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='960' height='480'>"
                      "<rect width='960' height='480' fill='black'/>";
    for (size_t column = 0; column < kColumns; ++column)
        for (size_t row = 0; row < kRows; ++row) {
            // A level 30 dB below the loudest gives x = 0.5 and rgb(127,95,128); at 60 dB or more
            // below, the black background shows and no rectangle is added.
            const double x = std::clamp((level[column][row] - loudest + 60) / 60, 0.0, 1.0);
            if (x <= 0) continue;
            const int v = int(255 * x);
            svg += "<rect x='" + std::to_string(column * 4) + "' y='" + std::to_string((kRows - 1 - row) * 4) +
                   "' width='4' height='4' fill='rgb(" + std::to_string(v) + "," + std::to_string(v * 3 / 4) + "," +
                   std::to_string(255 - v) + ")'/>";
        }
    const int line = int(480 - 8000 / kTop * 480);
    svg += "<line x1='0' x2='960' y1='" + std::to_string(line) + "' y2='" + std::to_string(line) +
           "' stroke='white' stroke-dasharray='6 6'/></svg>";
    return svg;
}

Measures Measure(const std::vector<float>& samples, int channels) {
    Measures m;
    const size_t frames = samples.size() / size_t(channels);
    double peak = 0, sum = 0;
    for (float s : samples) peak = std::max(peak, double(std::abs(s))), sum += double(s) * s;
    m.peakDb = Db(peak);
    m.rmsDb = Db(std::sqrt(sum / double(std::max<size_t>(1, samples.size()))));
    m.loudness = Loudness(samples, channels);
    m.highShare = HighShare(samples, channels);
    std::vector<double> steps;
    for (size_t i = 1; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            steps.push_back(
                std::abs(samples[i * size_t(channels) + size_t(c)] - samples[(i - 1) * size_t(channels) + size_t(c)]));
    if (!steps.empty()) {
        auto at = steps.begin() + static_cast<long>(double(steps.size() - 1) * 0.999);
        // Only one rank is needed, so a partial sort does: 501 steps give index 499, the second
        // largest. A percentile instead of the maximum keeps one lone click from raising the
        // yardstick.
        std::nth_element(steps.begin(), at, steps.end());
        m.typicalStep = *at;
    }
    for (int c = 0; c < channels; ++c) {
        const float first = samples[size_t(c)], last = samples[(frames - 1) * size_t(channels) + size_t(c)];
        m.seamJump = std::max(m.seamJump, double(std::abs(first - last)));
        m.edge = std::max({m.edge, double(std::abs(first)), double(std::abs(last))});
    }
    return m;
}

} // namespace sound

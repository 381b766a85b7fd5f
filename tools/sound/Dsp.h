#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The building blocks the sounds are made of. Everything is deterministic: noise comes from a fixed generator
// and nothing depends on the clock, so the same build writes the same files.
namespace sound {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

/// Seconds to samples.
inline size_t Samples(double seconds) { return static_cast<size_t>(seconds * kRate + 0.5); }

/// A pitch of the mode, by semitones from the tonic D4 (293.66 Hz): 0 D, 2 E, 3 F, 5 G, 7 A, 9 B, 10 C.
double Pitch(int semitonesFromD4);

/// White noise from -1 to 1 from a seeded generator of our own.
class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed * 2654435761U + 1U) {}
    float Next();
    /// From 0 to 1.
    double Uniform() { return (Next() + 1.0) * 0.5; }

private:
    uint32_t state_;
};

/// Two-pole filter (RBJ biquad): low-pass, high-pass, band-pass and the shelf the loudness meter uses.
class Biquad {
public:
    static Biquad LowPass(double frequency, double q = 0.707);
    static Biquad HighPass(double frequency, double q = 0.707);
    static Biquad BandPass(double frequency, double q);
    static Biquad HighShelf(double frequency, double gainDb, double q = 0.707);
    float Step(float x);
    /// Moves the cut-off of a low- or band-pass while it runs.
    void Retune(double frequency);

private:
    enum class Kind { Low, High, Band, Shelf } kind_ = Kind::Low;
    double q_ = 0.707, gain_ = 0;
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
    void Design(double frequency);
};

/// A band-limited sawtooth (polyBLEP), phase kept between calls.
class Saw {
public:
    explicit Saw(double phase = 0) : phase_(phase) {}
    float Step(double frequency);

private:
    double phase_;
};

/// A long stereo hall: parallel damped combs into allpasses, with different lengths on each side.
class Reverb {
public:
    Reverb(double size, double damping);
    /// Adds the reverb of the mono input `x` to left and right.
    void Step(float x, float& left, float& right);

private:
    struct Comb {
        std::vector<float> line;
        size_t at = 0;
        float low = 0;
    };
    struct Allpass {
        std::vector<float> line;
        size_t at = 0;
    };
    std::vector<Comb> combs_[2];
    std::vector<Allpass> allpasses_[2];
    float feedback_, damping_;
};

/// A struck or plucked tone: partials a little stretched above the harmonics, each dying faster than the one
/// below, with a soft 4 ms onset so that nothing clicks. Adds into `out` from `start`.
void Pluck(std::vector<float>& out, size_t start, double frequency, double seconds, float gain, double brightness = 1);
/// Inharmonic partials of glass or a small bell, ratios measured from free-free bars.
void Glass(std::vector<float>& out, size_t start, double frequency, double seconds, float gain);

/// Scales so that the largest sample is `peak`.
void Normalise(std::vector<float>& samples, float peak);
/// Ramps the first and last `seconds` from and to silence.
void Fade(std::vector<float>& samples, double in, double out);

} // namespace sound

#pragma once

#include <cstddef>
#include <vector>

// The instruments the game's music is played on, shared by the title track and the intro film's piece.
namespace sound {

/// A stereo mix with a send to the hall, filled note by note.
struct Mix {
    std::vector<float> left, right, send; // send: what goes to the hall
    explicit Mix(size_t n) : left(n), right(n), send(n) {}
    /// Adds one sample at `i`, panned from -1 (left) to 1 (right), with `wet` of it sent to the hall.
    void Add(size_t i, float s, double pan, double wet);
    void AddMono(const std::vector<float>& mono, double at, double pan, double wet);
};

/// A pad note: three saws a few cents apart through a low-pass that breathes slowly around `cutoff`.
void Pad(Mix& mix, int note, double at, double seconds, float gain, double pan, double cutoff = 650);
/// A round low note under each chord.
void Bass(Mix& mix, int note, double at, double seconds, float gain);
void Plucked(Mix& mix, int note, double at, double seconds, float gain, double pan, double brightness = 0.8);
void Bell(Mix& mix, int note, double at, double seconds, float gain, double pan);
/// The beacons' call: a long note, then a short one a fourth below, `beat` seconds to the beat.
void Call(Mix& mix, int high, double at, double beat, float gain, double pan, bool bell);

} // namespace sound

// Writes the game's sounds into an asset folder: every effect under Sound/, the title track and the intro's piece
// under Music/, the intro's piece once more as a WAV for the film's encoder, and a report of what each measures.
// It fails, and so fails the build, when a sound breaks a limit: a peak above -1 dBFS, a click at a start, an end
// or the loop's seam, music far from -20 LUFS or bright above 8 kHz.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "Dsp.h"
#include "Effects.h"
#include "Intro.h"
#include "Measure.h"
#include "Music.h"
#include "Ogg.h"
#include "Wav.h"

namespace {

constexpr double kMusicLoudness = -20.0;

std::string Line(const std::string& name, const sound::Measures& m) {
    char text[256];
    std::snprintf(text, sizeof text,
                  "%-16s peak %6.1f dBFS  loudness %6.1f LUFS  rms %6.1f dBFS  above 8 kHz %6.3f %%"
                  "  edge %.5f  seam %.5f (typical step %.5f)",
                  name.c_str(), m.peakDb, m.loudness, m.rmsDb, 100 * m.highShare, m.edge, m.seamJump, m.typicalStep);
    return text;
}

/// Brings a piece of music to the loudness music is played at and checks what a listener can't: its peak, its
/// brightness, and its ends (a loop's seam, or a piece's first and last samples).
void Master(const std::string& name, std::vector<float>& music, bool loop, std::ofstream& report,
            std::vector<std::string>& faults) {
    const double gain = std::pow(10.0, (kMusicLoudness - sound::Measure(music, 2).loudness) / 20);
    for (float& s : music) s *= static_cast<float>(gain);
    const auto m = sound::Measure(music, 2);
    report << Line(name, m) << "\n";
    if (m.peakDb > -1) faults.push_back(name + ": peak above -1 dBFS");
    if (std::abs(m.loudness - kMusicLoudness) > 1) faults.push_back(name + ": loudness off -20 LUFS");
    if (m.highShare > 0.01) faults.push_back(name + ": too bright above 8 kHz");
    if (loop && m.seamJump > 2 * m.typicalStep) faults.push_back(name + ": the loop's seam jumps");
    if (!loop && m.edge > 1e-3) faults.push_back(name + ": starts or ends off silence");
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s ASSET_FOLDER REPORT INTRO_WAV\n", argv[0]);
        return 2;
    }
    const std::filesystem::path root = argv[1];
    std::filesystem::create_directories(root / "Sound");
    std::filesystem::create_directories(root / "Music");
    std::ofstream report(argv[2]);
    std::vector<std::string> faults;

    for (const auto& effect : sound::MakeEffects()) {
        const auto m = sound::Measure(effect.samples, 1);
        report << Line(effect.name, m) << "\n";
        if (m.peakDb > -1) faults.push_back(effect.name + ": peak above -1 dBFS");
        if (m.edge > 1e-3) faults.push_back(effect.name + ": starts or ends off silence");
        if (m.highShare > 0.05) faults.push_back(effect.name + ": too bright above 8 kHz");
        if (!sound::WriteOgg(root / "Sound" / (effect.name + ".ogg"), effect.samples, 1, 0.3F))
            faults.push_back(effect.name + ": can't be written");
    }

    auto music = sound::MakeTitleMusic();
    Master("Title", music, true, report, faults);
    if (!sound::WriteOgg(root / "Music" / "Title.ogg", music, 2, 0.4F)) faults.push_back("Title: can't be written");
    auto intro = sound::MakeIntroMusic();
    Master("Intro", intro, false, report, faults);
    // The film's piece is also the animated intro's music, where it plays on a loop from silence to silence.
    if (!sound::WriteWav(argv[3], intro, 2) || !sound::WriteOgg(root / "Music" / "Intro.ogg", intro, 2, 0.4F))
        faults.push_back("Intro: can't be written");
    // Beside the report and the intro's WAV, for the eye: the spectrograms of the two pieces.
    std::ofstream(std::filesystem::path(argv[2]).replace_extension(".svg")) << sound::SpectrogramSvg(music, 2);
    std::ofstream(std::filesystem::path(argv[3]).replace_extension(".svg")) << sound::SpectrogramSvg(intro, 2);

    for (const auto& fault : faults) {
        report << "FAULT " << fault << "\n";
        std::fprintf(stderr, "%s\n", fault.c_str());
    }
    return faults.empty() ? 0 : 1;
}

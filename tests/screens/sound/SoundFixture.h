#pragma once

#include <string>

#include "core/save/Parameters.h"
#include "engine/audio/TestSounds.h"
#include "screens/sound/Audio.h"
#include "screens/sound/SoundReference.h"

/// A game scene's sound on a loopback device: the music player on a root kept across scenes, a catalogue with two
/// star types, and a SoundReference whose tracks are short files of known lengths and tones. The settings are the
/// fixture's own.
class SoundFixture : public audiotest::LoopbackTest {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Builds the scene "game" (again) and takes its first step.
    void LoadGame();
    /// Steps the world in frames of a sixtieth, without listening.
    void Step(double seconds);
    /// Steps until `condition` holds or `limit` seconds have gone; the time it took.
    template <class F>
    double StepUntil(F condition, double limit) {
        double waited = 0;
        while (!condition() && waited < limit) Step(1.0 / 60), waited += 1.0 / 60;
        return waited;
    }

    [[nodiscard]] std::string Playing() const { return Audio::Instance->CurrentAudioSource().Track(); }
    [[nodiscard]] std::string State() const { return SoundReference::Instance->MusicMachine().CurrentState->Name; }
    SoundReference& Sound() const { return *SoundReference::Instance; }

    Parameters settings;
    bool loadingGame = false;
    bool mainMenu = false;
    SolarSystemType star = SolarSystemType::RedDwarf;
    std::shared_ptr<SoundReferenceData> data;
    AssetLoader<const engine::SoundClip>::Function previousReader;
};

#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "core/Enums.h"
#include "engine/audio/SoundSource.h"
#include "engine/scene/Node.h"
#include "screens/StateMachine.h"
#include "screens/sound/MusicType.h"
#include "screens/sound/SoundReferenceData.h"

/// The sound of one scene: the short effects, one call for each, all on one effect source, and the music machine
/// that turns the music the screens ask for (`NextMusicType`) into tracks on the shared player (Audio), one
/// cross-fade at a time. Published as `Instance` when enabled. Unless given data, it reads Data/Sound.json.
/// Without an Audio instance the music calls do nothing.
class SoundReference final : public engine::Component {
public:
    static inline engine::Ref<SoundReference> Instance;

    engine::SoundSource AudioSource{engine::AudioChannel::Effects};
    std::shared_ptr<const SoundReferenceData> SoundData;
    int CurrentGardenMusic = 0;
    double DurationFadeOutFX = 0.2;
    /// The length of every music cross-fade, and how long before a track's end it counts as ended.
    double DurationFadeOutMusic = 2.0;
    MusicType NextMusicType = MusicType::GamePlay;
    /// The main menu's scene: the music machine waits, and the menu plays its music itself.
    bool IsMainMenu = false;

    // What the machine asks of the game, answered by the screens that know it.
    /// A saved run is being loaded: the first music is the star's rather than the gameplay track.
    std::function<bool()> IsLoadingGame = [] { return false; };
    /// The type of the player's current star.
    std::function<SolarSystemType()> CurrentStarType = [] { return SolarSystemType::NoStar; };

    // --- Effects ---
    /// Plays a clip once on the effect source, at the effect volume, cutting a fade-out under way.
    void PlaySound(const ResourceReferenceAudioClip& clip);
    /// Fades the effect source out over DurationFadeOutFX.
    void StopSound();
    void PlayOrbit() { PlaySound(SoundData->Orbit); }
    void PlayDrill() { PlaySound(SoundData->Drill); }
    void PlayProbe() { PlaySound(SoundData->Probe); }
    void PlayCancel() { PlaySound(SoundData->Cancel); }
    void PlayTouchStar() { PlaySound(SoundData->TouchStar); }
    void PlayTouchTab() { PlaySound(SoundData->Tab); }
    void PlayClose() { PlaySound(SoundData->Close); }
    void PlayTouchPlanet() { PlaySound(SoundData->TouchPlanet); }
    void PlayAlienDialogue() { PlaySound(SoundData->AlienDialogue); }
    void PlayGrabResource() { PlaySound(SoundData->GrabResource); }
    void PlayButtonPush() { PlaySound(SoundData->ButtonPush); }
    void PlayFuel() { PlaySound(SoundData->Fuel); }
    void PlayOxygen() { PlaySound(SoundData->Vital); }
    void PlayHull() { PlaySound(SoundData->Hull); }
    void PlayTechWin() { PlaySound(SoundData->TechWin); }
    void PlayEquipment() { PlaySound(SoundData->Equipment); }
    void PlayRepair() { PlaySound(SoundData->Repair); }
    void PlayCraft() { PlaySound(SoundData->Craft); }
    void PlayDismontle() { PlaySound(SoundData->Dismantle); }
    void PlayReward() { PlaySound(SoundData->Reward); }
    void PlayTouchCube() { PlaySound(SoundData->TouchCube); }
    void PlayVexil() { PlaySound(SoundData->Vexil); }
    void PlayLifeSeed() { PlaySound(SoundData->Terraform); }
    void PlayWarning() { PlaySound(SoundData->Warning); }
    void PlayShocked() { PlaySound(SoundData->Shocked); }
    void PlaySpaceTravel() { PlaySound(SoundData->SpaceTravel); }

    // --- Music ---
    void PlayGameplayMusic();
    void PlayGameOverMusic();
    void PlayStarMusic();
    void PlayAmbienceMusic();
    void PlayGardenMusic();
    void PlayGardenMusic(int index);
    void PlayEndingMusic();
    void PlayCinematicMusic();
    void PlayEnemiesMusic();

    [[nodiscard]] const StateMachine& MusicMachine() const { return _musicFSM; }
    [[nodiscard]] double EndTimeLastMusic() const { return _endTimeLastMusic; }
    [[nodiscard]] bool IsFadingOut() const { return _startFadeOut != kNoFadeOut; }

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    static constexpr double kNoFadeOut = std::numeric_limits<double>::lowest();

    void BuildMusicMachine();
    /// Plays a one-off or looped track and hands over to ambience afterwards when `thenAmbience`.
    void PlayTrack(const std::string& track, bool loop, bool thenAmbience);
    void ComputeMusicDuration();
    void StepEffectFadeOut();

    double _endTimeLastMusic = 0;
    double _startFadeOut = kNoFadeOut;
    StateMachine _musicFSM{"Music"};
    bool machineBuilt_ = false;
};

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Enums.h"
#include "core/ResourceReferenceAudioClip.h"
#include "core/catalogue/SolarSystem.h"

class ContentReport;

/// The tracks that one star type plays in turn.
struct StarPlaylist {
    SolarSystemType Type = SolarSystemType::NoStar;
    ::Playlist Playlist;
};

/// The game's sounds: the effect clips, read on first play, and the music tracks by asset path (music streams, so
/// it is never held whole). Read from Data/Sound.json.
struct SoundReferenceData {
    static constexpr const char* kAsset = "Data/Sound.json";

    ResourceReferenceAudioClip AlienDialogue, ButtonPush, Cancel, Close, Craft, Dismantle, Drill, Equipment, Fuel,
        GrabResource, Hull, Vexil, Orbit, Probe, ReleaseResource, Repair, Reward, Shocked, SpaceTravel, Tab, TechWin,
        Terraform, TouchCube, TouchStar, TouchPlanet, Vital, Warning;

    std::string GameplayMusic, GameOverMusic, AmbienceMusic, CinematicMusic, EnemiesMusic, EndingMusic;
    ::Playlist GardenPlaylist;
    /// What each star type plays, handed to the catalogue's star records that carry no playlist of their own.
    std::vector<StarPlaylist> StarPlaylists;

    /// Every effect clip, by the name it has in the file, in the order of the file.
    struct Effect {
        const char* name;
        ResourceReferenceAudioClip SoundReferenceData::*clip;
    };
    static const std::vector<Effect>& Effects();

    /// The sounds in `asset`; mistakes are reported with their key, and a file with any gives none.
    [[nodiscard]] static std::shared_ptr<SoundReferenceData> Load(std::string_view asset, ContentReport& report);
};

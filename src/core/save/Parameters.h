#pragma once

#include <string>

#include "core/Enums.h"

/// The player's settings, one shared copy held by the game manager. Load fills them from the settings store and
/// decides the language on a first start from the device's; Save writes the ten stored ones back.
class Parameters {
public:
    std::string Version = VV_VERSION; // not stored; written into each run record and shown by the menus
    ::Language Language = ::Language::fr;
    bool IsLoadingGame = true; // not stored
    bool IsPlayingTutorial = false;
    bool IsQuitting = false; // not stored; set when the player quits from the menu
    float MusicVolume = 1;
    float SoundVolume = 1;
    bool MusicState = true;
    bool SoundState = true;
    int IndexQuality = 0; // not stored
    bool IsFullScreen = true;
    bool SkipTravelAnimation = true;
    bool EasyGame = false;
    bool CemeteryGates = false;

    /// Fills the settings from the store. A key that is absent leaves its setting as it is, except the three read
    /// with a default ("EasyGameOpt" 0, "CemeteryOpt" 0, "IsPlayingTutorial" 1, so a first start plays the
    /// tutorial).
    void Load();
    /// Stores the ten stored settings and writes the store; false when the store could not be written.
    bool Save() const;
    /// Whether the run's score may go to the leaderboards: not with the cemetery gates open.
    [[nodiscard]] bool isLeaderbaordable() const { return !CemeteryGates; }

    /// The language the device's own one gives: French, Russian, German, Spanish and Portuguese have theirs,
    /// every other language (Chinese included) English.
    [[nodiscard]] static ::Language DetectLanguage(const std::string& systemLanguage);

private:
    void LoadLanguage();
};

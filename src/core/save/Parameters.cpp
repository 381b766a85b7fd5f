#include "core/save/Parameters.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/files/SettingsStore.h"
#include "engine/platform/Platform.h"

namespace {
// Present in a store whose language has been decided, by the detection or by the player; only its presence counts.
constexpr const char* kDecidedMark = "NewVersion";
constexpr const char* kDecidedText = "MP";

// The Chinese texts are not shipped: a store that chose them reads as English.
::Language Shipped(::Language language) { return language == ::Language::cn ? ::Language::en : language; }

void ReadVolume(const engine::SettingsStore& store, const char* key, float& volume) {
    if (!store.HasKey(key)) return;
    const float stored = store.GetFloat(key, volume);
    if (std::isfinite(stored)) volume = std::clamp(stored, 0.0F, 1.0F);
}

void ReadFlag(const engine::SettingsStore& store, const char* key, bool& flag) {
    if (store.HasKey(key)) flag = store.GetInt(key) == 1;
}
} // namespace

::Language Parameters::DetectLanguage(const std::string& systemLanguage) {
    static constexpr std::pair<const char*, ::Language> kTable[] = {
        {"fr", ::Language::fr}, {"ru", ::Language::ru}, {"de", ::Language::de},
        {"es", ::Language::es}, {"pt", ::Language::pt},
    };
    for (const auto& [code, language] : kTable)
        if (systemLanguage == code) return language;
    return ::Language::en;
}

void Parameters::LoadLanguage() {
    auto& store = engine::SettingsStore::Current();
    const int stored = store.GetInt("Language", -1);
    const bool known = stored >= static_cast<int>(::Language::fr) && stored <= static_cast<int>(::Language::cn);
    const bool decided = store.HasKey(kDecidedMark);
    if (known && decided) {
        Language = Shipped(static_cast<::Language>(stored));
        return;
    }
    // A store from before the mark that names a language other than English holds the player's own choice:
    // it is applied and marked. English there, nothing or a value we don't know is decided by the device.
    if (known && static_cast<::Language>(stored) != ::Language::en)
        Language = Shipped(static_cast<::Language>(stored));
    else
        Language = DetectLanguage(engine::Platform::Current().SystemLanguage());
    store.SetInt("Language", static_cast<int>(Language));
    store.SetString(kDecidedMark, kDecidedText);
    store.Save();
}

void Parameters::Load() {
    LoadLanguage();
    const auto& store = engine::SettingsStore::Current();
    ReadVolume(store, "MusicVolume", MusicVolume);
    ReadVolume(store, "SoundVolume", SoundVolume);
    ReadFlag(store, "MusicState", MusicState);
    ReadFlag(store, "SoundState", SoundState);
    ReadFlag(store, "SkipTravelAnimation", SkipTravelAnimation);
    ReadFlag(store, "IsFullScreen", IsFullScreen);
    EasyGame = store.GetInt("EasyGameOpt", 0) == 1;
    CemeteryGates = store.GetInt("CemeteryOpt", 0) == 1;
    IsPlayingTutorial = store.GetInt("IsPlayingTutorial", 1) == 1;
}

bool Parameters::Save() const {
    auto& store = engine::SettingsStore::Current();
    store.SetInt("Language", static_cast<int>(Language));
    store.SetFloat("MusicVolume", MusicVolume);
    store.SetFloat("SoundVolume", SoundVolume);
    store.SetInt("MusicState", MusicState ? 1 : 0);
    store.SetInt("SoundState", SoundState ? 1 : 0);
    store.SetInt("SkipTravelAnimation", SkipTravelAnimation ? 1 : 0);
    store.SetInt("IsFullScreen", IsFullScreen ? 1 : 0);
    store.SetInt("EasyGameOpt", EasyGame ? 1 : 0);
    store.SetInt("CemeteryOpt", CemeteryGates ? 1 : 0);
    store.SetInt("IsPlayingTutorial", IsPlayingTutorial ? 1 : 0);
    return store.Save();
}

/*
 * Runs the settings dialog on the live Parameters held by GameplayManager. Show takes the screen's
 * present state into them and keeps a copy; the switches, sliders and arrows then edit them in
 * place. Resolution, quality and full screen wait for Apply, which starts a routine that changes
 * the screen over a few frames. Cancel writes the copy back, so Show must have run before either.
 * Two flags, one for a change still owed and one for the cover, let OnDisable finish a routine
 * that was cut short.
 */
#include "screens/options/PopupOptions.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/GameplayManager.h"
#include "engine/Log.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "screens/LanguageDictionary.h"
#include "screens/sound/Audio.h"
#include "screens/sound/SoundReference.h"
#include "screens/view/View.h"

namespace {

// What the slider gains when a channel is switched on at volume 0, where it would be on and yet
// silent.
constexpr float kAudibleAgain = 0.1F;

// The receivers of the quality switch their effects by the level the engine holds now.
void AnnounceQuality() {
    if (auto* view = View::Instance.Get()) view->SendQualityChange();
}

} // namespace

// Null when there is no manager, so callers test it first. The pointer leads into the manager's
// own settings, so a write through it is live at once.
Parameters* PopupOptions::Settings() {
    auto* manager = GameplayManager::Instance.Get();
    return manager ? &manager->Parameters : nullptr;
}

int PopupOptions::Wrap(int index, int step, int count) {
    if (count <= 0) return 0;
    // The remainder keeps the sign of its left operand, so stepping back from 0 of 6 gives -1 and
    // becomes 5. From the unlisted index -1, a step of 1 gives 0, and a step of -1 gives -2, which
    // lands on the last entry too.
    const int moved = (index + step) % count;
    return moved < 0 ? count - 1 : moved;
}

void PopupOptions::Show() {
    auto* settings = Settings();
    if (!settings) return;
    // The screen's choices as the screen has them now, so that Cancel's copy holds them and Apply can tell a
    // change from none.
    auto& platform = engine::Platform::Current();
    // The engine's level replaces the stored one, held within the two labels: a level of 5 becomes
    // 1. This has to come before the copy below, or Apply could see a change that the player
    // didn't make.
    settings->IndexQuality = std::clamp(platform.QualityLevel(), 0, static_cast<int>(Qualities.size()) - 1);
    resolutions_ = platform.SupportedResolutions();
    shownSize_ = platform.WindowSize();
    const auto found = std::find(resolutions_.begin(), resolutions_.end(), shownSize_);
    // A window size missing from the list gives -1; the size itself stays in `shownSize_` for the
    // text and for ChangeScreen.
    _indexResolution = found == resolutions_.end() ? -1 : static_cast<int>(found - resolutions_.begin());
    shownResolution_ = _indexResolution;
    _previousParameters = *settings;

    // Hidden still, so the sliders' own setters leave the settings alone.
    if (auto* slider = ui.MusicSlider.Get()) slider->SetValue(settings->MusicVolume);
    if (auto* slider = ui.SoundSlider.Get()) slider->SetValue(settings->SoundVolume);
    _indexLanguage = std::clamp(static_cast<int>(settings->Language), 0, static_cast<int>(Languages.size()) - 1);
    if (auto* text = ui.LanguageText.Get()) text->Set(Languages[_indexLanguage]);
    RefreshMusicIcon();
    RefreshSoundIcon();
    RefreshChecks();
    RefreshLanguageQuality();
    RefreshResolutionText();
    Popup::Show();
}

void PopupOptions::ToggleMusic() {
    auto* settings = Settings();
    if (!settings) return;
    settings->MusicState = !settings->MusicState;
    if (auto* audio = Audio::Instance.Get()) {
        audio->CurrentAudioSource().SetVolume(settings->MusicVolume);
        audio->CurrentAudioSource().SetMuted(!settings->MusicState);
    }
    // Raises the slider from 0 to 0.1, and its handler SetMusicVolume then stores that volume and
    // passes it to the source. Without this the switch would show on with nothing to hear.
    if (settings->MusicState && settings->MusicVolume <= 0) ChangeMusicVolume(kAudibleAgain);
    RefreshMusicIcon();
}

void PopupOptions::ToggleSound() {
    auto* settings = Settings();
    if (!settings) return;
    settings->SoundState = !settings->SoundState;
    if (auto* sound = SoundReference::Instance.Get()) {
        sound->AudioSource.SetVolume(settings->SoundVolume);
        sound->AudioSource.SetMuted(!settings->SoundState);
    }
    if (settings->SoundState && settings->SoundVolume <= 0) ChangeSoundVolume(kAudibleAgain);
    RefreshSoundIcon();
}

void PopupOptions::ChangeMusicVolume(float step) {
    // The volume isn't written here but by the slider's change handler, so without a slider
    // nothing changes.
    if (auto* slider = ui.MusicSlider.Get()) slider->SetValue(slider->Value() + step);
}

void PopupOptions::ChangeSoundVolume(float step) {
    if (auto* slider = ui.SoundSlider.Get()) slider->SetValue(slider->Value() + step);
}

void PopupOptions::SetMusicVolume(float value) {
    auto* settings = Settings();
    if (!IsVisible || !settings) return;
    settings->MusicVolume = value;
    // The switch follows the volume: dragging to 0 turns it off, dragging up again turns it on. At
    // 0 the source isn't muted, as its volume is 0 already.
    settings->MusicState = value > 0;
    if (auto* audio = Audio::Instance.Get()) {
        audio->CurrentAudioSource().SetVolume(value);
        // Switched on by the slider, the music is heard too, not only on.
        if (settings->MusicState) audio->CurrentAudioSource().SetMuted(false);
    }
    RefreshMusicIcon();
}

void PopupOptions::SetSoundVolume(float value) {
    auto* settings = Settings();
    if (!IsVisible || !settings) return;
    settings->SoundVolume = value;
    settings->SoundState = value > 0;
    if (auto* sound = SoundReference::Instance.Get()) {
        sound->AudioSource.SetVolume(value);
        if (settings->SoundState) sound->AudioSource.SetMuted(false);
    }
    RefreshSoundIcon();
}

void PopupOptions::ChangeLanguage(int step) {
    auto* settings = Settings();
    if (!settings) return;
    _indexLanguage = Wrap(_indexLanguage, step, static_cast<int>(Languages.size()));
    if (auto* text = ui.LanguageText.Get()) text->Set(Languages[_indexLanguage]);
    settings->Language = static_cast<Language>(_indexLanguage);
    // Settings were found above, so the manager exists. The quality labels are plain strings held
    // by this popup, so they need a look-up of their own afterwards.
    GameplayManager::Instance->RefreshLanguageInGame();
    RefreshLanguageQuality();
}

void PopupOptions::RefreshLanguageQuality() {
    auto* settings = Settings();
    // Without a dictionary the labels stay as they were.
    if (auto* dictionary = LanguageDictionary::Instance.Get())
        Qualities = {dictionary->GetInterfaceDesc("normalQuality", {}),
                     dictionary->GetInterfaceDesc("highQuality", {})};
    if (auto* text = ui.QualityText.Get(); text && settings)
        text->Set(Qualities[std::clamp(settings->IndexQuality, 0, static_cast<int>(Qualities.size()) - 1)]);
}

void PopupOptions::ChangeQuality(int step) {
    auto* settings = Settings();
    if (!settings) return;
    // Only the setting and its words change here; the engine gets the level in ChangeScreen.
    settings->IndexQuality = Wrap(settings->IndexQuality, step, static_cast<int>(Qualities.size()));
    if (auto* text = ui.QualityText.Get()) text->Set(Qualities[settings->IndexQuality]);
}

void PopupOptions::ChangeResolution(int step) {
    if (resolutions_.empty()) return;
    // Moves the index alone; the window keeps its size until Apply.
    _indexResolution = Wrap(_indexResolution, step, static_cast<int>(resolutions_.size()));
    RefreshResolutionText();
}

void PopupOptions::ToggleFullScreen() {
    auto* settings = Settings();
    if (!settings) return;
    settings->IsFullScreen = !settings->IsFullScreen;
    RefreshChecks();
}

void PopupOptions::ToggleSkipTravelAnimation() {
    auto* settings = Settings();
    if (!settings) return;
    settings->SkipTravelAnimation = !settings->SkipTravelAnimation;
    RefreshChecks();
}

void PopupOptions::Apply() {
    auto* settings = Settings();
    if (!settings) return;
    // A failed save is logged and the rest goes on, so the choices still take effect for now.
    if (!settings->Save()) engine::Log::Error("The options could not be stored");
    AnnounceQuality();
    // Compares the choices with what Show recorded, not with each step taken: moving from entry 1
    // to 2 and back to 1 counts as no change and leaves the screen alone.
    const bool screenChanged = _indexResolution != shownResolution_ ||
                               settings->IsFullScreen != _previousParameters.IsFullScreen ||
                               settings->IndexQuality != _previousParameters.IndexQuality;
    if (screenChanged && !IsChangingScreen()) changeScreen_ = coChangeResolution();
}

void PopupOptions::Cancel() {
    auto* manager = GameplayManager::Instance.Get();
    if (!manager) return;
    // Puts back every field at once; the calls below then undo what the edits had already done to
    // the sound sources and the language. The widgets aren't redrawn here, as Show sets them from
    // the settings at the next opening.
    manager->Parameters = _previousParameters;
    const auto& settings = manager->Parameters;
    if (auto* audio = Audio::Instance.Get()) {
        audio->CurrentAudioSource().SetVolume(settings.MusicVolume);
        audio->CurrentAudioSource().SetMuted(!settings.MusicState);
    }
    if (auto* sound = SoundReference::Instance.Get()) {
        sound->AudioSource.SetVolume(settings.SoundVolume);
        sound->AudioSource.SetMuted(!settings.SoundState);
    }
    manager->RefreshLanguageInGame();
    // The index lives outside Parameters, so the copy doesn't bring it back.
    _indexResolution = shownResolution_;
}

engine::Routine PopupOptions::coChangeResolution() {
    // Stays set until ChangeScreen runs, which tells OnDisable that a change is still owed.
    screenPending_ = true;
    co_await engine::NextFrame{};
    ShowCover(true);
    // Gives the cover a frame on screen before the change; the wait after ChangeScreen keeps it up
    // for one more.
    co_await engine::NextFrame{};
    ChangeScreen();
    co_await engine::NextFrame{};
    ShowCover(false);
}

void PopupOptions::ChangeScreen() {
    // Cleared first, so the change is made once, whether the routine or OnDisable gets here.
    screenPending_ = false;
    const auto* settings = Settings();
    if (!settings) return;
    auto& platform = engine::Platform::Current();
    const bool listed = _indexResolution >= 0 && _indexResolution < static_cast<int>(resolutions_.size());
    // With index -1 the window's own size is used, so full screen or quality can change without a
    // listed resolution being picked.
    const glm::ivec2 size = listed ? resolutions_[_indexResolution] : shownSize_;
    engine::Log::Info("The screen changes to {}x{}{}", size.x, size.y, settings->IsFullScreen ? ", full screen" : "");
    platform.SetResolution(size, settings->IsFullScreen);
    platform.SetQualityLevel(settings->IndexQuality);
    // Has to follow SetQualityLevel, because the receivers go by the level the engine holds.
    AnnounceQuality();
}

void PopupOptions::OnDisable() {
    // Hidden before its last frames, the change still happens and the cover never stays.
    if (screenPending_) ChangeScreen();
    // Either step may be needed alone: before the routine's first wait ends a change is owed with
    // no cover up, and after ChangeScreen only the cover is left.
    if (coverShown_) ShowCover(false);
    Popup::OnDisable();
}

void PopupOptions::ShowCover(bool shown) {
    // The flag is set even when there is no cover node, so IsChangingScreen holds until the
    // routine ends either way.
    coverShown_ = shown;
    auto* cover = screenCleaner.Get();
    if (!cover) return;
    // Over everything, the popups and their backdrop too.
    if (auto* parent = cover->Parent(); parent && shown) cover->SetSiblingIndex(parent->Children().size() - 1);
    cover->SetActive(shown);
}

void PopupOptions::RefreshMusicIcon() {
    const auto* settings = Settings();
    if (auto* icon = ui.ButtonMusic.Get(); icon && settings) icon->texture = settings->MusicState ? MusicOn : MusicOff;
}

void PopupOptions::RefreshSoundIcon() {
    const auto* settings = Settings();
    if (auto* icon = ui.ButtonSound.Get(); icon && settings) icon->texture = settings->SoundState ? SoundOn : SoundOff;
}

void PopupOptions::RefreshChecks() {
    const auto* settings = Settings();
    if (!settings) return;
    // The mark stays in place and only its colour changes; Build gives CheckOff an alpha of 0,
    // which makes the mark vanish.
    if (auto* check = ui.FullScreenChek.Get()) check->color = settings->IsFullScreen ? CheckOn : CheckOff;
    if (auto* check = ui.SkipTravelAnimationCheck.Get())
        check->color = settings->SkipTravelAnimation ? CheckOn : CheckOff;
}

void PopupOptions::RefreshResolutionText() {
    const bool listed = _indexResolution >= 0 && _indexResolution < static_cast<int>(resolutions_.size());
    // The same choice as in ChangeScreen, so the text names the size that Apply would use, for
    // example "1280 x 720".
    const glm::ivec2 size = listed ? resolutions_[_indexResolution] : shownSize_;
    if (auto* text = ui.ResolutionText.Get()) text->Set(fmt::format("{} x {}", size.x, size.y));
}

#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <glm/ext/vector_int2.hpp>

#include "core/save/Parameters.h"
#include "engine/render/Color.h"
#include "engine/scene/Routine.h"
#include "screens/popup/Popup.h"

namespace engine {
class Image;
class Slider;
class Text;
class Texture;
} // namespace engine

/// The settings dialog of the menu and of the pause panel: music and sound, each with its switch and its volume,
/// the language, whether jumps skip their travel animation, and the screen's resolution, quality and full screen.
/// It edits the player's live settings, so sound and language changes are heard and read at once. Apply stores
/// them and, when the screen's choices changed, changes the screen under a cover; Cancel puts back the settings
/// as they were when the popup opened. Neither hides the popup: whoever shows it does.
class PopupOptions final : public Popup {
public:
    struct UI {
        engine::Ref<engine::Text> ResolutionText;
        engine::Ref<engine::Text> QualityText;
        engine::Ref<engine::Text> LanguageText;
        engine::Ref<engine::Image> ButtonMusic;
        engine::Ref<engine::Image> ButtonSound;
        engine::Ref<engine::Slider> MusicSlider;
        engine::Ref<engine::Slider> SoundSlider;
        engine::Ref<engine::Image> FullScreenChek;
        engine::Ref<engine::Image> SkipTravelAnimationCheck;
    } ui;

    std::shared_ptr<engine::Texture> MusicOn, MusicOff, SoundOn, SoundOff;
    /// The colours of a set and of a cleared check mark.
    engine::Color CheckOn, CheckOff;
    /// The quality labels, in the current language once the popup has been shown.
    std::array<std::string, 2> Qualities{"Normal", "High"};
    /// The languages offered, in the order of their values; each is named in its own tongue.
    std::array<std::string, 6> Languages{"Français", "English", "русский", "Deutsch", "Español", "Português"};
    /// Covers the screen while it changes.
    engine::Ref<engine::Node> screenCleaner;

    /// The popup under `canvas`, hidden, with the cover over everything. Apply and Cancel do their work, then run
    /// `onClosed`, which hides the popup.
    static PopupOptions& Build(engine::Node& canvas, engine::Action<> onClosed);

    void Show() override;
    void ToggleMusic();
    void ToggleSound();
    /// Moves a slider by `step`; the slider keeps within 0 and 1 and sets the volume.
    void ChangeMusicVolume(float step);
    void ChangeSoundVolume(float step);
    /// The sliders' own: the volume, and the channel on exactly when it is above 0. Ignored while hidden, so that
    /// placing the sliders when the popup opens writes nothing back.
    void SetMusicVolume(float value);
    void SetSoundVolume(float value);
    /// The arrows: the next or previous language, wrapping, read by every text at once and stored.
    void ChangeLanguage(int step);
    void RefreshLanguageQuality();
    void ChangeQuality(int step);
    void ChangeResolution(int step);
    void ToggleFullScreen();
    void ToggleSkipTravelAnimation();
    void Apply();
    void Cancel();

    /// Shows the cover, changes the screen as chosen and sets the quality, then takes the cover away, each step
    /// at the end of a frame of its own.
    engine::Routine coChangeResolution();
    [[nodiscard]] bool IsChangingScreen() const { return screenPending_ || coverShown_; }

    /// `index` moved by `step` over `count` entries, coming round at both ends.
    [[nodiscard]] static int Wrap(int index, int step, int count);

protected:
    void OnDisable() override;

private:
    [[nodiscard]] static Parameters* Settings();
    void RefreshMusicIcon();
    void RefreshSoundIcon();
    void RefreshChecks();
    void RefreshResolutionText();
    void ShowCover(bool shown);
    void ChangeScreen();

    int _indexLanguage = 0;
    /// An entry of `resolutions_`, or -1 while the window has a size of its own that the list lacks.
    int _indexResolution = -1;
    Parameters _previousParameters;

    std::vector<glm::ivec2> resolutions_;
    glm::ivec2 shownSize_{0};
    int shownResolution_ = -1;
    bool screenPending_ = false;
    bool coverShown_ = false;
    engine::Routine changeScreen_;
};

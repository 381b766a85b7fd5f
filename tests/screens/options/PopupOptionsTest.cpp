/*
 * Checks the options popup from the title screen. Sliders, toggles and arrows are worked by taps
 * or direct calls, and the outcome is compared in the settings in memory, the settings file, the
 * controls and the sound that is heard. Tests that treat music and sound alike run one body over a
 * table of channels. Starting values are put into the settings after the game is built and before
 * the popup opens, since opening is when the controls take them over.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <fmt/format.h>
#include <functional>
#include <map>
#include <set>

#include "OptionsFixture.h"
#include "core/GameplayManager.h"
#include "engine/audio/MusicStream.h"
#include "engine/audio/SoundSource.h"
#include "engine/files/Assets.h"
#include "engine/files/SettingsStore.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "frontend/menu/MainMenu.h"
#include "screens/LanguageDictionary.h"
#include "screens/options/PopupOptions.h"

namespace {

/// One of the two channels, as the popup and the game see it.
struct Channel {
    const char* name;
    // Pointers to members, not to objects: they are joined with the settings or popup of the
    // current game, as in popup.ui.*channel.slider, so the table holds nothing of a game that has
    // ended.
    float Parameters::*volume;
    bool Parameters::*state;
    engine::Ref<engine::Slider> PopupOptions::UI::*slider;
    engine::Ref<engine::Image> PopupOptions::UI::*icon;
    std::shared_ptr<engine::Texture> PopupOptions::*on;
    std::shared_ptr<engine::Texture> PopupOptions::*off;
    void (PopupOptions::*toggle)();
    // Functions rather than values, so the source of the game then running is asked at the moment
    // of the check.
    std::function<float()> heardVolume;
    std::function<bool()> heardMuted;
};

std::vector<Channel> Channels() {
    return {
        {"music", &Parameters::MusicVolume, &Parameters::MusicState, &PopupOptions::UI::MusicSlider,
         &PopupOptions::UI::ButtonMusic, &PopupOptions::MusicOn, &PopupOptions::MusicOff, &PopupOptions::ToggleMusic,
         [] { return OptionsAtTitle::Music().Volume(); }, [] { return OptionsAtTitle::Music().IsMuted(); }},
        {"sound", &Parameters::SoundVolume, &Parameters::SoundState, &PopupOptions::UI::SoundSlider,
         &PopupOptions::UI::ButtonSound, &PopupOptions::SoundOn, &PopupOptions::SoundOff, &PopupOptions::ToggleSound,
         [] { return OptionsAtTitle::Effects().Volume(); }, [] { return OptionsAtTitle::Effects().IsMuted(); }}};
}

// Matches a whole text and not a part of one, so "Music" is not found in "[fr] Music".
bool Shows(TestGame& game, const std::string& words) {
    const auto look = game.Look();
    for (const auto& text : look["texts"])
        if (text["text"] == words) return true;
    return false;
}

const char* const kVolumeKeys[] = {"MusicVolume", "SoundVolume", "MusicState", "SoundState", "Language"};

} // namespace

// Opening has to set the sliders without the effects of a player's move. In the case of music 0
// and on, sound 0.25 and off, a move to 0 would switch music off and a move to 0.25 would switch
// sound on, and the states checked below would show both.
TEST(PopupOptions, OpeningMovesTheSlidersAndWritesNothingBack) {
    struct Case {
        float music, sound;
        bool musicOn, soundOn;
    };
    // Among them a channel switched on at volume 0: the slider at 0 must not switch it off.
    for (const Case c : {Case{0.3F, 0.7F, false, true}, Case{0, 0.25F, true, false}, Case{1, 0, false, true}}) {
        SCOPED_TRACE(testing::Message() << c.music << " " << c.sound << " " << c.musicOn << " " << c.soundOn);
        OptionsAtTitle f;
        auto& settings = f.Settings();
        settings.MusicVolume = c.music;
        settings.SoundVolume = c.sound;
        settings.MusicState = c.musicOn;
        settings.SoundState = c.soundOn;
        // Saved before the snapshot is taken, so that a value changed in the file by opening the
        // popup shows as a difference.
        settings.Save();
        const auto stored = f.Stored();
        f.Open();
        ASSERT_EQ(f.game->Popups(), std::vector<std::string>{"PopupOptions"});
        EXPECT_FLOAT_EQ(f.Popup().ui.MusicSlider->Value(), c.music);
        EXPECT_FLOAT_EQ(f.Popup().ui.SoundSlider->Value(), c.sound);
        EXPECT_FLOAT_EQ(settings.MusicVolume, c.music);
        EXPECT_FLOAT_EQ(settings.SoundVolume, c.sound);
        EXPECT_EQ(settings.MusicState, c.musicOn);
        EXPECT_EQ(settings.SoundState, c.soundOn);
        EXPECT_EQ(f.Stored(), stored);
        // The icon follows the switch and not the volume: music at 0 but on shows MusicOn.
        EXPECT_EQ(f.Popup().ui.ButtonMusic->texture, c.musicOn ? f.Popup().MusicOn : f.Popup().MusicOff);
        EXPECT_EQ(f.Popup().ui.ButtonSound->texture, c.soundOn ? f.Popup().SoundOn : f.Popup().SoundOff);
    }
}

// Going down to 0 first means that the move to 0.6 starts from a channel that is off, so it has to
// bring back the state, the icon and the sound by itself.
TEST(PopupOptions, ASliderAtZeroSwitchesItsChannelOffAndMovedUpOnAndHeard) {
    for (const auto& channel : Channels()) {
        SCOPED_TRACE(channel.name);
        OptionsAtTitle f;
        f.Open();
        auto& popup = f.Popup();
        auto& slider = *(popup.ui.*channel.slider);
        slider.SetValue(0);
        EXPECT_FALSE(f.Settings().*channel.state);
        EXPECT_FLOAT_EQ(f.Settings().*channel.volume, 0);
        EXPECT_EQ((popup.ui.*channel.icon)->texture, popup.*channel.off);
        EXPECT_FLOAT_EQ(channel.heardVolume(), 0);

        slider.SetValue(0.6F);
        EXPECT_TRUE(f.Settings().*channel.state);
        EXPECT_FLOAT_EQ(f.Settings().*channel.volume, 0.6F);
        EXPECT_EQ((popup.ui.*channel.icon)->texture, popup.*channel.on);
        EXPECT_FLOAT_EQ(channel.heardVolume(), 0.6F);
        EXPECT_FALSE(channel.heardMuted());
    }
}

// A channel switched off by its button is muted. Moving the slider must lift that mute as well as
// set the state, or the settings would say on while nothing is heard.
TEST(PopupOptions, ASliderMovedOnAChannelSwitchedOffUnmutesIt) {
    for (const auto& channel : Channels()) {
        SCOPED_TRACE(channel.name);
        OptionsAtTitle f;
        f.Open();
        auto& popup = f.Popup();
        (popup.*channel.toggle)(); // off, at the volume it had
        ASSERT_FALSE(f.Settings().*channel.state);
        ASSERT_TRUE(channel.heardMuted());
        (popup.ui.*channel.slider)->SetValue(0.4F);
        EXPECT_TRUE(f.Settings().*channel.state);
        EXPECT_FALSE(channel.heardMuted()) << "on, but not heard";
        EXPECT_FLOAT_EQ(channel.heardVolume(), 0.4F);
    }
}

// A channel at 0 would stay silent if it were just switched on, so its button raises settings,
// slider and sound together to 0.1. The second press mutes it and leaves 0.1 in the settings.
TEST(PopupOptions, SwitchingOnAChannelAtZeroMakesItAudibleAtOneTenth) {
    for (const auto& channel : Channels()) {
        SCOPED_TRACE(channel.name);
        OptionsAtTitle f;
        f.Open();
        auto& popup = f.Popup();
        (popup.ui.*channel.slider)->SetValue(0);
        ASSERT_FALSE(f.Settings().*channel.state);
        (popup.*channel.toggle)();
        EXPECT_TRUE(f.Settings().*channel.state);
        EXPECT_NEAR(f.Settings().*channel.volume, 0.1F, 1e-6);
        EXPECT_NEAR((popup.ui.*channel.slider)->Value(), 0.1F, 1e-6);
        EXPECT_NEAR(channel.heardVolume(), 0.1F, 1e-6);
        EXPECT_FALSE(channel.heardMuted());
        EXPECT_EQ((popup.ui.*channel.icon)->texture, popup.*channel.on);

        // And off again: muted, the volume kept for next time.
        (popup.*channel.toggle)();
        EXPECT_FALSE(f.Settings().*channel.state);
        EXPECT_TRUE(channel.heardMuted());
        EXPECT_NEAR(f.Settings().*channel.volume, 0.1F, 1e-6);
        EXPECT_EQ((popup.ui.*channel.icon)->texture, popup.*channel.off);
    }
}

TEST(PopupOptions, ATapOnTheTrackSetsTheVolumeThere) {
    OptionsAtTitle f;
    f.Open();
    f.game->Tap("SetMusicVolume");
    // The tap is expected midway along the track, with a leeway of 0.48 to 0.52. What is heard is
    // then compared with the value really set, not with 0.5.
    EXPECT_NEAR(f.Settings().MusicVolume, 0.5F, 0.02F);
    EXPECT_NEAR(f.Music().Volume(), f.Settings().MusicVolume, 1e-6);
}

TEST(PopupOptions, CancelPutsBackTheSettingsTheStoreAndWhatIsHeard) {
    OptionsAtTitle f;
    auto& settings = f.Settings();
    settings.MusicVolume = 0.8F;
    settings.SoundVolume = 0.6F;
    settings.Save();
    // A copy, since settings refers to the live object and changes with it.
    const Parameters before = settings;
    const auto stored = f.Stored();
    f.Open();
    f.Popup().ui.MusicSlider->SetValue(0.2F);
    f.Popup().ui.SoundSlider->SetValue(0);
    f.Popup().ToggleSkipTravelAnimation();
    f.game->Tap("ChangeLanguage 1");
    f.game->Wait(0.2);
    // These make sure the changes took hold before Cancel; otherwise the checks after it could
    // pass with nothing to put back.
    ASSERT_NE(LanguageDictionary::CurrentLanguage(), before.Language);
    ASSERT_NE(f.Stored()["Language"], stored["Language"]) << "a language is stored as soon as it is chosen";
    ASSERT_FLOAT_EQ(f.Music().Volume(), 0.2F);

    f.game->Tap("Cancel");
    f.game->Wait(0.5);
    EXPECT_TRUE(f.game->Popups().empty());
    EXPECT_FLOAT_EQ(settings.MusicVolume, before.MusicVolume);
    EXPECT_FLOAT_EQ(settings.SoundVolume, before.SoundVolume);
    EXPECT_EQ(settings.MusicState, before.MusicState);
    EXPECT_EQ(settings.SoundState, before.SoundState);
    EXPECT_EQ(settings.SkipTravelAnimation, before.SkipTravelAnimation);
    EXPECT_EQ(settings.Language, before.Language);
    EXPECT_EQ(LanguageDictionary::CurrentLanguage(), before.Language);
    EXPECT_FLOAT_EQ(f.Music().Volume(), before.MusicVolume);
    EXPECT_EQ(f.Music().IsMuted(), !before.MusicState);
    EXPECT_FLOAT_EQ(f.Effects().Volume(), before.SoundVolume);
    EXPECT_EQ(f.Effects().IsMuted(), !before.SoundState);
    // The new language was already in the file, so putting back the settings in memory is not
    // enough: the file has to be restored as well.
    const auto after = f.Stored();
    for (const char* key : kVolumeKeys) EXPECT_EQ(after[key], stored[key]) << key;
}

TEST(PopupOptions, EscapeIsCancelAndApplyStores) {
    struct Case {
        const char* close;
        bool kept;
    };
    for (const Case c : {Case{"Escape", false}, Case{"Apply", true}}) {
        SCOPED_TRACE(c.close);
        OptionsAtTitle f;
        const float music = f.Settings().MusicVolume;
        f.Open();
        f.Popup().ui.MusicSlider->SetValue(0.3F);
        f.Popup().ToggleSkipTravelAnimation();
        // Read after the toggle, so this is the changed value and !skip the one before. With skip
        // true, Apply must leave 1 in the file and Escape 0.
        const bool skip = f.Settings().SkipTravelAnimation;
        if (std::string(c.close) == "Escape")
            f.game->Key("Escape");
        else
            f.game->Tap("Apply");
        f.game->Wait(0.5);
        EXPECT_TRUE(f.game->Popups().empty()) << "the menu hides the popup after either";
        EXPECT_EQ(f.game->Scene(), "2_MainMenuConsole");
        EXPECT_FLOAT_EQ(f.Settings().MusicVolume, c.kept ? 0.3F : music);
        EXPECT_FLOAT_EQ(f.Stored()["MusicVolume"].get<float>(), c.kept ? 0.3F : music);
        EXPECT_EQ(f.Stored()["SkipTravelAnimation"], (c.kept ? skip : !skip) ? 1 : 0);
    }
}

TEST(PopupOptions, TheLanguageArrowsComeRoundAtBothEnds) {
    struct Case {
        Language from;
        const char* arrow;
        const char* shown;
        Language to;
    };
    // These cases rely on an order with fr first, pt last and ru between en and de: from fr a step
    // of -1 comes round to pt, and from pt a step of 1 to fr.
    const Case cases[] = {{Language::fr, "ChangeLanguage -1", "Português", Language::pt},
                          {Language::pt, "ChangeLanguage 1", "Français", Language::fr},
                          {Language::en, "ChangeLanguage 1", "русский", Language::ru},
                          {Language::de, "ChangeLanguage -1", "русский", Language::ru}};
    OptionsAtTitle f;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        // One game serves all the cases, so the starting language is set anew before the popup
        // opens.
        f.Settings().Language = c.from;
        f.Open();
        f.game->Tap(c.arrow);
        EXPECT_EQ(f.Shown("LanguageText"), c.shown);
        EXPECT_EQ(f.Settings().Language, c.to);
        EXPECT_EQ(LanguageDictionary::CurrentLanguage(), c.to);
        EXPECT_EQ(f.Stored()["Language"], static_cast<int>(c.to));
        f.game->Key("Escape");
        f.game->Wait(0.5);
    }
}

TEST(PopupOptions, ResolutionAndQualityArrowsComeRoundToo) {
    OptionsAtTitle f;
    auto& platform = f.game->Driver().Platform();
    const auto sizes = platform.SupportedResolutions();
    ASSERT_GE(sizes.size(), 2U);
    // A window of a size the list lacks shows that size; the arrows step into the list from either end.
    platform.SetWindowSize({1111, 700});
    f.game->Wait(0.1);
    f.Open();
    EXPECT_EQ(f.Shown("ResolutionText"), "1111 x 700");
    // From a size outside the list, -1 goes to the last entry, from there 1 comes round to the
    // first, and -1 goes back to the last.
    f.game->Tap("ChangeResolution -1");
    EXPECT_EQ(f.Shown("ResolutionText"), fmt::format("{} x {}", sizes.back().x, sizes.back().y));
    f.game->Tap("ChangeResolution 1");
    EXPECT_EQ(f.Shown("ResolutionText"), fmt::format("{} x {}", sizes.front().x, sizes.front().y));
    f.game->Tap("ChangeResolution -1");
    EXPECT_EQ(f.Shown("ResolutionText"), fmt::format("{} x {}", sizes.back().x, sizes.back().y));

    EXPECT_EQ(f.Shown("QualityText"), "High") << "the engine starts at its highest";
    // There are two levels, 1 for High and 0 for Normal. A step of 1 from 1 comes round to 0, the
    // next gives 1, and two steps back pass 0 and end at 1 again.
    f.game->Tap("ChangeQuality 1");
    EXPECT_EQ(f.Shown("QualityText"), "Normal");
    EXPECT_EQ(f.Settings().IndexQuality, 0);
    f.game->Tap("ChangeQuality 1");
    EXPECT_EQ(f.Shown("QualityText"), "High");
    f.game->Tap("ChangeQuality -1");
    f.game->Tap("ChangeQuality -1");
    EXPECT_EQ(f.Settings().IndexQuality, 1);
}

/// The title screen with the options open, French beside English.
struct OptionsInTwoLanguages {
    // Declared first, so it is built before the game and destroyed after it: the mirrored assets
    // are there for as long as the game runs.
    WithFrenchTexts french;
    OptionsAtTitle f;
};

TEST(PopupOptions, ANewLanguageIsReadByEveryTextAtOnceAndCancelBringsTheOldOneBack) {
    OptionsInTwoLanguages t;
    auto& f = t.f;
    f.Settings().Language = Language::en;
    f.game->Wait(0.2);
    f.Open();
    const auto before = f.game->Look()["texts"];
    ASSERT_EQ(f.Shown("QualityText"), "High");

    f.game->Tap("ChangeLanguage -1");
    ASSERT_EQ(f.Shown("LanguageText"), "Français");
    f.game->Wait(0.1); // a few frames: the dictionary reads a file a frame
    const auto after = f.game->Look()["texts"];
    // No English text of the interface is left on screen, where before there were many.
    std::set<std::string> english;
    const auto interface = engine::Assets::ReadJson("Text/en/interface.json");
    ASSERT_TRUE(interface);
    // Descriptions of three bytes or fewer are left out, so a short text on screen is not taken
    // for English left behind.
    for (const auto& text : *interface)
        if (text.contains("desc") && text["desc"].get<std::string>().size() > 3) english.insert(text["desc"]);
    int englishBefore = 0;
    for (auto& text : before) englishBefore += english.contains(text["text"].get<std::string>()) ? 1 : 0;
    // Guards the check below, which would prove nothing if the screen had held no English text to
    // begin with.
    EXPECT_GT(englishBefore, 10);
    for (auto& text : after) EXPECT_FALSE(english.contains(text["text"].get<std::string>())) << text.dump();
    std::map<std::string, int> changed;
    // Pairs texts by their place in the two lists and stops at the end of the shorter. A pair
    // counts when the new text is the old one behind the mark: "High" and then "[fr] High" adds
    // one under that name.
    for (size_t i = 0; i < before.size() && i < after.size(); ++i)
        if (after[i]["text"] == WithFrenchTexts::kMark + before[i]["text"].get<std::string>())
            ++changed[before[i]["name"]];
    for (const char* name : {"Title", "Label", "ScreenHelp", "QualityText"})
        EXPECT_GT(changed[name], 0) << name << " kept its English words";
    EXPECT_EQ(f.Shown("QualityText"), std::string(WithFrenchTexts::kMark) + "High")
        << "the quality in the new language";
    EXPECT_TRUE(Shows(*f.game, std::string(WithFrenchTexts::kMark) + "Music"));

    f.game->Tap("Cancel");
    f.game->Wait(0.5);
    EXPECT_EQ(LanguageDictionary::CurrentLanguage(), Language::en);
    // Cancel closed the popup, so it is opened again to make its texts visible for the checks.
    f.Open();
    EXPECT_EQ(f.Shown("QualityText"), "High");
    EXPECT_TRUE(Shows(*f.game, "Music"));
    EXPECT_FALSE(Shows(*f.game, std::string(WithFrenchTexts::kMark) + "Music"));
    EXPECT_EQ(f.Stored()["Language"], static_cast<int>(Language::en));
}

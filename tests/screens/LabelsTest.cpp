/*
 * Checks the two components that follow the current language: one picks a logo's picture, the
 * other fills a text from the dictionary. The language is shared static state, so the logo test
 * saves it first and puts it back at the end.
 */
#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/LanguageDictionary.h"
#include "screens/LanguageDictionaryItem.h"
#include "screens/LocalizedLogo.h"

using namespace engine;

namespace {
std::shared_ptr<Texture> Picture() { return Texture::FromPixels(1, 1, {255, 255, 255, 255}); }
} // namespace

TEST(LocalizedLogo, ShowsTheLastPictureForTheLanguageOrTheDefault) {
    World world;
    const auto previous = LanguageDictionary::CurrentLanguage();
    auto fallback = Picture(), first = Picture(), second = Picture(), other = Picture();
    auto& node = world.SceneRoot().AddChild("Logo");
    auto& image = node.Add<Image>();
    auto& logo = node.Add<LocalizedLogo>();
    logo.defaultLogo = fallback;
    // French is listed twice on purpose: the later entry, second, must win.
    logo.LocalizedLogos = {{Language::fr, first}, {Language::de, other}, {Language::fr, second}};

    LanguageDictionary::SetCurrentLanguage(Language::fr);
    logo.RefreshLanguage();
    EXPECT_EQ(image.texture, second);
    // No entry exists for Russian, so the default picture is expected.
    LanguageDictionary::SetCurrentLanguage(Language::ru);
    logo.RefreshLanguage();
    EXPECT_EQ(image.texture, fallback);
    LanguageDictionary::SetCurrentLanguage(previous);
}

TEST(LanguageDictionaryItem, TakesItsTextAtOnceAndAgainEveryFourSeconds) {
    World world;
    world.SceneRoot().Add<LanguageDictionary>();
    auto& known = world.SceneRoot().AddChild("Known");
    auto& knownText = known.Add<Text>();
    known.Add<LanguageDictionaryItem>("quit");
    auto& missing = world.SceneRoot().AddChild("Missing");
    auto& missingText = missing.Add<Text>("placeholder");
    auto& item = missing.Add<LanguageDictionaryItem>("noSuchKey");
    world.FlushPending();
    EXPECT_EQ(knownText.Get(), "Quit");
    EXPECT_EQ(missingText.Get(), "") << "a missing key shows an empty text, without a report";

    knownText.Set("stale");
    // 180 frames are 3 seconds, still short of the four, so the stale text stays. The 61 frames
    // below bring the total to 241, just past 4 seconds, and the text is taken again.
    for (int i = 0; i < 3 * 60; ++i) world.Step(1.0 / 60);
    EXPECT_EQ(knownText.Get(), "stale");
    for (int i = 0; i < 61; ++i) world.Step(1.0 / 60);
    EXPECT_EQ(knownText.Get(), "Quit");
    EXPECT_GT(item.refreshDelay, 0);
}

/*
 * Tests what the main menu offers besides starting a run: the language selector, the links to
 * outside pages, the credits and the layout at several window sizes. Actions go in as taps or as
 * direct calls on MainMenu, and the results are read from the live settings, from settings.json
 * and from what Look reports of the screen. Opened pages are collected in the platform's
 * openedUrls. Tests that change the pages or the layout call RefreshExtras afterwards, so that the
 * buttons follow.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "TestGame.h"
#include "core/BuildVariant.h"
#include "core/GameplayManager.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/Text.h"
#include "frontend/menu/MainMenu.h"
#include "frontend/menu/OutsideLinks.h"
#include "frontend/menu/PopupCredits.h"
#include "screens/LanguageDictionary.h"
#include "screens/device/Adapters.h"
#include "screens/kit/Theme.h"
#include "screens/popup/Popup.h"

namespace {

// Reads the file anew on each call, so it shows what has reached the disk. If the file is missing
// or is not JSON, parse throws and the test fails.
nlohmann::json StoredSettings(TestGame& game) {
    return nlohmann::json::parse(
        std::ifstream(game.Home() / "Brenvo Studio" / "VastrineVexilEdition" / "settings.json"));
}

struct Box {
    float x, y, w, h;
};
// Boxes that only touch do not overlap: one from x 0 with width 10 and one that starts at x 10
// give 10 < 10, which is false.
bool Overlap(const Box& a, const Box& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

} // namespace

TEST(MenuLanguages, EachSetterStoresItsLanguageAndChineseStoresEnglish) {
    struct Case {
        void (MainMenu::*setter)();
        Language stored;
    };
    const Case cases[] = {
        {&MainMenu::SetFrenchLanguage, Language::fr},     {&MainMenu::SetRussianLanguage, Language::ru},
        {&MainMenu::SetGermanLanguage, Language::de},     {&MainMenu::SetSpanishLanguage, Language::es},
        {&MainMenu::SetPortugueseLanguage, Language::pt}, {&MainMenu::SetChineseLanguage, Language::en},
        {&MainMenu::SetEnglishLanguage, Language::en},
    };
    // The setters are called directly, not tapped: the next test finds no button for five of these
    // languages.
    auto game = TestGame::AtTitle();
    auto& settings = GameplayManager::Instance->Parameters;
    for (const auto& c : cases) {
        // Away from the language expected first, so that each case shows a change.
        settings.Language = c.stored == Language::ru ? Language::de : Language::ru;
        (MainMenu::Instance.Get()->*c.setter)();
        game->Wait(0.5);
        EXPECT_EQ(settings.Language, c.stored);
        EXPECT_EQ(LanguageDictionary::CurrentLanguage(), c.stored);
        // The file holds the language as the enum's number, hence the cast. The live settings and
        // the dictionary must agree with it.
        EXPECT_EQ(StoredSettings(*game)["Language"], static_cast<int>(c.stored));
    }
}

TEST(MenuLanguages, TheSelectorOffersTheLanguagesWithTextsAndMarksTheOneInUse) {
    auto game = TestGame::AtTitle();
    auto& settings = GameplayManager::Instance->Parameters;
    // Starting from German makes the tap on English below a real change.
    settings.Language = Language::de;
    // Only English has its texts in the game so far: the others would leave every label blank.
    for (const char* setter : {"SetFrenchLanguage", "SetRussianLanguage", "SetGermanLanguage", "SetSpanishLanguage",
                               "SetPortugueseLanguage"})
        EXPECT_FALSE(game->CanTap(setter)) << setter;
    game->Tap("SetEnglishLanguage");
    game->Wait(0.5);
    EXPECT_EQ(settings.Language, Language::en);
    EXPECT_EQ(StoredSettings(*game)["Language"], static_cast<int>(Language::en));
    const auto& buttons = MainMenu::Instance->LanguageButtons;
    for (size_t i = 0; i < buttons.size(); ++i) {
        const auto* label = buttons[i]->GetNode().FindChild("Label")->Get<engine::Text>();
        // Button 1 is the English one. The others are checked for the plain colour too, so a mark
        // left on a former choice would fail.
        EXPECT_EQ(label->Style().color, i == 1 ? theme::Amber : theme::Ink) << "button " << i;
    }
    EXPECT_TRUE(game->Look()["errors"].empty());
}

TEST(OutsideLinks, TheStoreFollowsTheTouchLayoutAndTheStoreIdentifier) {
    struct Case {
        bool mobile;
        const char* identifier;
        outside::Store store;
    };
    // The layout is decided first: without the touch layout the identifier makes no difference. On
    // a phone some identifiers lead to the alternative store and the rest, an empty one included,
    // to plain Android. The last row shows that the case of the letters counts.
    const Case cases[] = {
        {false, "", outside::Store::Desktop},
        {false, "com.brenvo.amazon", outside::Store::Desktop},
        {true, "", outside::Store::Android},
        {true, "com.brenvo.vastrine", outside::Store::Android},
        {true, "com.brenvo.amazon", outside::Store::AlternativeAndroid},
        {true, "underground.vastrine", outside::Store::AlternativeAndroid},
        {true, "com.brenvo.Amazon", outside::Store::Android},
    };
    for (const auto& c : cases)
        EXPECT_EQ(outside::StoreOf(c.mobile, c.identifier), c.store) << c.mobile << " " << c.identifier;
}

TEST(OutsideLinks, EachLinkOpensItsPageForTheBuildOrShowsNoButton) {
    auto game = TestGame::AtTitle();
    auto& menu = *MainMenu::Instance;
    auto& platform = game->Driver().Platform();
    // As the build was configured: a button exactly for each page it names.
    for (auto link : outside::kLinks)
        EXPECT_EQ(game->CanTap(outside::HandlerName(link)), !menu.AddressOf(link).empty())
            << outside::HandlerName(link);

    // One row per link and one column per store, with a different page in each cell. An opened
    // page thus tells which row and column were used, and a mix-up cannot pass unseen.
    outside::Addresses pages;
    for (size_t i = 0; i < outside::kLinks.size(); ++i)
        for (size_t store = 0; store < 3; ++store)
            pages.pages[i][store] =
                "https://example.org/" + outside::HandlerName(outside::kLinks[i]) + "/" + std::to_string(store);
    // A build without a soundtrack page on the desktop, nor a page for the maker's news anywhere.
    pages.pages[5][0].clear();
    for (auto& page : pages.pages[1]) page.clear();
    menu.Links = pages;

    for (bool mobile : {false, true}) {
        SCOPED_TRACE(mobile ? "mobile" : "desktop");
        platform.mobileLayout = mobile;
        menu.RefreshExtras();
        game->Wait(0.1);
        // Column 0 is the desktop, 1 the alternative store and 2 the plain Android one.
        const size_t store = mobile ? 2 : 0; // the build's identifier names no alternative store
        for (size_t i = 0; i < outside::kLinks.size(); ++i) {
            const std::string name = outside::HandlerName(outside::kLinks[i]);
            const std::string& page = pages.pages[i][store];
            // Asserted in both directions: a link with a page must have its button, and one
            // without must not. The tap below needs that button.
            ASSERT_EQ(game->CanTap(name), !page.empty()) << name;
            if (page.empty()) continue;
            // Emptied before each tap, so that the list must hold exactly the one page this tap
            // opened.
            platform.openedUrls.clear();
            game->Tap(name);
            EXPECT_EQ(platform.openedUrls, std::vector<std::string>{page}) << name;
        }
    }
    // A phone build for the alternative store says so in the identifier that the menu scene carries.
    ASSERT_TRUE(BundleIdentificator::Instance) << "the menu scene carries the store build's identifier";
    EXPECT_EQ(outside::StoreIdentifier(), build_variant::StoreIdentifier());
    // RefreshExtras is not called after this change, so the store has to be worked out when the
    // link is tapped. The layout is still the mobile one from the last turn of the loop, and the
    // page expected is in column 1.
    BundleIdentificator::Instance->bundleIdentifier = "com.brenvo.amazon.vastrine";
    platform.openedUrls.clear();
    game->Tap("RateTheGame");
    EXPECT_EQ(platform.openedUrls, std::vector<std::string>{pages.pages[2][1]});
    BundleIdentificator::Instance->bundleIdentifier = std::string(build_variant::StoreIdentifier());

    // Called with no page, a link opens nothing.
    platform.openedUrls.clear();
    menu.ShowTwitter();
    menu.ShowSteamLeaderboard();
    EXPECT_TRUE(platform.openedUrls.empty());
}

TEST(Credits, ListEveryLibraryAndFaceWithItsLicenceAndScroll) {
    auto game = TestGame::AtTitle();
    game->Tap("ShowCredits");
    game->Wait(0.5);
    ASSERT_EQ(game->Popups(), std::vector<std::string>{"PopupCredits"});
    // Looking up each title key catches a section whose heading has no text in the dictionary.
    for (const auto& section : credits::Sections()) {
        EXPECT_FALSE(LanguageDictionary::Instance->GetInterfaceDesc(section.TitleKey, {}).empty()) << section.TitleKey;
        for (const auto& work : section.Works) EXPECT_FALSE(work.Licence.empty()) << work.Name;
    }
    auto& popup = *MainMenu::Instance->ui.PopupCredits;
    auto& scroll = *popup.ScrollBar;
    // Asserted, because the scrolling below proves nothing if the whole list fits into the view.
    ASSERT_TRUE(scroll.ContentTallerThanView()) << "the list is long: it scrolls";
    // Where an entry of the list lies on screen now: x, y, width, height in pixels.
    auto where = [&](const std::string& start) {
        // Answers the rectangle of the first text that starts this way, or a null value if there
        // is none. That is why the results are checked with is_null before they are indexed.
        const auto screen = game->Look();
        for (auto& text : screen["texts"])
            if (text["text"].get<std::string>().starts_with(start)) return text["rect"];
        return nlohmann::json();
    };
    auto hideTop = [&] {
        // The upper edge of the Hide button serves as the lower limit of the list's window.
        const auto screen = game->Look();
        for (auto& control : screen["controls"])
            if (control["name"] == "Hide") return control["rect"][1].get<float>();
        return 0.0F;
    };
    ASSERT_FALSE(where("Brenvo Studio").is_null());
    const auto last = where("WenQuanYi Micro Hei");
    ASSERT_FALSE(last.is_null());
    EXPECT_GT(last[1].get<float>(), hideTop()) << "the last entry lies below the window at first";
    // Turns the wheel down one notch at a time until the position reaches 1, the end of the list.
    // After 40 notches it gives up, and the check on the position fails.
    for (int i = 0; i < 40 && scroll.Position() < 1; ++i) game->Driver().Wheel({640, 360}, -1);
    game->Wait(0.5);
    EXPECT_FLOAT_EQ(scroll.Position(), 1);
    const auto scrolled = where("WenQuanYi Micro Hei");
    // y plus height is the entry's lower edge, so the whole line has to be above the button, not
    // just its top.
    EXPECT_LT(scrolled[1].get<float>() + scrolled[3].get<float>(), hideTop()) << "scrolled into the window";
    game->Key("Escape");
    game->Wait(0.5);
    EXPECT_TRUE(game->Popups().empty());
    EXPECT_EQ(game->Scene(), "2_MainMenuConsole");
}

TEST(TitleScreen, HoldsAtEveryWindowShapeWithTheCreditsAndEveryLink) {
    for (glm::ivec2 size : {glm::ivec2{800, 600}, {1024, 768}, {1280, 720}, {2560, 1080}, {3840, 2160}}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        TestGame game(size);
        // A game made directly with a size starts before the menu, unlike one from AtTitle, so it
        // needs time to get there.
        game.Wait(4);
        ASSERT_EQ(game.Scene(), "2_MainMenuConsole");
        auto& menu = *MainMenu::Instance;
        // Filling in all the pages gives each link its button, which makes the menu as crowded as
        // it can be for the overlap check.
        for (auto& row : menu.Links.pages)
            for (auto& page : row) page = "https://example.org/";
        menu.RefreshExtras();
        game.Wait(0.5);
        const auto screen = game.Look();
        for (auto& text : screen["texts"]) EXPECT_TRUE(text["fits"].get<bool>()) << text.dump();
        std::vector<std::pair<std::string, Box>> boxes;
        for (auto& control : screen["controls"]) {
            const auto& r = control["rect"];
            boxes.emplace_back(control["name"], Box{r[0], r[1], r[2], r[3]});
        }
        for (const char* control : {"NewGame", "QuickGame", "QuitGame", "ShowCredits", "SetEnglishLanguage",
                                    "ShowFacebook", "ShowSoundtrack"})
            EXPECT_TRUE(game.CanTap(control)) << control;
        // The inner loop starts at i + 1, so each pair is compared once and no box with itself.
        for (size_t i = 0; i < boxes.size(); ++i)
            for (size_t j = i + 1; j < boxes.size(); ++j)
                EXPECT_FALSE(Overlap(boxes[i].second, boxes[j].second))
                    << boxes[i].first << " and " << boxes[j].first << " overlap";

        game.Tap("ShowCredits");
        game.Wait(0.5);
        // Looked at again, because `screen` still describes the menu without the popup.
        const auto credits = game.Look();
        for (auto& text : credits["texts"]) EXPECT_TRUE(text["fits"].get<bool>()) << text.dump();
        EXPECT_TRUE(game.CanTap("Hide"));
    }
}

/*
 * Plays the choice of a starting ship through a whole TestGame and checks both what the screen
 * reports and what the popup holds. AtTitleWith builds a game at the title, OpenTheChooser taps
 * from there to the popup, and the tests then browse with the arrows, confirm or cancel. The
 * helpers reach the running game through the singletons of GameplayManager and MainMenu, so a
 * TestGame must exist before they are called. Browsing leans on the offered order, in which the
 * Nomad stands at index 3 of 0 to 8. Tests that start a run wait with WaitForTheRun and read its
 * state from Look().
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "LogCapture.h"
#include "TestGame.h"
#include "core/EnumNames.h"
#include "core/GameplayManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"
#include "frontend/menu/MainMenu.h"
#include "frontend/menu/NewRunRoad.h"
#include "frontend/menu/PopupChooseShip.h"
#include "screens/LanguageDictionary.h"
#include "screens/RenderingReference.h"
#include "ship/CatalogueIcon.h"
#include "ship/SpaceShip.h"
#include "ship/cargo/CargoGrid.h"
#include "ship/cargo/SlotView.h"
#include "ship/screen/SpecPanel.h"

namespace {

using engine::Color;

GameplayManager& Manager() { return *GameplayManager::Instance; }
// Looks the popup up anew on each call, so a test that builds several games does not carry a
// reference from one into the next.
PopupChooseShip& Chooser() { return *MainMenu::Instance->ui.PopupChooseShip; }

// The title screen, with these ships unlocked besides the Nomad.
std::unique_ptr<TestGame> AtTitleWith(std::vector<SpaceShipType> unlocked = {}) {
    auto game = TestGame::AtTitle();
    // The ships can be added only now, because Manager() needs the instance that the new game
    // brings, and they must be in place before a test opens the chooser.
    for (auto type : unlocked) Manager().PersistentData.UnlockedStartingShips.push_back(type);
    return game;
}

// From the title through the new game's choices, the tutorial turned off.
void OpenTheChooser(TestGame& game) {
    game.Tap("NewGame");
    game.Wait(0.5);
    // The control flips the setting, so the state is read first: a blind tap would turn the
    // tutorial on when it was already off. This also lets a test open the chooser twice.
    if (Manager().Parameters.IsPlayingTutorial) game.Tap("ToggleTutorial");
    game.Tap("Apply");
    game.Wait(0.5);
}

// Keeps the chooser's own order, which the browsing tests use to tell the first and the last ship.
std::vector<SpaceShipType> Offered() {
    std::vector<SpaceShipType> types;
    for (auto& model : Chooser().OfferedShips()) types.push_back(model->SpaceShip->Type);
    return types;
}

// A null node counts as not shown, so callers need no check of their own.
bool Shown(const engine::Ref<engine::Node>& node) { return node && node->ActiveInTree(); }

// Throws for a ship that is not offered, so a test with a wrong type stops with its name instead
// of working on another model. The reference belongs to the chooser and is good only as long as
// its models are.
const ShipModel& ModelOf(SpaceShipType type) {
    for (auto& model : Chooser().OfferedShips())
        if (model->SpaceShip->Type == type) return *model;
    throw std::runtime_error("no model of " + NameOf(type));
}

// The colours of the segments of one spec bar row.
std::vector<Color> Segments(size_t row) {
    std::vector<Color> colors;
    for (auto& polygon : Chooser().currentShipSpecs->Bars[row]->polygons) colors.push_back(polygon.color);
    return colors;
}

// Gives the first text of that name, or an empty string when the screen has none. An empty result
// therefore means either that the text is absent or that it is blank.
std::string ShownText(TestGame& game, const std::string& name) {
    // Held in a variable because the loop refers into it: looping over game.Look()["texts"]
    // directly could leave the loop reading a destroyed temporary.
    const auto screen = game.Look();
    for (auto& text : screen["texts"])
        if (text["name"] == name) return text["text"];
    return {};
}

} // namespace

TEST(ShipChooser, OffersTheNineStartingShipsAndOpensOnTheNomad) {
    auto game = AtTitleWith();
    OpenTheChooser(*game);
    // Stops the test here if the popup is not open, since the checks below would say nothing
    // useful.
    ASSERT_EQ(game->Popups(), std::vector<std::string>{"PopupChooseShip"});
    const std::vector<SpaceShipType> expected = {SpaceShipType::Cube,  SpaceShipType::Ennemi, SpaceShipType::Fleche,
                                                 SpaceShipType::Nomad, SpaceShipType::Sphere, SpaceShipType::Superfusee,
                                                 SpaceShipType::Puce,  SpaceShipType::Arche,  SpaceShipType::Samus};
    EXPECT_EQ(Offered(), expected) << "Disque, Croissant, Switch and Myriad are never offered";
    // The Nomad is fourth in the list, so this also shows that the chooser does not simply open on
    // the first ship.
    EXPECT_EQ(Chooser().SelectedShipType(), SpaceShipType::Nomad);
    EXPECT_TRUE(game->CanTap("Apply"));
    EXPECT_FALSE(Shown(Chooser().lockImage));
    // White leaves the picture in its own colours; a locked ship's picture is black instead.
    EXPECT_EQ(Chooser().spaceShipImage->color, Color(1, 1, 1, 1));
    EXPECT_TRUE(game->Look()["errors"].empty());

    // The Nomad's slots and spec bars show: some segment of each row is lit.
    const auto& nomad = ModelOf(SpaceShipType::Nomad);
    EXPECT_FALSE(nomad.Grid->Slots().empty());
    for (auto* slot : nomad.Grid->Slots()) EXPECT_TRUE(slot->GetNode().ActiveInTree());
    const Color off = RenderingReference::Look().ColorDeactivate;
    for (size_t row = 0; row < 3; ++row) {
        const auto segments = Segments(row);
        // One lit segment in a row is enough, so the Nomad's values may be tuned without touching
        // this test.
        EXPECT_TRUE(std::ranges::any_of(segments, [&](Color c) { return c != off; })) << "row " << row;
    }
}

// Taps through the eight other ships in one game and checks picture, feed icons, padlock, cargo
// slots, spec bars, text and button for each. The order of the cases must follow the offered order
// from index 4 to 8 and then 0 to 2, because each case is one tap on from the last.
TEST(ShipChooser, AfterAFirstInstallEveryShipButTheNomadIsLockedInTheColourOfItsStoryLine) {
    auto game = AtTitleWith();
    OpenTheChooser(*game);
    auto& chooser = Chooser();
    struct Case {
        SpaceShipType type;
        Color lock;
    };
    // Browsing forward from the Nomad meets them in this order.
    const Case cases[] = {
        {SpaceShipType::Sphere, chooser.yellowEndingColor}, {SpaceShipType::Superfusee, chooser.redEndingColor},
        {SpaceShipType::Puce, chooser.greenEndingColor},    {SpaceShipType::Arche, chooser.yellowEndingColor},
        {SpaceShipType::Samus, Color(1, 1, 1, 1)},          {SpaceShipType::Cube, chooser.blueEndingColor},
        {SpaceShipType::Ennemi, chooser.blueEndingColor},   {SpaceShipType::Fleche, chooser.greenEndingColor},
    };
    const Color black(0, 0, 0, 1);
    const Color off = RenderingReference::Look().ColorDeactivate;
    for (const auto& c : cases) {
        SCOPED_TRACE(NameOf(c.type));
        game->Tap("NextShip");
        game->Wait(0.1);
        // The checks below look up c.type's model, so they would compare two different ships if
        // browsing had landed elsewhere.
        ASSERT_EQ(chooser.SelectedShipType(), c.type);
        EXPECT_EQ(chooser.spaceShipImage->color, black);
        // Icons that are switched off are passed over, since a slot may have fewer rules than
        // icons.
        for (auto& slot : chooser.maintenanceSlots)
            for (auto& icon : slot.ListResources)
                if (icon->GetNode().ActiveSelf()) {
                    EXPECT_EQ(icon->Picture->color, black);
                }
        // Must hold before the padlock's parts are looked up below.
        ASSERT_TRUE(Shown(chooser.lockImage));
        // The lock is drawn by two children with different components, an Image and a Shape, and
        // both have to take the colour of the story line.
        EXPECT_EQ(chooser.lockImage->FindChild("Padlock")->Get<engine::Image>()->color, c.lock);
        EXPECT_EQ(chooser.lockImage->FindChild("Ring")->Get<engine::Shape>()->color, c.lock);
        // The reverse of the Nomad's slots in the test above: the locked ship has its cargo slots,
        // but none of their views shows.
        for (auto* slot : ModelOf(c.type).SpaceShip->GetCargoSlots(false))
            EXPECT_FALSE(ModelOf(c.type).Grid->ViewOf(slot)->GetNode().ActiveInTree()) << "slot " << slot->Index;
        // Every segment has to be in the off colour, because a single lit one would give away a
        // value of a ship not yet earned.
        for (size_t row = 0; row < 3; ++row)
            for (Color segment : Segments(row)) EXPECT_EQ(segment, off) << "a value shows in row " << row;
        // The key is built from the ship's name, so the Sphere's text is looked up as
        // "unlockSphere".
        EXPECT_EQ(ShownText(*game, "LockedText"),
                  LanguageDictionary::Instance->GetInterfaceDesc("unlock" + NameOf(c.type), {}));
        // Needed beside the comparison above, which would also pass if the dictionary and the
        // screen were both empty.
        EXPECT_FALSE(ShownText(*game, "LockedText").empty());
        EXPECT_FALSE(game->CanTap("Apply")) << "OK is disabled";
    }
    // Round again to the Nomad: all of it comes back.
    game->Tap("NextShip");
    // This ninth tap completes the round of nine ships. It shows that the black picture, the
    // padlock and the disabled button are undone, not just set.
    game->Wait(0.1);
    ASSERT_EQ(chooser.SelectedShipType(), SpaceShipType::Nomad);
    EXPECT_FALSE(Shown(chooser.lockImage));
    EXPECT_TRUE(ShownText(*game, "LockedText").empty());
    EXPECT_EQ(chooser.spaceShipImage->color, Color(1, 1, 1, 1));
    EXPECT_TRUE(game->CanTap("Apply"));
    EXPECT_TRUE(game->Look()["errors"].empty());
}

// A disabled button stops only taps. The key takes another way in, so it is tried on its own.
TEST(ShipChooser, ALockedShipCannotBeStartedByTheValidationKeyEither) {
    auto game = AtTitleWith();
    OpenTheChooser(*game);
    game->Tap("PreviousShip");
    ASSERT_EQ(Chooser().SelectedShipType(), SpaceShipType::Fleche);
    game->Key("Return");
    // A full second gives a run started by mistake the time to leave the menu or close the popup
    // before the checks.
    game->Wait(1);
    EXPECT_EQ(game->Scene(), "2_MainMenuConsole");
    EXPECT_EQ(game->Popups(), std::vector<std::string>{"PopupChooseShip"});
}

TEST(ShipChooser, BrowsingWrapsBothWays) {
    auto game = AtTitleWith();
    OpenTheChooser(*game);
    auto& chooser = Chooser();
    const auto offered = Offered();
    // Jumps straight to the last ship, so that a single tap crosses the end of the list.
    chooser.SelectShipType(offered.back());
    game->Tap("NextShip");
    EXPECT_EQ(chooser.SelectedShipType(), offered.front()) << "forward from the last gives the first";
    game->Tap("PreviousShip");
    EXPECT_EQ(chooser.SelectedShipType(), offered.back()) << "backward from the first gives the last";
    // A whole round each way comes back where it started, and shows only the chosen ship's model.
    for (const char* arrow : {"NextShip", "PreviousShip"}) {
        // As many taps as there are ships, starting from the last one, where the check above left
        // the chooser. With nine ships the index goes 8, 0, 1 and so on up to 8 again, or the
        // other way round.
        for (size_t i = 0; i < offered.size(); ++i) game->Tap(arrow);
        EXPECT_EQ(chooser.SelectedShipType(), offered.back()) << arrow;
        for (auto& model : chooser.OfferedShips())
            EXPECT_EQ(model->GetNode().ActiveSelf(), model->SpaceShip->Type == offered.back());
    }
}

// Disque is not among the offered ships, so selecting it leaves no model shown and the index at
// -1. The next arrow has to recover from that.
TEST(ShipChooser, AShipMissingFromTheChooserIsLoggedAndBrowsingStartsAgainFromAnEnd) {
    auto game = AtTitleWith();
    OpenTheChooser(*game);
    auto& chooser = Chooser();
    struct Case {
        const char* arrow;
        const char* error;
        SpaceShipType next;
    };
    // The index is first put on an end and then moved by the tap. Forward it goes to 0 and on to
    // 1, the Ennemi; backward it goes to 8 and on to 7, the Arche. The end ship itself is
    // therefore skipped.
    const Case cases[] = {
        {"NextShip", "Current ship was out of range, restarted to index 0", SpaceShipType::Ennemi},
        {"PreviousShip", "Current ship was out of range, restarted to last index", SpaceShipType::Arche},
    };
    // Each case selects the missing ship again and has its own LogCapture, so the errors are
    // counted from zero.
    for (const auto& c : cases) {
        LogCapture log;
        chooser.SelectShipType(SpaceShipType::Disque);
        EXPECT_EQ(log.errors, std::vector<std::string>{"No ship of type Disque in the spaceshipscontainer"});
        EXPECT_EQ(chooser.CurrentSpaceshipIndex(), -1);
        for (auto& model : chooser.OfferedShips()) EXPECT_FALSE(model->GetNode().ActiveSelf());
        game->Tap(c.arrow);
        // Guards the access to the second entry below, and shows that the tap logged exactly one
        // more error.
        ASSERT_EQ(log.errors.size(), 2U);
        EXPECT_EQ(log.errors[1], c.error);
        EXPECT_EQ(chooser.SelectedShipType(), c.next) << c.arrow;
    }
}

TEST(ShipChooser, AFeedSlotShowsTheFirstTwoOfItsRulesAndNoneMarkedHide) {
    auto game = AtTitleWith();
    OpenTheChooser(*game);
    auto& chooser = Chooser();
    SpaceShip& nomad = *ModelOf(SpaceShipType::Nomad).SpaceShip;
    using R = ResourceType;
    using G = SpaceShipResourceType;
    // The last member marks a rule as hidden. Fuel gets three visible rules for two icons, Oxygen
    // hides the first of its two, and Hull hides its only one.
    nomad.ListResourceMaintenance = {
        {G::Fuel, R::Hydrogen, 2, false}, {G::Fuel, R::Helium, 2, false},   {G::Fuel, R::Thorium, 2, false},
        {G::Oxygen, R::Oxygen, 2, true},  {G::Oxygen, R::Carbon, 2, false}, {G::Hull, R::Iron, 2, true},
    };
    // The Nomad is already selected; choosing it again makes the chooser read the rules just
    // replaced.
    chooser.SelectShipType(SpaceShipType::Nomad);
    struct Case {
        size_t slot, icon;
        std::optional<R> shows;
    };
    // A rule takes its place before hiding is looked at. Oxygen's hidden first rule uses up icon
    // 0, so Carbon stays at icon 1 and does not move up.
    const Case cases[] = {
        {0, 0, R::Hydrogen}, {0, 1, R::Helium}, // the third rule has no icon
        {1, 0, {}},          {1, 1, R::Carbon}, // a hidden rule leaves its place empty
        {2, 0, {}},          {2, 1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "slot " << c.slot << " icon " << c.icon);
        CatalogueIcon& icon = *chooser.maintenanceSlots[c.slot].ListResources[c.icon];
        ASSERT_EQ(icon.GetNode().ActiveSelf(), c.shows.has_value());
        if (c.shows) {
            // The expected mark comes from the ship's own resource entry, so the test does not fix
            // what the symbol looks like.
            EXPECT_EQ(icon.Mark->Get(), CatalogueIcon::Symbol(*nomad.FindResource(*c.shows)));
        }
    }
}

// Two separate conditions lead past the chooser, and each is tried alone: the tutorial with the
// new content on, and the new content off without the tutorial.
TEST(ShipChooser, TheTutorialAndTheOldContentSkipTheChooserAndStartInTheNomad) {
    struct Case {
        const char* name;
        bool tutorial, newContent;
    };
    for (const Case c : {Case{"tutorial", true, true}, Case{"new content off", false, false}}) {
        SCOPED_TRACE(c.name);
        auto game = AtTitleWith({SpaceShipType::Arche});
        Manager().ENABLENEWCONTENT = c.newContent;
        // A ship left chosen by an earlier road is not the one this road starts with.
        Manager().Player.ChosenSpaceShipType = SpaceShipType::Arche;
        game->Tap("NewGame");
        game->Wait(0.5);
        // Taps only when the setting differs from the wanted one, so it works whichever way the
        // toggle stood.
        if (Manager().Parameters.IsPlayingTutorial != c.tutorial) game->Tap("ToggleTutorial");
        game->Tap("Apply");
        // Read right after the tap, before the run's scene takes the place of the menu.
        EXPECT_FALSE(Chooser().IsVisible);
        WaitForTheRun(*game);
        ASSERT_EQ(game->Scene(), "6_GameScene");
        const auto run = game->Look()["run"];
        EXPECT_EQ(run["SpaceShipType"], "Nomad");
        EXPECT_EQ(run["IsPlayingTutorial"], c.tutorial);
    }
}

TEST(ShipChooser, AnUnlockedShipChosenStartsTheRunInIt) {
    struct Case {
        SpaceShipType type;
        const char* arrow;
        int taps;
        bool tutorialBefore;
    };
    // Puce is never flown in the tutorial: choosing it clears a flag left set.
    const Case cases[] = {{SpaceShipType::Arche, "NextShip", 4, false}, {SpaceShipType::Puce, "PreviousShip", 6, true}};
    // From the Nomad at index 3, four taps forward reach the Arche at 7. Six taps back pass 2, 1,
    // 0, 8 and 7 and reach Puce at 6, so the second case also crosses the start of the list.
    for (const auto& c : cases) {
        SCOPED_TRACE(NameOf(c.type));
        auto game = AtTitleWith({c.type});
        OpenTheChooser(*game);
        for (int i = 0; i < c.taps; ++i) game->Tap(c.arrow);
        ASSERT_EQ(Chooser().SelectedShipType(), c.type);
        ASSERT_TRUE(game->CanTap("Apply"));
        // Set after the chooser is open, so that only confirming the ship can clear it. This is
        // the Player's flag, not the one in Parameters that OpenTheChooser has already dealt with.
        Manager().Player.IsPlayingTutorial = c.tutorialBefore;
        game->Tap("Apply");
        WaitForTheRun(*game);
        ASSERT_EQ(game->Scene(), "6_GameScene");
        const auto run = game->Look()["run"];
        EXPECT_EQ(run["SpaceShipType"], NameOf(c.type));
        EXPECT_EQ(run["IsPlayingTutorial"], false);
        EXPECT_FALSE(run["slots"].empty());
        EXPECT_TRUE(game->Look()["errors"].empty());
    }
}

TEST(ShipChooser, TheDevelopersSwitchOffersEveryShipAsUnlocked) {
    // No ship is added to UnlockedStartingShips, so only the setting can make the Fleche
    // available.
    auto game = TestGame::AtTitle({}, {{"AllShipsUnlockedAtSelection", "true"}});
    OpenTheChooser(*game);
    game->Tap("PreviousShip"); // the Fleche, which only the green ending unlocks
    ASSERT_EQ(Chooser().SelectedShipType(), SpaceShipType::Fleche);
    EXPECT_FALSE(Shown(Chooser().lockImage));
    EXPECT_EQ(Chooser().spaceShipImage->color, Color(1, 1, 1, 1));
    ASSERT_TRUE(game->CanTap("Apply"));
    game->Tap("Apply");
    WaitForTheRun(*game);
    ASSERT_EQ(game->Scene(), "6_GameScene");
    EXPECT_EQ(game->Look()["run"]["SpaceShipType"], "Fleche");
}

TEST(ShipChooser, CancelLeavesTheMenuAsItWas) {
    auto game = AtTitleWith({SpaceShipType::Cube});
    OpenTheChooser(*game);
    // Moves off the Nomad first; otherwise opening again on the Nomad would not show that the
    // choice was dropped.
    game->Tap("PreviousShip");
    game->Tap("Cancel");
    game->Wait(0.5);
    EXPECT_TRUE(game->Popups().empty());
    EXPECT_EQ(game->Scene(), "2_MainMenuConsole");
    // The menu must take taps again, which it does not while the popup's backdrop covers it.
    EXPECT_TRUE(game->CanTap("NewGame"));
    // Opened again, it starts on the Nomad.
    OpenTheChooser(*game);
    EXPECT_EQ(Chooser().SelectedShipType(), SpaceShipType::Nomad);
}

TEST(ShipChooser, HoldsAtEveryWindowShape) {
    for (glm::ivec2 size : {glm::ivec2{800, 600}, {1024, 768}, {1280, 720}, {2560, 1080}, {3840, 2160}}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        // Built directly because the window size has to be given, so the test waits for the title
        // itself and asserts that it got there.
        TestGame game(size);
        game.Wait(4);
        ASSERT_EQ(game.Scene(), "2_MainMenuConsole");
        Manager().PersistentData.UnlockedStartingShips.push_back(SpaceShipType::Superfusee);
        OpenTheChooser(game);
        // The three rounds look at the Nomad, the locked Sphere and the unlocked Superfusee, whose
        // layouts differ by the padlock and its text. The last tap leaves Puce selected with the
        // popup still open for the check below.
        for (int i = 0; i < 3; ++i) {
            const auto screen = game.Look();
            for (auto& text : screen["texts"]) EXPECT_TRUE(text["fits"].get<bool>()) << text.dump();
            for (const char* control : {"PreviousShip", "NextShip", "Cancel"})
                EXPECT_TRUE(game.CanTap(control)) << control;
            game.Tap("NextShip"); // the Sphere is locked, the Superfusee is not
        }
        EXPECT_FALSE(game.CanTap("QuickGame")) << "the backdrop stops taps meant for the menu";
    }
}

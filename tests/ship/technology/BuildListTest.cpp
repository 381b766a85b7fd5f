/*
 * Opens the list of technologies through a TechnologyFixture and checks its rows, its buttons and
 * what a build pays, installs and announces. Known technologies, cargo and installed items are set
 * first, since a row takes its state as the list opens; a test that changes them later hides the
 * list and opens it again to see the effect. Where a test opens the list by a direct call it waits
 * 0.4 before reading it. The build tests click an empty slot instead, which also tells the manager
 * where the technology goes.
 */
#include "DeveloperSwitch.h"
#include "engine/render/Camera.h"
#include "ship/technology/TechnologyFixture.h"

using enum TechnologyType;

namespace {
// Asks the row's own button, while CanTap in the same tests looks for an action by its name and
// the technology's.
bool Interactable(TechnologyBar& row) { return row.ui.BuildButton->IsInteractable(); }
} // namespace

TEST(BuildList, RowsFollowTheKnownOrderAndAreMadeOnceForTheScene) {
    TechnologyFixture f;
    // Counted before the list has been opened at all: the rows exist from the start, and opening
    // only chooses which are active and what they show.
    const size_t rows = f.list().ui.TechnologyBar.size();
    EXPECT_EQ(rows, f.data().Technologies.size()) << "one row for each technology of the catalogue";
    f.player().ListKnownTechnologies = {Drill, Telescope, SpaceFolder};
    f.list().ShowPopupBuildOptions(f.emptySlot());
    f.game->Wait(0.4);
    std::vector<TechnologyType> shown;
    // Walks the vector of rows in index order, so the learnt order must be the order of the rows
    // themselves: the first active one has to hold Drill. Rows beyond the known technologies still
    // exist and are passed over as inactive.
    for (auto& bar : f.list().ui.TechnologyBar)
        if (bar->GetNode().ActiveSelf()) shown.push_back(bar->TechnologyType);
    EXPECT_EQ(shown, (std::vector<TechnologyType>{Drill, Telescope, SpaceFolder})) << "learnt order, not catalogue";

    f.list().Hide();
    f.game->Wait(0.4);
    // Going from three known technologies to one makes the second opening switch off rows that the
    // first had used, not merely fill some.
    f.player().ListKnownTechnologies = {Interferometer};
    f.list().ShowPopupNoBuildOptions();
    f.game->Wait(0.4);
    EXPECT_EQ(f.list().ui.TechnologyBar.size(), rows);
    EXPECT_EQ(f.list().ui.Panel->GetNode().Children().size(), rows) << "reopening makes no new rows";
    // Row answers for what is on show now: it finds Interferometer, and gives null for Drill
    // although the number of rows is unchanged.
    EXPECT_NE(f.Row(Interferometer), nullptr);
    EXPECT_EQ(f.Row(Drill), nullptr);
}

TEST(BuildList, EachRowTellsWhatItCostsAndWhatIsMissing) {
    TechnologyFixture f;
    f.player().ListKnownTechnologies = {Interferometer};
    const auto& cost = f.record(Interferometer).ToBuild;
    // With two lines or more, at least one can be held in full while the last falls short, so
    // bright and dimmed icons are seen side by side.
    ASSERT_GE(cost.size(), 2U);
    // Everything but one ton of the last line.
    auto held = cost;
    // A last line of 1 drops to 0 here, and the check on the quantity below then gives nothing for
    // it.
    held.back().Quantity -= 1;
    for (const auto& line : held)
        if (line.Quantity > 0) f.Give(line.ResourceType, line.Quantity);
    f.list().ShowPopupBuildOptions(f.emptySlot());
    f.game->Wait(0.4);
    auto* row = f.Row(Interferometer);
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(Interactable(*row));
    // Goes through every icon box of the row, not just those in use. With a cost of two lines,
    // boxes 0 and 1 must be active and the rest inactive; the continue keeps cost[i] from being
    // read past its end.
    for (size_t i = 0; i < TechnologyBar::kCostLines; ++i) {
        const auto& icon = *row->ui.ResourceQuantities[i];
        EXPECT_EQ(icon.GetNode().ActiveSelf(), i < cost.size()) << i;
        if (i >= cost.size()) continue;
        EXPECT_EQ(Dimmed(icon), i == cost.size() - 1) << "only the missing line is dimmed: " << i;
        // The text gives the full price of the line, not the amount held or still missing, so it
        // reads the same for the dimmed line.
        EXPECT_EQ(row->ui.QuantitiesText[i]->Get(), std::to_string(cost[i].Quantity));
    }
    EXPECT_FALSE(f.CanTap("BuildTechnology Interferometer"));

    f.list().Hide();
    f.game->Wait(0.4);
    // Supplies the one ton held back above. The pointer in row stays usable after the reopening
    // because rows are kept and refilled, not made anew.
    f.Give(cost.back().ResourceType, 1);
    f.list().ShowPopupBuildOptions(f.emptySlot());
    f.game->Wait(0.4);
    EXPECT_TRUE(Interactable(*row));
    EXPECT_FALSE(Dimmed(*row->ui.ResourceQuantities[cost.size() - 1]));
}

// The developers' switch offers every known technology to build, with nothing of its cost aboard.
TEST(BuildList, TheDevelopersSwitchOffersEveryTechnologyToBuild) {
    TechnologyFixture f;
    // Published ahead of the opening, because that is when the row decides whether its button can
    // be pressed.
    PublishSwitch(&DebugSwitches::EasyCraftOfTechnologies);
    f.player().ListKnownTechnologies = {Interferometer};
    f.list().ShowPopupBuildOptions(f.emptySlot());
    f.game->Wait(0.4);
    auto* row = f.Row(Interferometer);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(Interactable(*row));
    EXPECT_TRUE(f.CanTap("BuildTechnology Interferometer"));
}

// With build buttons on, exactly one of the button, the installed text and the broken text shows;
// in the catalogue none of them does, even for a technology that is aboard and working.
TEST(BuildList, AnInstalledTechnologyShowsItsStateInsteadOfABuildButton) {
    struct Case {
        const char* what;
        // buildButtons selects the call that opens the list; the three flags on the next line are
        // the results expected from it.
        bool installed, working, buildButtons;
        bool button, installedText, brokenText;
    };
    for (const auto& c : std::vector<Case>{{"not aboard", false, true, true, true, false, false},
                                           {"aboard and working", true, true, true, false, true, false},
                                           {"aboard and broken", true, false, true, false, false, true},
                                           {"the catalogue", true, true, false, false, false, false}}) {
        // A new fixture for each case, so that a Telescope installed for one is not aboard in the
        // next.
        TechnologyFixture f;
        f.player().ListKnownTechnologies = {Telescope};
        if (c.installed) f.Install(Telescope, c.working);
        if (c.buildButtons)
            f.list().ShowPopupBuildOptions(f.emptySlot());
        else
            f.list().ShowPopupNoBuildOptions();
        f.game->Wait(0.4);
        auto* row = f.Row(Telescope);
        ASSERT_NE(row, nullptr) << c.what;
        EXPECT_EQ(Active(row->ui.ButtonContainer), c.button) << c.what;
        EXPECT_EQ(Active(row->ui.TextInstalled), c.installedText) << c.what;
        EXPECT_EQ(Active(row->ui.TextBroken), c.brokenText) << c.what;
        // The width depends on how the list was opened and not on the state of the technology, so
        // the three build cases share one value.
        const float width = row->GetNode().Get<engine::RectTransform>()->GetRect().w;
        EXPECT_EQ(width, c.buildButtons ? PopupTechnology::kRowWidthBuild : PopupTechnology::kRowWidthCatalogue)
            << c.what;
        // The description stays within reach in all four cases, also where there is no build
        // button to press.
        EXPECT_TRUE(f.CanTap("ShowPopupTechnologyDescription Telescope")) << c.what;
    }
}

TEST(BuildList, BuildingPaysInstallsAndSaysSo) {
    struct Case {
        TechnologyType type;
        const char* message;
    };
    // Embryo announces itself with a message of its own, hence a second case beside the general
    // one.
    for (const auto& c : std::vector<Case>{{Telescope, "craftCompleted"}, {Embryo, "embryoBuilt"}}) {
        TechnologyFixture f;
        f.player().ListKnownTechnologies = {c.type};
        const auto& cost = f.record(c.type).ToBuild;
        f.Give(cost);
        f.Give(ResourceType::Iron, 3); // left alone by the build
        // The slot is kept by reference, because the same one is clicked, filled by the build and
        // then looked into.
        EmptySlot& slot = f.emptySlot();
        f.Click(slot);
        ASSERT_TRUE(f.Shown("PopupTechnology"));
        f.Tap("BuildTechnology " + NameOf(c.type));
        // These two asserts stop the test before the type is read through a null pointer.
        ASSERT_NE(slot.Item(), nullptr);
        ASSERT_NE(slot.Item()->AsTechnology(), nullptr);
        EXPECT_EQ(slot.Item()->AsTechnology()->Type(), c.type);
        // If the cost asks for 5 Iron, 8 are aboard before the build and 3 remain; any other line
        // ends at 0. The spare Iron is looked at when Iron is among the lines of the cost.
        for (const auto& line : cost)
            EXPECT_EQ(f.Count(line.ResourceType), line.ResourceType == ResourceType::Iron ? 3 : 0);
        EXPECT_FALSE(f.Shown("PopupTechnology"));
        EXPECT_EQ(f.Message(), f.Interface(c.message));
        // A finished build must let go of the slot it was meant for, which the click had set.
        EXPECT_EQ(f.manager().CurrentEmptySlot, nullptr);
    }
}

// The row is filled when the list opens; a cargo that loses a line meanwhile builds nothing for free.
TEST(BuildList, NothingIsBuiltOnceTheCostIsNoLongerAboard) {
    TechnologyFixture f;
    f.player().ListKnownTechnologies = {Telescope};
    const auto& cost = f.record(Telescope).ToBuild;
    f.Give(cost);
    EmptySlot& slot = f.emptySlot();
    f.Click(slot);
    // Taken straight from the ship while the list is open, so the row is not refilled and its
    // button can still be tapped. The refusal has to come from the build itself, which must count
    // the cargo again.
    f.ship().LoseResource(cost.front().ResourceType, 1);
    f.Tap("BuildTechnology Telescope");
    EXPECT_TRUE(slot.IsEmpty());
    // Only the ton removed by the test is gone: a first line of 5 stands at 4, so a refused build
    // takes no part of the price. The list also stays open.
    EXPECT_EQ(f.Count(cost.front().ResourceType), cost.front().Quantity - 1);
    EXPECT_TRUE(f.Shown("PopupTechnology"));
}

// One set is SpaceFolder with TauStasis, SubspaceReactor and GravitationalWellGenerator, the other
// Interferometer, Telescope and GravitationalLens. Whichever part is built last completes its set,
// and a part counts as soon as it is aboard, working or not.
TEST(BuildList, TheUpgradeSetsUnlockTheirAchievementOnlyWhenWhole) {
    struct Case {
        const char* what;
        std::vector<TechnologyType> working, broken;
        TechnologyType built;
        // Compared as a sequence, so the order matters too: building SpaceFolder last must unlock
        // BuildSpaceFolder before BuildSpaceFolderAllUpgrades.
        std::vector<AchievementType> unlocked;
    };
    using enum AchievementType;
    for (const auto& c : std::vector<Case>{
             {"the last space-folder part",
              {SpaceFolder, TauStasis, SubspaceReactor},
              {},
              GravitationalWellGenerator,
              {BuildSpaceFolderAllUpgrades}},
             {"one part still missing", {SpaceFolder, TauStasis}, {}, GravitationalWellGenerator, {}},
             {"the folder itself, last",
              {GravitationalWellGenerator, TauStasis, SubspaceReactor},
              {},
              SpaceFolder,
              {BuildSpaceFolder, BuildSpaceFolderAllUpgrades}},
             {"the last telescope part",
              {Interferometer, Telescope},
              {},
              GravitationalLens,
              {BuildTelescopAllUpgrades}},
             {"a broken part counts", {Interferometer}, {GravitationalLens}, Telescope, {BuildTelescopAllUpgrades}},
             {"the death seed", {}, {}, DeathSeed, {BuildDeathSeed}},
             {"the ansible", {}, {}, Ansible, {BuildAnsible}},
             {"anything else", {}, {}, Drill, {}}}) {
        TechnologyFixture f;
        for (auto type : c.working) f.Install(type);
        for (auto type : c.broken) f.Install(type, false);
        f.player().ListKnownTechnologies = {c.built};
        f.Give(f.record(c.built).ToBuild);
        f.Click(f.emptySlot());
        // Drops whatever the preparation unlocked, so that what remains afterwards comes from the
        // build alone.
        f.achievements.unlocked.clear();
        f.Tap("BuildTechnology " + NameOf(c.built));
        // The parts side by side also make a synergy, which the ship reports on its own account.
        std::erase(f.achievements.unlocked, Synergie);
        EXPECT_EQ(f.achievements.unlocked, c.unlocked) << c.what;
    }
}

TEST(BuildList, TheDescriptionButtonOpensTheShortFormOverTheList) {
    TechnologyFixture f;
    f.player().ListKnownTechnologies = {Interferometer};
    f.list().ShowPopupNoBuildOptions();
    f.game->Wait(0.4);
    f.Tap("ShowPopupTechnologyDescription Interferometer");
    EXPECT_TRUE(f.Shown("PopupTechnologyOptions"));
    EXPECT_TRUE(f.Shown("PopupTechnology")) << "the list stays beneath";
    // The short form has no options panel; the popup opened from an installed technology does show
    // it.
    EXPECT_FALSE(Active(f.details().ui.PanelOptions));
    EXPECT_EQ(f.details().ui.Description->Get(),
              LanguageDictionary::Instance->GetTechnologyDesc(f.record(Interferometer).abbreviation));
}

TEST(BuildList, FitsTheWindowFromFourThirdsToUltraWide) {
    // 1024 by 768 is a ratio of 1.33 and 1680 by 720 one of 2.33, the two ends between which the
    // layout has to hold.
    for (glm::ivec2 size : {glm::ivec2{1024, 768}, glm::ivec2{1680, 720}}) {
        TechnologyFixture f(size);
        f.player().ListKnownTechnologies = {ThermalResonanceGenerator, VoidFluctuationProjector, Telescope};
        f.Click(f.emptySlot());
        // The rects are in canvas units, so they are held against the canvas and not against the
        // window's size in pixels.
        const auto canvas = engine::Camera::CanvasSize();
        const auto panel = f.list().ui.PanelRect->GetRect();
        EXPECT_GE(panel.x, 0) << size.x;
        EXPECT_LE(panel.x + panel.w, canvas.x) << size.x;
        // Checks the sides only: each row must start and end within the panel, which was itself
        // found to lie within the canvas.
        for (auto type : f.player().ListKnownTechnologies) {
            const auto row = engine::RectOf(f.Row(type)->GetNode()).GetRect();
            EXPECT_GE(row.x, panel.x) << size.x;
            EXPECT_LE(row.x + row.w, panel.x + panel.w) << size.x;
        }
        const auto look = f.game->Look();
        // Without this, an empty list of texts would pass the loop below with nothing checked.
        ASSERT_FALSE(look["texts"].empty());
        for (const auto& text : look["texts"])
            EXPECT_TRUE(text["fits"].get<bool>()) << size.x << ": " << text["name"] << " " << text["text"];
    }
}

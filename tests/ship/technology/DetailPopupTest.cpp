/*
 * Covers the popup with the details of one technology, in its long form from a click on an
 * installed item and in its short form from ShowTooltip. The tests follow its state text, the
 * repair by resource lines or by Vexil, the dismantling behind a confirmation, and the order and
 * size of its panels. As with the contextual menu, some actions are called directly and several
 * times over, to check that the methods refuse what the buttons would not offer.
 */
#include "ship/technology/TechnologyFixture.h"

using enum TechnologyType;

TEST(DetailPopup, TellsTheStateAndOffersTheRepairOnlyWhenItCanBePaid) {
    struct Case {
        const char* what;
        bool working;
        size_t linesHeld;
        bool repairEnabled;
    };
    // GravitationalLens has two repair lines.
    for (const auto& c : std::vector<Case>{{"working, all held", true, 2, false},
                                           {"broken, all held", false, 2, true},
                                           {"broken, one of two held", false, 1, false},
                                           {"broken, none held", false, 0, false}}) {
        TechnologyFixture f;
        const auto& repair = f.record(GravitationalLens).ToRepair;
        ASSERT_EQ(repair.size(), 2U);
        auto& item = f.Install(GravitationalLens, c.working);
        // Gives the lines from the first on, so line i is missing once i reaches linesHeld: with
        // one held, icon 0 is bright and icon 1 dimmed.
        for (size_t i = 0; i < c.linesHeld; ++i) f.Give(repair[i].ResourceType, repair[i].Quantity);
        f.Click(*item.ParentSlot);
        ASSERT_TRUE(f.Shown("PopupTechnologyOptions")) << c.what;
        auto& ui = f.details().ui;
        EXPECT_EQ(ui.State->Get(), f.Interface(c.working ? "technologyWorking" : "technologyOutOfService")) << c.what;
        EXPECT_TRUE(Active(ui.PanelRepair)) << c.what;
        EXPECT_EQ(ui.RepareButton->IsInteractable(), c.repairEnabled) << c.what;
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_TRUE(Active(ui.ResourceQuantitiesRepair[i])) << "every line shows, held or not: " << c.what;
            EXPECT_EQ(Dimmed(*ui.ResourceQuantitiesRepair[i]), i >= c.linesHeld) << c.what << " line " << i;
        }
        EXPECT_EQ(f.CanTap("OnRepairClick"), c.repairEnabled) << c.what;
    }
}

TEST(DetailPopup, RepairPaysOnceHowEverQuickTheClicks) {
    TechnologyFixture f;
    const auto& repair = f.record(Telescope).ToRepair;
    auto& item = f.Install(Telescope, false);
    // Enough for two repairs: a second one would show.
    for (int twice = 0; twice < 2; ++twice) f.Give(repair);
    f.Click(*item.ParentSlot);
    // Two calls at the same moment and a third 0.02 later, while the popup may still be closing.
    // Only the first may pay and repair.
    f.details().OnRepairClick();
    f.details().OnRepairClick();
    f.game->Wait(0.02);
    f.details().OnRepairClick();
    f.game->Wait(0.5);
    EXPECT_TRUE(item.IsWorking);
    // Each line was given twice and must have been paid once, so exactly one repair's worth is
    // left.
    for (const auto& line : repair) EXPECT_EQ(f.Count(line.ResourceType), line.Quantity);
    EXPECT_FALSE(f.Shown("PopupTechnologyOptions"));
    EXPECT_EQ(f.Message(), f.Interface("repairCompleted"));
}

// Repairs with Vexil are offered by what the ship that pays holds: the ship of the slot clicked, which on the
// boarding screen is not the player's.
TEST(DetailPopup, RepairWithVexilIsOfferedByTheShipThatPays) {
    struct Case {
        const char* what;
        bool playerHasVexil, otherHasVexil, onOtherShip;
        bool offered;
    };
    // The ton counts when it lies in the ship whose slot was clicked. In the second and fourth
    // cases a ton exists, but on the wrong ship, and nothing is offered.
    for (const auto& c : std::vector<Case>{{"the player's ship holds it", true, false, false, true},
                                           {"the player's ship lacks it", false, true, false, false},
                                           {"another ship's, which holds it", false, true, true, true},
                                           {"another ship's, only the player holds it", true, false, true, false}}) {
        TechnologyFixture f;
        auto other = SpaceShip::OfType(SpaceShipType::Nomad, f.data());
        if (c.playerHasVexil) f.Give(ResourceType::Vexil, 1);
        if (c.otherHasVexil) f.Give(ResourceType::Vexil, 1, other.get());
        // A null ship stands for the player's own, as the choice of payer further down shows.
        auto& item = f.Install(Telescope, false, c.onOtherShip ? other.get() : nullptr);
        f.Click(*item.ParentSlot);
        ASSERT_TRUE(f.Shown("PopupTechnologyOptions")) << c.what;
        EXPECT_EQ(Active(f.details().ui.PanelRepairVexil), c.offered) << c.what;
        // Called whether or not the panel is offered, so a hidden panel is not the only thing that
        // prevents an unpaid repair.
        f.details().RepareTechnologyWithVexil();
        f.game->Wait(0.4);
        EXPECT_EQ(item.IsWorking, c.offered) << "no repair without the ton it costs: " << c.what;
        SpaceShip& payer = c.onOtherShip ? *other : f.ship();
        // Zero in all four cases, for two reasons: the payer has spent its one ton, or it never
        // had any.
        EXPECT_EQ(payer.GetResourceCount(ResourceType::Vexil), 0) << c.what;
        f.details().Hide();
        f.game->Wait(0.4);
        f.manager().CurrentEmptySlot = nullptr; // the other ship goes first
    }
}

TEST(DetailPopup, ABrokenEmbryoTellsThatItsSnapshotIsGone) {
    TechnologyFixture f;
    auto& item = f.Install(Embryo, false);
    f.Give(f.record(Embryo).ToRepair);
    f.Click(*item.ParentSlot);
    // For a broken embryo the description gives way to this message.
    EXPECT_EQ(f.details().ui.Description->Get(), f.Interface("embryoLost"));
    // The contextual menu offers no repair for a broken embryo, so this popup is the way to it.
    EXPECT_TRUE(f.CanTap("OnRepairClick")) << "the popup repairs it when the lines are held";
}

TEST(DetailPopup, DismantlingAsksFirstAndGivesBack) {
    TechnologyFixture f;
    auto& item = f.Install(SpaceFolder);
    const auto& back = f.record(SpaceFolder).ToScavenge;
    // Only the item is aboard and no cargo is given, so whatever is counted at the end came from
    // the dismantling.
    f.Click(*item.ParentSlot);
    f.Tap("ShowPopupConfirmScavangeTechnolgy");
    EXPECT_TRUE(f.Shown("PopupConfirmAction"));
    EXPECT_FALSE(item.IsDestroyed) << "nothing happens before the answer";
    f.Tap("Cancel");
    EXPECT_FALSE(item.IsDestroyed);
    // Asked a second time after the Cancel: a refusal must leave the popup able to put the
    // question again.
    f.Tap("ShowPopupConfirmScavangeTechnolgy");
    f.Tap("Confirm");
    EXPECT_TRUE(item.IsDestroyed);
    for (const auto& line : back) EXPECT_EQ(f.Count(line.ResourceType), line.Quantity);
    EXPECT_TRUE(f.achievements.Has(AchievementType::DismantleSpaceFolder));
    EXPECT_FALSE(f.Shown("PopupTechnologyOptions"));
    bool brokenSlot = false;
    // Scans all the main slots rather than the one that held the item, so a break anywhere among
    // them would show.
    for (auto& slot : f.ship().MainSlots()) brokenSlot = brokenSlot || slot->IsBroken;
    EXPECT_FALSE(brokenSlot) << "a dismantled technology leaves its slot whole";
}

TEST(DetailPopup, PanelsAreOrderedAndTheShortFormIsSizedToThem) {
    TechnologyFixture f;
    // An upgrade of power: every panel shows.
    const Technology* upgrade = nullptr;
    // No break, so the last match is kept; any will do. A Tcc other than zero settles the kind as
    // power, since Tcc is looked at before the other values.
    for (const auto& t : f.data().Technologies)
        if (t.IsUpgradeOf != None && t.Tcc != 0) upgrade = &t;
    ASSERT_NE(upgrade, nullptr);
    auto& ui = f.details().ui;
    // Reads the panels anew at each call, because their order differs between the short form and
    // the long one.
    auto names = [&] {
        std::vector<std::string> order;
        for (auto& panel : f.details().Panels()) order.push_back(panel->Name());
        return order;
    };
    f.details().ShowTooltip(upgrade->Type);
    f.game->Wait(0.4);
    EXPECT_EQ(names(), (std::vector<std::string>{"PanelNameIcon", "Description", "PanelRequired", "PanelUpgrade"}));
    EXPECT_EQ(ui.Upgrade->Get(), f.Interface("upgradePower"));
    EXPECT_EQ(ui.Required->Get(),
              LanguageDictionary::Instance->GetTechnologyName(f.record(upgrade->IsUpgradeOf).abbreviation));
    // The popup's height is 150 plus, for each panel, its own height and 20 of spacing. Four
    // panels of 50 would give 150 + 4 * 70 = 430.
    float height = 150;
    for (auto& panel : f.details().Panels()) height += engine::RectOf(*panel).GetRect().h + 20;
    EXPECT_NEAR(ui.RecPopup->GetRect().h, height, 1);
    // The panels lie one under the other in that order.
    float bottom = 0;
    for (auto& panel : f.details().Panels()) {
        const auto rect = engine::RectOf(*panel).GetRect();
        EXPECT_GE(rect.y, bottom) << panel->Name();
        bottom = rect.y + rect.h;
    }
    f.details().Hide();
    f.game->Wait(0.4);

    // From an installed item the same technology gets the long form: PanelState is added after the
    // name, the description moves to the end, and the height is the fixed HeightAllOptions instead
    // of a sum of panels.
    auto& item = f.Install(upgrade->Type);
    f.Click(*item.ParentSlot);
    EXPECT_EQ(names(), (std::vector<std::string>{"PanelNameIcon", "PanelState", "PanelRequired", "PanelUpgrade",
                                                 "Description"}));
    EXPECT_EQ(ui.RecPopup->GetRect().h, static_cast<float>(f.details().HeightAllOptions));
    EXPECT_TRUE(Active(ui.PanelOptions));
}

/*
 * Plays boarding scenes through BoardingGame and compares the embryo manager's list, the records
 * of both ships and the saved run after each step. The managers are reached through global
 * instances, so each test first builds a BoardingGame and then checks that the instance it needs
 * is there. Embryo ids tie the parts together: a ship or its record carries the id, while the
 * manager lists the living ones and the star where each waits. The last test does the same for the
 * cemetery's list of lost ships.
 */
#include <gtest/gtest.h>

#include "core/save/CemeteryManager.h"
#include "core/save/EmbryoManager.h"
#include "ship/boarding/BoardingGame.h"

// An embryo goes with its ship: boarding, stripping and taking over a derelict keep the run's embryos and the
// ships' records in step.
namespace {

EmbryoManager& Embryos() { return *EmbryoManager::Instance; }

bool Lives(const std::string& id) { return std::ranges::find(Embryos().ListEmbyos, id) != Embryos().ListEmbyos.end(); }

/// The player's ship with a working embryo aboard, made through the run.
std::string PlayerEmbryo(BoardingGame& g) {
    // ASSERT macros cannot be used in a function that returns a value, so a missing slot is
    // reported and an empty id returned, which the caller asserts on.
    EmptySlot* free = g.ship().GetConstructibleEmptySlot();
    EXPECT_NE(free, nullptr);
    if (!free) return {};
    g.ship().CreateTechnologyItem(*g.ship().FindTechnology(TechnologyType::Embryo), *free);
    // Placing the technology is not enough: the id is read only after this recomputation, which
    // makes the embryo.
    g.player().ComputeBonus();
    return g.ship().aliveEmbryoId;
}

} // namespace

TEST(BoardingEmbryo, RebuildingADerelictMakesNoEmbryoAndARecomputationAboardMakesOneThatWaitsHere) {
    BoardingGame g;
    ASSERT_NE(EmbryoManager::Instance.Get(), nullptr);
    auto& derelict = g.Stage(SpaceShipType::Samus,
                             {TechnologyLine(0, TechnologyType::Drill), TechnologyLine(1, TechnologyType::Embryo)});
    // A copy, so it still shows the list as it was before boarding when compared at the end.
    const auto before = Embryos().ListEmbyos;
    g.Board(derelict);
    EXPECT_EQ(Embryos().ListEmbyos, before) << "boarding made no embryo";
    EXPECT_TRUE(derelict.Ship.AliveEmbryoId.empty());

    // The recomputation aboard is what makes the embryo; boarding alone left the list as it was.
    g.other().ComputeBonus();
    const std::string id = derelict.Ship.AliveEmbryoId;
    ASSERT_FALSE(id.empty()) << "the record took the new embryo at once";
    EXPECT_TRUE(Lives(id));
    EXPECT_EQ(Embryos().GetEmbryoSysyemIdx(id), g.player().CurrentStar()->Index) << "it waits at this star";

    g.OpenHolds();
    g.Confirmed("DismantleOtherSpaceShip");
    EXPECT_FALSE(Lives(id)) << "stripping the embryo ends it";
    EXPECT_TRUE(derelict.Ship.AliveEmbryoId.empty());
    // The hold and the boarding view are left before the derelict is boarded a second time.
    g.Tap("HideCargo", 1.0);
    g.Tap("ShowGalaxyView", 1.5);
    g.Board(derelict);
    EXPECT_EQ(Embryos().ListEmbyos, before) << "a new visit made none";
}

TEST(BoardingEmbryo, TakingOverSwapsTheEmbryosWithTheirShips) {
    BoardingGame g;
    ASSERT_NE(EmbryoManager::Instance.Get(), nullptr);
    const std::string mine = PlayerEmbryo(g);
    ASSERT_FALSE(mine.empty());
    const int star = g.player().CurrentStar()->Index;
    const std::string theirs = Embryos().CreateEmbryo();
    // Gives the second embryo its place at this star, as for one waiting on a derelict. Its id
    // must be in the record before boarding.
    Embryos().SetEmbryoProgress(theirs, star);
    auto& derelict = g.Stage(SpaceShipType::Puce, {TechnologyLine(0, TechnologyType::Embryo)});
    derelict.Ship.AliveEmbryoId = theirs;
    // Taken once both embryos exist, so later comparisons catch one made or lost in a swap.
    const auto living = Embryos().ListEmbyos;
    g.Board(derelict);

    g.Tap("ShowPopupBoard", 0.6);
    g.Tap("TakeOverTheShip", 2.5);
    EXPECT_EQ(g.ship().aliveEmbryoId, theirs) << "the ship taken over keeps its embryo";
    EXPECT_EQ(derelict.Ship.AliveEmbryoId, mine) << "the old ship keeps its own";
    // An index of -1 means that the embryo waits at no star because it travels with the player.
    EXPECT_EQ(Embryos().GetEmbryoSysyemIdx(theirs), -1) << "the player flies it now";
    EXPECT_EQ(Embryos().GetEmbryoSysyemIdx(mine), star) << "the old ship waits here";
    EXPECT_EQ(Embryos().ListEmbyos, living) << "no embryo made, none ended";

    // A second takeover swaps the ships back, so each id and each star index must return to what
    // it was before the first.
    g.Tap("ShowPopupBoard", 0.6);
    g.Tap("TakeOverTheShip", 2.5);
    EXPECT_EQ(g.ship().aliveEmbryoId, mine);
    EXPECT_EQ(derelict.Ship.AliveEmbryoId, theirs);
    EXPECT_EQ(Embryos().GetEmbryoSysyemIdx(theirs), star);
    EXPECT_EQ(Embryos().GetEmbryoSysyemIdx(mine), -1);
    EXPECT_EQ(Embryos().ListEmbyos, living);
}

// The run file written while an embryo is made, ended or changes ship already holds both ships as they stand.
TEST(BoardingEmbryo, TheRunFileWrittenForAnEmbryoHoldsBothShipsAsTheyStand) {
    BoardingGame g;
    ASSERT_NE(EmbryoManager::Instance.Get(), nullptr);
    g.Lay({{0, ResourceType::Iron, 9}});
    auto& derelict = g.Stage(SpaceShipType::Samus,
                             {TechnologyLine(0, TechnologyType::Embryo), StackLine(1, ResourceType::Gold, 12)});
    g.Board(derelict);

    // Made aboard the derelict: its stay is written with the derelict carrying it.
    g.other().ComputeBonus();
    const std::string id = g.other().aliveEmbryoId;
    ASSERT_FALSE(id.empty());
    auto saved = g.SavedRun();
    ASSERT_EQ(saved.derelicts.size(), 1U);
    EXPECT_EQ(saved.derelicts[0].AliveEmbryoId, id) << "the stay is saved with the ship that carries the embryo";

    // Taken over: the embryo's stay ends, and that save holds each ship once, the old one at the star.
    const auto both = g.Both(derelict);
    // Taken before the takeover, as this is the record expected to be left at the star.
    const ShipRecord mine = g.player().SpaceShipRecord();
    g.Tap("ShowPopupBoard", 0.6);
    g.Tap("TakeOverTheShip", 2.5);
    EXPECT_EQ(g.ship().aliveEmbryoId, id);
    saved = g.SavedRun();
    ASSERT_EQ(saved.derelicts.size(), 1U);
    EXPECT_EQ(saved.ship.AliveEmbryoId, id);
    EXPECT_EQ(saved.derelicts[0], mine) << "the old ship, not the one taken over a second time";
    BoardingGame::Contents written;
    written += saved.ship;
    written += saved.derelicts[0];
    EXPECT_EQ(written, both);

    // Taken back and then stripped aboard the derelict: the save that ends the embryo no longer carries it.
    g.Tap("ShowPopupBoard", 0.6);
    g.Tap("TakeOverTheShip", 2.5);
    ASSERT_EQ(derelict.Ship.AliveEmbryoId, id);
    g.OpenHolds();
    g.Confirmed("DismantleOtherSpaceShip");
    EXPECT_FALSE(Lives(id));
    saved = g.SavedRun();
    ASSERT_EQ(saved.derelicts.size(), 1U);
    EXPECT_TRUE(saved.derelicts[0].AliveEmbryoId.empty()) << "an ended embryo is not saved aboard";
    // The saved slots are compared with the live record, so a save made before the stripping had
    // finished would show here.
    EXPECT_EQ(saved.derelicts[0].Slots, derelict.Ship.Slots) << "the stripped hold as it stands";
}

TEST(BoardingEmbryo, AnEarlierRunsShipLeavesTheCemeteryOnceItsHoldIsOpened) {
    BoardingGame g;
    auto* cemetery = CemeteryManager::Instance.Get();
    ASSERT_NE(cemetery, nullptr);
    const int star = g.player().CurrentStar()->Index;
    CemeteryManager::UserDerivingSpaceShipInfo lost;
    lost.spaceShipInfo.Type = SpaceShipType::Fleche;
    lost.starIndex = star;
    lost.isUserGenerated = true;
    // The entry and the staged derelict have the same type and star, and both are marked as user
    // generated.
    cemetery->userDerivingShips.push_back(lost);
    auto& derelict = g.Stage(SpaceShipType::Fleche);
    derelict.IsUserGenerated = true;
    auto entries = [&] {
        // Counts afresh at each call and by star alone, so the expected 1 also means that no other
        // lost ship lies at this star.
        return std::ranges::count_if(cemetery->userDerivingShips, [&](const auto& e) { return e.starIndex == star; });
    };
    g.Board(derelict);
    EXPECT_EQ(entries(), 1) << "a look from outside leaves it in the cemetery";
    g.OpenHolds();
    EXPECT_EQ(entries(), 0);
}

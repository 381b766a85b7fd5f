#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/save/RunDocument.h"
#include "core/save/SaveFiles.h"
#include "core/save/SaveManager.h"
#include "galaxy/AbandonnedSpaceShipInfo.h"
#include "galaxy/Star.h"
#include "screens/view/View.h"
#include "screens/view/ViewConfiguration.h"
#include "ship/boarding/AbandonedSpaceShipView.h"
#include "ship/screen/ShipScreenGame.h"

/// The real game on the map with a derelict staged at the current star, boarded through the registry or by taps,
/// and the means to count everything that two ships hold.
class BoardingGame : public ShipScreenGame {
public:
    /// Everything a ship holds: tons by resource, technologies with their working state, broken markers.
    struct Contents {
        std::map<ResourceType, int> tons;
        std::multiset<std::pair<TechnologyType, bool>> technologies;
        int broken = 0;

        Contents& operator+=(const ShipRecord& ship) {
            for (const auto& line : ship.Slots) {
                if (line.What == SlotRecord::Kind::Resource) tons[line.Resource] += line.Tons;
                if (line.What == SlotRecord::Kind::Technology) technologies.insert({line.Technology, line.IsWorking});
                if (line.What == SlotRecord::Kind::Broken) ++broken;
            }
            return *this;
        }
        friend bool operator==(const Contents&, const Contents&) = default;
    };

    explicit BoardingGame(uint64_t seed = 7) : ShipScreenGame(seed) {
        auto& p = player();
        p.Fuel = p.Oxygen = p.Hull = 100;
    }

    /// A derelict of that type with those slot lines and gauges, added to the current star's bodies.
    AbandonnedSpaceShipInfo& Stage(SpaceShipType type, std::vector<SlotRecord> slots = {}, int fuel = 30,
                                   int oxygen = 80, int hull = 55) {
        auto info = std::make_unique<AbandonnedSpaceShipInfo>();
        info->Ship.Type = type;
        info->Ship.Slots = std::move(slots);
        info->Ship.Fuel = fuel;
        info->Ship.Oxygen = oxygen;
        info->Ship.Hull = hull;
        return player().CurrentStar()->AddSpatialObjectInfo(std::move(info));
    }

    /// Enters the boarding screen of that derelict through the registry.
    void Board(AbandonnedSpaceShipInfo& derelict) {
        player().SelectedSpatialObjectInfo = &derelict;
        View::Instance->AbandonedSpaceShipScreen->ChangeView();
        game->Wait(1.5);
        ASSERT_EQ(game->Look()["screen"], "AbandonedSpaceShipView");
    }
    /// Opens the two holds.
    void OpenHolds() {
        Tap("ShowCargo", 1.0);
        ASSERT_TRUE(boarding().IsCargoShown());
    }
    /// Taps a button that asks first, then the question's answer.
    void Confirmed(const std::string& button, bool yes = true) {
        Tap(button, 0.6);
        ASSERT_TRUE(PopupShown("PopupConfirmAction")) << button;
        Tap(yes ? "Confirm" : "Cancel", 1.5);
    }

    AbandonedSpaceShipView& boarding() { return *AbandonedSpaceShipView::Instance; }
    SpaceShip& other() { return *boarding().OtherSpaceShip(); }

    /// What the player's ship and the derelict hold together, the derelict counted from its record.
    Contents Both(const AbandonnedSpaceShipInfo& derelict) {
        Contents all;
        all += player().SpaceShipRecord();
        all += derelict.Ship;
        return all;
    }

    /// The run as the run file holds it now: the player's ship and the derelicts of the current star, as written.
    struct Saved {
        ShipRecord ship;
        std::vector<ShipRecord> derelicts;
    };
    Saved SavedRun() {
        Saved saved;
        UXmlDocument document;
        const auto state = ReadDocumentFile(SaveManager::GetSavePath() + SaveManager::STD_FILE_NAME, document);
        EXPECT_EQ(state, FileState::Read) << "the run file was written";
        if (state != FileState::Read) return saved;
        const RunRecord run = ReadRunDocument(document);
        saved.ship = run.Ship;
        for (const auto& star : run.Stars)
            if (star.Index == player().CurrentStar()->Index)
                for (const auto& body : star.Bodies)
                    if (body.Type == SpatialObjectType::AbandonedSpaceShip)
                        saved.derelicts.push_back(body.Derelict.Ship);
        return saved;
    }
};

/// A plain record line, for staging.
inline SlotRecord StackLine(int slot, ResourceType type, int tons, int alienId = -1) {
    SlotRecord line;
    line.Index = slot;
    line.What = SlotRecord::Kind::Resource;
    line.Resource = type;
    line.Tons = tons;
    line.AlienId = alienId;
    return line;
}
inline SlotRecord TechnologyLine(int slot, TechnologyType type, bool working = true) {
    SlotRecord line;
    line.Index = slot;
    line.What = SlotRecord::Kind::Technology;
    line.Technology = type;
    line.IsWorking = working;
    return line;
}
inline SlotRecord BrokenLine(int slot) {
    SlotRecord line;
    line.Index = slot;
    line.What = SlotRecord::Kind::Broken;
    return line;
}

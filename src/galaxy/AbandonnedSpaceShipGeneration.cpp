/*
 * Makes a derelict's record in one pass: a type is drawn, the gauges are set, and the slot lines
 * come from a fixed set or from the catalogue's template. The template route keeps one shrinking
 * list of free slot numbers, from which broken slots, technologies and an ark's stacks take in
 * turn, so no slot gets two lines. Chance comes from Dice throughout, so adding, dropping or
 * moving a draw shifts the results of those after it.
 */
#include "galaxy/AbandonnedSpaceShipGeneration.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "core/Dice.h"
#include "core/catalogue/Data.h"
#include "engine/Log.h"

namespace {

SpaceShipType DrawType(const StarSystemRun& run) {
    // With CountSpaceShipViewedForArche at 5, the ark is due once 4 ships have been viewed, for as
    // long as IsSOSYellowViewed is false. No type is drawn in that case.
    if (run.CountSpaceShipViewed >= run.CountSpaceShipViewedForArche - 1 && !run.IsSOSYellowViewed)
        return SpaceShipType::Arche;
    std::vector<SpaceShipType> types;
    for (int value = static_cast<int>(SpaceShipType::Cube); value <= static_cast<int>(SpaceShipType::Myriad); ++value) {
        const auto type = static_cast<SpaceShipType>(value);
        if (type == run.CurrentSpaceShipType || type == SpaceShipType::Nomad) continue;
        if (!run.ENABLENEWCONTENT &&
            (type == SpaceShipType::Myriad || type == SpaceShipType::Samus || type == SpaceShipType::Switch))
            continue;
        types.push_back(type);
    }
    return types[static_cast<size_t>(Dice::Range(0, static_cast<int>(types.size())))];
}

SlotRecord Line(int slot, SlotRecord::Kind what) {
    SlotRecord line;
    line.Index = slot;
    line.What = what;
    return line;
}

SlotRecord WorkingTechnology(int slot, TechnologyType type) {
    SlotRecord line = Line(slot, SlotRecord::Kind::Technology);
    line.Technology = type;
    return line;
}

void FillFromTemplate(ShipRecord& ship, const SpaceShipData& data, const std::vector<::Technology>& technologies) {
    // The slots' numbers, as the ship gives them: row by row, then by column, whatever the order of the record.
    std::vector<size_t> order(data.Slots.size());
    // After the sort, order[n] is the record position of slot number n: records at column and row
    // (1, 0), (0, 1), (0, 0) give 2, 0, 1.
    std::iota(order.begin(), order.end(), size_t{0});
    std::ranges::stable_sort(order, [&](size_t a, size_t b) {
        const SlotData& x = data.Slots[a];
        const SlotData& y = data.Slots[b];
        return x.IndexY != y.IndexY ? x.IndexY < y.IndexY : x.IndexX < y.IndexX;
    });
    // Non-constructible slots keep their number but do not enter this list, so nothing below can
    // land on them. The numbers stay in rising order through every erase.
    std::vector<int> free;
    for (size_t number = 0; number < order.size(); ++number)
        if (!data.Slots[order[number]].IsNonConstructibleSlot) free.push_back(static_cast<int>(number));

    int broken = Dice::Range(data.CountBrokenSlotMin, data.CountBrokenSlotMax + 1);
    // A template that asks for more broken slots than it can break loses the excess, never a cargo slot.
    if (broken > static_cast<int>(free.size())) {
        engine::Log::Error("Ship {} cannot break {} slots", static_cast<int>(data.Type), broken);
        broken = static_cast<int>(free.size());
    }
    for (int i = 0; i < broken; ++i) {
        const auto at = free.begin() + Dice::Range(0, static_cast<int>(free.size()));
        // The number is read before the erase, which invalidates the iterator.
        ship.Slots.push_back(Line(*at, SlotRecord::Kind::Broken));
        free.erase(at);
    }

    for (TechnologyType type : kAbandonedSpaceShipOffer) {
        // Drawn ahead of the lookup and the free-slot test, so each offer uses one draw whatever
        // its outcome.
        const int draw = Dice::Range(0, 100);
        const auto record = std::ranges::find(technologies, type, &::Technology::Type);
        if (record == technologies.end()) {
            engine::Log::Error("The catalogue has no technology {}", static_cast<int>(type));
            continue;
        }
        // Draws run from 0 to 99, so a value of 30 passes on draws 0 to 30. The front of the list
        // is the lowest free slot.
        if (record->ProbaAbandonedSpaceShip < draw || free.empty()) continue;
        ship.Slots.push_back(WorkingTechnology(free.front(), type));
        free.erase(free.begin());
    }

    if (data.Type != SpaceShipType::Arche) return;
    for (int slot : free) {
        SlotRecord stack = Line(slot, SlotRecord::Kind::Resource);
        stack.Resource = ResourceType::Human;
        stack.Tons = 20;
        ship.Slots.push_back(stack);
    }
    // Replaces the 100 that the caller has set for every type.
    ship.Hull = 80;
}

} // namespace

std::unique_ptr<AbandonnedSpaceShipInfo> CreateAbandonnedSpaceShip(const StarSystemSources& sources) {
    if (!sources.Run.HasSpaceShip) return nullptr;
    const SpaceShipType type = DrawType(sources.Run);
    auto derelict = std::make_unique<AbandonnedSpaceShipInfo>();
    ShipRecord& ship = derelict->Ship;
    ship.Type = type;
    ship.Fuel = ship.Oxygen = ship.Hull = 100;

    // These three lines are already in slot order, so this type needs neither a template nor the
    // sort below.
    if (type == SpaceShipType::Puce) {
        ship.Slots = {WorkingTechnology(0, TechnologyType::SpaceFolder),
                      WorkingTechnology(1, TechnologyType::InterplanetaryReactor),
                      WorkingTechnology(2, TechnologyType::TauStasis)};
        return derelict;
    }
    const auto& ships = sources.Catalogue.SpaceShips;
    const auto data = std::ranges::find(ships, type, &SpaceShipData::Type);
    if (data == ships.end()) {
        engine::Log::Error("The catalogue has no ship {} to leave abandoned", static_cast<int>(type));
        return nullptr;
    }
    FillFromTemplate(ship, *data, sources.Catalogue.Technologies);
    // The lines were added by kind, broken slots first, then technologies, then stacks; this puts
    // them in slot order.
    std::ranges::stable_sort(ship.Slots, {}, &SlotRecord::Index);
    return derelict;
}

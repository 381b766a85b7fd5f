// Everything that follows from which technologies work: bonuses, ranges, synergies, the caravan and the embryo.

#include "core/EnumNames.h"
#include "core/catalogue/Technology.h"
#include "engine/Log.h"
#include "ship/ShipObserver.h"
#include "ship/SpaceShip.h"
#include "ship/Specs.h"

namespace {

/// The angle of the marker from t's slot toward u's, when the two slots touch by a side.
bool NeighbourAngle(const EmptySlot& t, const EmptySlot& u, int& angle) {
    // Only a difference of one step along one axis passes. Diagonals and the slot itself fail,
    // which also keeps a technology from pairing with itself. From slot (2, 3) to (2, 2) dy is -1,
    // so the angle is 90.
    const int dx = u.IndexX - t.IndexX;
    const int dy = u.IndexY - t.IndexY;
    if (dx == -1 && dy == 0) angle = 180;
    else if (dx == 1 && dy == 0) angle = 0;
    else if (dx == 0 && dy == -1) angle = 90;
    else if (dx == 0 && dy == 1) angle = -90;
    else return false;
    return true;
}

bool Works(const TechnologyItem* item) { return item->IsWorking && !item->IsDestroyed; }

} // namespace

// Rebuilds the bonuses from their starting values on each call, so repeated calls don't compound
// them. The flags taken first decide which technologies' values count at all.
void SpaceShip::ComputeBonus() {
    const std::vector<TechnologyItem*> items = GetTechnologies();
    const bool telescope = HasWorkingTechnology(TechnologyType::Telescope);
    const bool spaceFolder = HasWorkingTechnology(TechnologyType::SpaceFolder);
    const bool reactor = HasWorkingTechnology(TechnologyType::InterplanetaryReactor);
    const bool drill = HasWorkingTechnology(TechnologyType::Drill);
    const bool shield = HasWorkingTechnology(TechnologyType::ShieldGenerator);
    const bool cryonics = HasWorkingTechnology(TechnologyType::Cryonics);
    const bool player = IsPlayerShip;

    // An id that is already set stops a second embryo from being made on later calls.
    if (HasWorkingTechnology(TechnologyType::Embryo) && aliveEmbryoId.empty() && Observer) {
        aliveEmbryoId = Observer->CreateEmbryo(*this);
        engine::Log::Info(">> Embryo created in ship {}", NameOf(Type));
    }
    caravanShown_ = HasWorkingTechnology(TechnologyType::SymbioticExt);

    BonusPower = BonusEcosystem = BonusResistance = 1;
    // The drill capacity is built by multiplying, so it starts at 1 with a working drill and at 0
    // without; the other ranges are built by adding. Ships other than the player's keep their
    // `Ranges` untouched.
    if (player) Ranges = {.DrillCapacity = drill ? 1.0f : 0.0f};
    // The icons are all hidden before the loop, because a later technology may light the icon of
    // an earlier one.
    for (auto* item : items) item->HideSynergyIcon();

    bool synergy = false;
    for (auto* t : items) {
        if (!Works(t)) continue;
        const ::Technology& tech = *t->Technology;
        // A zero means the technology has no such factor; multiplying by it would wipe out the
        // bonus.
        if (tech.Res != 0 && shield) BonusResistance *= tech.Res;
        if (tech.Trv != 0 && cryonics) BonusEcosystem *= tech.Trv;
        if (tech.Tcc != 0 && spaceFolder) BonusPower *= tech.Tcc;
        if (player && telescope && tech.TelescopeRange != 0) Ranges.TelescopeRange += tech.TelescopeRange * RangeStep;
        if (player && spaceFolder && tech.SpaceFolderRange != 0)
            Ranges.SpaceFolderRange += tech.SpaceFolderRange * RangeStep;
        if (player && drill && tech.Drill != 0) Ranges.DrillCapacity *= tech.Drill;

        t->DestroySynergy();
        // A synergy is read from t's side: t records the link and u shows the icon. Each matching
        // neighbour counts, so two of them with a bonus of 1.1 give 1.21, and a pair that list
        // each other count once each way.
        for (const auto& s : tech.Synergies) {
            for (auto* u : items) {
                int angle = 0;
                if (!Works(u) || u->Type() != s.Technology || !NeighbourAngle(*t->ParentSlot, *u->ParentSlot, angle))
                    continue;
                switch (s.Competence) {
                // These three factors apply to any ship and need no shield, cryonics or space
                // folder, unlike the technologies' own values above.
                case TechnologyCompetenceType::Fuel: BonusPower *= s.Bonus; break;
                case TechnologyCompetenceType::Oxygen: BonusEcosystem *= s.Bonus; break;
                case TechnologyCompetenceType::Hull: BonusResistance *= s.Bonus; break;
                case TechnologyCompetenceType::TelescopRange:
                    if (player && telescope) Ranges.TelescopeRange += s.Bonus * RangeStep;
                    break;
                case TechnologyCompetenceType::CosmicFolderRange:
                    if (player && spaceFolder) Ranges.SpaceFolderRange += s.Bonus * RangeStep;
                    break;
                case TechnologyCompetenceType::InterplanetaryReactor:
                    // This bonus is added as it stands, without `RangeStep`.
                    if (player && reactor) Ranges.InterplanetaryRange += s.Bonus;
                    break;
                case TechnologyCompetenceType::Drill:
                    if (player && drill) Ranges.DrillCapacity *= s.Bonus;
                    break;
                }
                // The link is recorded even where the switch changed no range, for instance
                // without a working telescope.
                t->Synergy.push_back({angle, u->IndexSlot});
                u->ShowSynergyIcon();
                synergy = true;
            }
        }
    }

    if (player && Observer) {
        if (synergy) Observer->UnlockAchievement(AchievementType::Synergie);
        // The specs are taken after the loop, once bonuses and ranges are final. The limit is
        // strict: exactly 9 unlocks nothing.
        const Specs specs = Specs::Of(*this);
        if (specs.Power.Boosted > 9) Observer->UnlockAchievement(AchievementType::FullPerformance);
        if (specs.Ecosystem.Boosted > 9) Observer->UnlockAchievement(AchievementType::FullEcosystem);
        if (specs.Resistance.Boosted > 9) Observer->UnlockAchievement(AchievementType::FullResistance);
    }
    // The notice comes last, for any ship with an observer, so that whoever reacts reads finished
    // values.
    if (Observer) Observer->ShipChanged(*this);
}

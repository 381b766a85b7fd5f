#pragma once

#include <string>
#include <string_view>

#include "core/Enums.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"

/// The developer switches with their defaults. The rules read them through `DebugMode::Read`, which gives these
/// defaults whenever no `DebugMode` is published, as in the shipped game.
struct DebugSwitches {
    bool AlwaysSpaceStation = false;
    bool AlwaysSpaceShip = false;
    bool AlwaysGardenPlanet = false;
    bool AlwaysRings = false;
    bool BlackHoleInAllSystem = false;
    bool TravelOutsideSpaceFolder = false;
    bool NoGameOver = false;
    bool NoAdventure = false;
    bool OverEquiped = false;
    bool ShowTravellingObjective = true;
    bool ShowSolarSystemAfterAdventure = true;
    bool ClampGalaxy = true;
    bool KnowAllWords = false;
    bool KnowAllTechnologies = false;
    bool DecodeAlienLanguage = false;
    bool ArtifactOnAllRocky = false;
    bool EmissaryOnAllRocky = false;
    int NextAdventureId = 0;
    bool NearGreenObjective = false;
    bool NearBlueObjective = false;
    bool NearRedObjective = false;
    bool NearYellowObjective = false;
    bool NearOrangeObjective = false;
    bool ForceInitialSpaceShipType = false;
    SpaceShipType InitialSpaceShipType = SpaceShipType::Nomad;
    bool AllShipsUnlockedAtSelection = false;
    bool IsMobileMode = false; // kept for the editors of the switches; nothing reads it
    bool InfiniteRessources = false;
    bool EasyCraftOfTechnologies = false;
    bool breakRandomTechno = false;
    bool addRandomTechno = false;
};

/// The developer switches as a component. The shipped game makes none, so every reader takes its default. A
/// development build, or a playtest started with `--switch`, puts one on a root that outlives the scenes: enabled,
/// it publishes itself, refills the gauges while `InfiniteRessources` holds, teaches every alien word a second
/// after each scene opens while `KnowAllWords` holds, and runs the two one-shots when they are set.
class DebugMode final : public engine::Component, public DebugSwitches {
public:
    static inline engine::Ref<DebugMode> Instance;

    /// A switch as the rules see it: the published one's, or its default.
    template <class T>
    [[nodiscard]] static T Read(T DebugSwitches::*field) {
        static const DebugSwitches defaults;
        const DebugMode* published = Instance.Get();
        return published ? published->*field : defaults.*field;
    }

    /// Sets a switch by its name from text: "true", "false", "1", "0", "on", "off" for a flag, a number, a ship
    /// type by its name. False, with the reason in `error`, for an unknown name or a value it can't read.
    bool Set(std::string_view name, std::string_view value, std::string& error);

    engine::Routine coRefill();
    engine::Routine coPostStart();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    engine::Routine refill_;
    engine::Routine postStart_;
    bool listening_ = false;
};

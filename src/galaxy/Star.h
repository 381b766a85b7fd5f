#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/Enums.h"
#include "engine/Log.h"
#include "galaxy/SpatialObjectInfo.h"
#include "galaxy/StarSystemSources.h"

/// One star of the galaxy and the content of its system: its kind and size, whether it was reached and its
/// system opened, its goal flags, and the ordered list of its bodies, the star itself first. It is plain data that
/// the map's star node owns (or points to); the node draws it.
///
/// The body list is made once, the first time the content is needed (`CreateSolarSystem`), from the game's one
/// generator in a fixed order, so the content depends on everything drawn before it; then it is kept for the run
/// and saved. A saved star comes back with both initialisation flags set and is never generated again.
class Star {
public:
    Star() = default;
    Star(Star&&) = default;
    Star& operator=(Star&&) = default;

    bool IsExplored = false;
    SolarSystemType Type = SolarSystemType::NoStar;
    /// The star's place in the map's list, and the key of everything kept per star.
    int Index = 0;
    float StarSize = 0;
    /// The body list is complete; only such stars are saved.
    bool IsInitializationFinished = false;
    std::vector<std::unique_ptr<SpatialObjectInfo>> ListSpatialObjectInfos;
    /// The generation has started, so it runs once.
    bool IsInitialized = false;
    /// The five coloured goals; rebuilt from the seed, never saved.
    bool IsGreenObjective = false;
    bool IsBlueObjective = false;
    bool IsOrangeObjective = false;
    bool IsRedObjective = false;
    bool IsYellowObjective = false;
    /// The star-system screen has been opened here.
    bool IsVisited = false;

    [[nodiscard]] bool IsObjective() const {
        return IsGreenObjective || IsBlueObjective || IsOrangeObjective || IsRedObjective || IsYellowObjective;
    }
    /// A black hole that stands where a goal star stood can only come from a death seed, since the goal stars
    /// are forced to other kinds: the load asks this of each saved goal star so that it is not forced back.
    [[nodiscard]] bool IsTurnedToBlackHole() const { return Type == SolarSystemType::BlackHole; }

    /// Sets the record's `Index` to its place at the end of the list and appends it; the generation and the save
    /// reader both go through here, so a loaded list keeps its saved order.
    template <class T>
    T& AddSpatialObjectInfo(std::unique_ptr<T> info) {
        info->Index = static_cast<int>(ListSpatialObjectInfos.size());
        T& added = *info;
        ListSpatialObjectInfos.push_back(std::move(info));
        return added;
    }

    /// Some planet is held by an enemy, counted only once the blue goal has been revealed.
    [[nodiscard]] bool HasEnemies(bool isBlueObjectiveVisible) const;

    /// The body at the player's selected position, as the kind the caller expects. A position outside the list or
    /// a body of another kind answers nothing, with an error in the log.
    template <class T>
    [[nodiscard]] T* GetSelectedInfo(int selectedIndex) const {
        if (selectedIndex < 0 || selectedIndex >= static_cast<int>(ListSpatialObjectInfos.size())) {
            engine::Log::Error("Star {} has no body {}", Index, selectedIndex);
            return nullptr;
        }
        auto* info = dynamic_cast<T*>(ListSpatialObjectInfos[static_cast<size_t>(selectedIndex)].get());
        if (!info) engine::Log::Error("Body {} of star {} is of another kind", selectedIndex, Index);
        return info;
    }

    /// The system's first derelict ship, or nothing.
    template <class T>
    [[nodiscard]] T* GetSpatialObjectInfo() const {
        for (const auto& info : ListSpatialObjectInfos)
            if (info->Type == SpatialObjectType::AbandonedSpaceShip) return dynamic_cast<T*>(info.get());
        return nullptr;
    }

    /// Generates the system unless that has started already.
    void CreateSolarSystem(const StarSystemSources& sources);
    /// Generates the system now, whatever was there; it finishes before returning.
    void CreateSolarSystemAsync(const StarSystemSources& sources);

    /// A death seed's work: the star becomes a black hole, its gardens die into rocky worlds (keeping their stock
    /// and landing background) and its enemies are gone. Clearing a system whose enemies were shown unlocks
    /// `CleanEnemySystem`. The map node redraws the star afterwards.
    void Destroy(const StarSystemSources& sources, const std::function<void(AchievementType)>& unlockAchievement);
    /// `Destroy`, sparing the five goal stars.
    void Die(const StarSystemSources& sources, const std::function<void(AchievementType)>& unlockAchievement);
};

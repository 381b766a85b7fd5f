#pragma once

#include <memory>
#include <vector>

#include "galaxy/GalaxyLayout.h"
#include "galaxy/GoalPlacement.h"
#include "galaxy/NebulaLayout.h"
#include "galaxy/StarSystemSources.h"
#include "galaxy/save/GalaxyMap.h"

class Star;

/// The stars of a run as data: laid out from the seed, their goals marked and typed, the start star's system and
/// the nebulas drawn anew at every load. The map screen shows it; saving and loading need nothing more.
class RiverOfStars final : public GalaxyMap {
public:
    RiverOfStars(StarSystemSources sources, GalaxySettings settings = {}, GoalTuning goals = {});
    ~RiverOfStars() override;

    void CreateGalaxy() override;
    [[nodiscard]] std::vector<Star*> Stars() const override;
    void InitGame() override;

    [[nodiscard]] int CountStar() const override { return settings_.CountStar; }
    [[nodiscard]] Star* StarAt(int index) const override;
    [[nodiscard]] int IndexOf(const Star& star) const override;
    [[nodiscard]] glm::vec3 PositionOf(const Star& star) const override;
    [[nodiscard]] const std::vector<NebulaPlacement>& Nebulas() const { return nebulas_; }

private:
    StarSystemSources sources_;
    GalaxySettings settings_;
    GoalTuning goals_;
    std::vector<std::unique_ptr<Star>> stars_;
    std::vector<glm::vec2> places_; // map points, by list position
    std::vector<NebulaPlacement> nebulas_;
};

/*
 * Builds and owns the stars of a run. `CreateGalaxy` fills the stars and, in step with them, their
 * map points; `InitGame` then opens the first star's system, draws the nebulas and marks the
 * goals, so it has to come second. The pointers handed out stay owned here and dangle once
 * `CreateGalaxy` runs again.
 */
#include "galaxy/RiverOfStars.h"

#include "core/catalogue/Data.h"
#include "galaxy/Star.h"

RiverOfStars::RiverOfStars(StarSystemSources sources, GalaxySettings settings, GoalTuning goals)
    : sources_(sources), settings_(settings), goals_(goals) {}

// Defined where `Star` is a complete type: the header only declares it, and `unique_ptr` needs the
// whole type to delete it.
RiverOfStars::~RiverOfStars() = default;

void RiverOfStars::CreateGalaxy() {
    stars_.clear();
    places_.clear();
    for (const auto& placed : LayOutGalaxy(settings_, sources_.Catalogue.SolarSystems)) {
        auto& star = *stars_.emplace_back(std::make_unique<Star>());
        star.Type = placed.Type;
        star.Index = placed.Index;
        star.StarSize = placed.StarSize;
        places_.push_back(placed.map);
    }
}

std::vector<Star*> RiverOfStars::Stars() const {
    std::vector<Star*> all;
    all.reserve(stars_.size());
    for (const auto& star : stars_) all.push_back(star.get());
    return all;
}

void RiverOfStars::InitGame() {
    if (stars_.empty()) return;
    // The start star's system is drawn anew at every load, then the nebulas: both after the layout, in this order.
    Star& start = *stars_.front();
    start.IsExplored = true;
    // `CreateSolarSystem` does nothing once generation has started, so the flags are reset first;
    // the list is emptied because new bodies are appended to it.
    start.IsInitialized = false;
    start.IsInitializationFinished = false;
    start.ListSpatialObjectInfos.clear();
    start.CreateSolarSystem(sources_);
    nebulas_ = LayOutNebulas(sources_.Catalogue.Nebulas);
    // The goals, typed anew at every load; a death seed's black hole stays one.
    for (auto [index, type] : GoalStars(goals_)) {
        Star* star = StarAt(index);
        if (!star) continue;
        // Separate tests, not a chain: a star named by two goal positions gets both flags.
        if (index == goals_.PositionBlueObjective) star->IsBlueObjective = true;
        if (index == goals_.PositionOrangeObjective) star->IsOrangeObjective = true;
        if (index == goals_.PositionGreenObjective) star->IsGreenObjective = true;
        if (index == goals_.PositionRedObjective) star->IsRedObjective = true;
        if (index == goals_.PositionYellowObjective) star->IsYellowObjective = true;
        // Only the type is spared; a black hole still gets its goal flags above.
        if (!star->IsTurnedToBlackHole()) star->Type = type;
    }
}

Star* RiverOfStars::StarAt(int index) const {
    return index >= 0 && index < static_cast<int>(stars_.size()) ? stars_[static_cast<size_t>(index)].get() : nullptr;
}

int RiverOfStars::IndexOf(const Star& star) const { return star.Index; }

glm::vec3 RiverOfStars::PositionOf(const Star& star) const {
    // Relies on `Index` matching the list position. `at` throws for an index outside the list, and
    // a negative one turns into a huge number and is refused too.
    const auto at = places_.at(static_cast<size_t>(star.Index));
    return {at.x, -at.y, 0}; // map points grow downward; the world's y grows up
}

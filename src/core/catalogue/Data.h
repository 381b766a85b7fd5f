#pragma once

#include <vector>

#include "core/catalogue/Achievement.h"
#include "core/catalogue/AlienRace.h"
#include "core/catalogue/NebularLayer.h"
#include "core/catalogue/Resource.h"
#include "core/catalogue/SolarSystem.h"
#include "core/catalogue/SpaceShipData.h"
#include "core/catalogue/Technology.h"
#include "core/catalogue/Word.h"
#include "engine/scene/Node.h"

/// The catalogue of authored content, filled from the files of Data/ (LoadCatalogue) and published as `Instance`
/// when enabled. It answers no questions: each caller searches a list itself, by a record's `Type`, its
/// `abbreviation` or its position, and decides what a missing record means. The lists keep their authored order,
/// since a race's id and an artifact's number are positions.
class Data final : public engine::Component {
public:
    std::vector<SolarSystem> SolarSystems;
    std::vector<Resource> Resources;
    std::vector<Technology> Technologies;
    std::vector<Word> Words;
    std::vector<AlienRace> AlienRaces;
    std::vector<NebularLayer> Nebulas;
    std::vector<Achievement> Achievements;
    std::vector<Artifact> Artifacts;
    SolarSystemComposition System2And3;
    SolarSystemComposition BlueSystem;
    std::vector<SpaceShipData> SpaceShips;

    static inline engine::Ref<Data> Instance;

    /// Takes out the ten alien races of the new content, at positions 22 to 31 of `AlienRaces`. Both the catalogue
    /// and the game manager may ask for it; it is done once, and a later request changes nothing.
    void RemoveNewContent();

protected:
    void OnEnable() override;

private:
    bool newContentRemoved_ = false;
};

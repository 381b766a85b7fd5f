#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Image;
} // namespace engine
class Data;

/// The small face of an alien people, on the markers of the planets and stars that their escort is bound for. It
/// shows the face that stands for a passenger of that people in the cargo.
class AlienRaceIndicator final : public engine::Component {
public:
    engine::Ref<engine::Image> alienFace;
    /// The catalogue that holds the races; the published one when none is given.
    const Data* Catalogue = nullptr;

    /// Shows the face of the race at that position of the catalogue's races; a position it lacks is logged and
    /// shows none.
    void LoadWithAlienRace(int alienId);
};

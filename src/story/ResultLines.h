#pragma once

#include <string>
#include <vector>

#include "core/Result.h"

class Player;
class StarChart;
class ResourceReferenceSprite;

/// One line of the result screen: the interface text that describes the effect, the thing it names, an icon with
/// an optional count on it, and a warning mark for equipment put out of use.
struct ResultLine {
    /// An interface text key, such as "gainResources".
    std::string Description{};
    std::string Value{};
    /// A sprite of the shared look by name ("WordIcon"), or empty.
    std::string SharedIcon{};
    /// The icon of the catalogue record that the line names, or none.
    const ResourceReferenceSprite* Icon = nullptr;
    /// Tons on the icon; -1 shows none.
    int Count = -1;
    bool Warning = false;

    bool operator==(const ResultLine&) const = default;
};

/// What applying a list of results did, for the screen that shows it.
struct AppliedResults {
    std::vector<ResultLine> Lines;
    /// A warp moved the ship: closing the screen goes to the map instead of the star.
    bool Warp = false;
    /// Vexil was among the gains.
    bool Vexil = false;
    /// The embryo went out of use: the player is told before play goes on.
    bool EmbryoBroken = false;
};

/// Applies every result in order through the player's verbs and writes each one's outcome into its `ResultName`;
/// `results` becomes the list applied, with the gains of a destroyed technology right after it. An effect that did
/// nothing gives no line. A result that can't be understood (an unknown action, a value that is not a number where
/// one is needed, a warp with no star chart) is logged and left out. Names come from the published dictionary, or
/// are the catalogue's keys without one.
[[nodiscard]] AppliedResults ApplyResults(std::vector<Result>& results, Player& player, const StarChart* stars);

#pragma once

#include <string>

#include "core/Enums.h"
#include "engine/ui/RectTransform.h"
#include "story/tutorial/TutorialStep.h"

namespace engine {
class Component;
}

/// How the tutorial's steps find what they point at: by the names the controls carry, below the screen or popup
/// that holds them, among what is shown now.
namespace tutorial_targets {

/// The first active node of that name at or below `root`, depth first.
[[nodiscard]] engine::Node* FindShown(engine::Node* root, std::string_view name);
/// The node of a component, or none.
[[nodiscard]] engine::Node* NodeOf(const engine::Component* component);

/// A control by name below a screen or popup found when asked.
TutorialTarget Below(std::function<engine::Node*()> root, std::string name);

TutorialTarget PopupButton();
TutorialTarget Body(int index);
TutorialTarget BodyPopup();
TutorialTarget OrbitButton();
TutorialTarget MessageClose();
TutorialTarget GalaxyButton();
TutorialTarget SolarSystemButton();
TutorialTarget SpaceShipButton();
/// The player's ship on its screen: a slot, the stack in a slot, a gauge's feed slot.
TutorialTarget ShipSlot(int index);
TutorialTarget ShipStack(int index);
TutorialTarget FeedSlot(const std::string& gauge);
TutorialTarget ShipGrid();
/// The slot of the player's ship that holds a technology of that type, wherever it was installed.
TutorialTarget TechnologySlot(TechnologyType type);
/// The price of the hop in the body popup.
TutorialTarget BodyPopupCost();
TutorialTarget TechnologyPopup();
TutorialTarget TechnologyPopupButton(const std::string& name);
TutorialTarget ConfirmButton();
TutorialTarget StationButton();
TutorialTarget ResultClose();
TutorialTarget BuildList();
TutorialTarget BuildListClose();
/// Row `row` of the build list: its `line`th cost icon, or its build button.
TutorialTarget BuildListCost(int row, int line);
TutorialTarget BuildListBuild(int row);
TutorialTarget MapInput();
TutorialTarget MapStars();
TutorialTarget StarButton(int index);
TutorialTarget TravelButton();
/// The tap area of the star chosen on the map, while one is.
TutorialTarget ChosenStar();
/// The first of the targets that finds something.
TutorialTarget FirstOf(std::vector<TutorialTarget> targets);

} // namespace tutorial_targets

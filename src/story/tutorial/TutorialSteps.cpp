// The tutorial's script: forty-two steps from waking in the first system to the first jump of the player's own.
// A step that waits for the player to read shows the popup with its button; a step that waits for a control shows
// the tooltip and points at the control. The steps whose objects depend on the live ship are fitted to it when
// the tutorial starts (TutorialScript.cpp).

#include "story/tutorial/TutorialStep.h"
#include "story/tutorial/TutorialTargets.h"

using namespace tutorial_targets;

namespace {
// Arrow sides, by rotation.
constexpr float kFromAbove = 0, kFromRight = 90, kFromBelow = 180, kFromLeft = 270;

TutorialStep Read(std::string name, TutorialTarget target = {}, float rotation = kFromAbove) {
    TutorialStep step;
    step.Name = std::move(name);
    step.ShowPopupTutorial = true;
    step.Target = std::move(target);
    step.RotationArrow1 = rotation;
    step.NextStepTrigger = PopupButton();
    return step;
}

TutorialStep Press(std::string name, TutorialTarget target, float rotation = kFromAbove,
                   std::vector<TutorialTarget> objects = {}) {
    TutorialStep step;
    step.Name = std::move(name);
    step.ShowTooltipTutorial = true;
    step.Target = target;
    step.RotationArrow1 = rotation;
    step.NextStepTrigger = std::move(target);
    step.InteractiveObjects = std::move(objects);
    return step;
}

TutorialStep ChangeView(TutorialStep step) {
    step.AfterChangeView = true;
    return step;
}

// A step whose arrow follows the player through a short detour: the control to press when it shows, else the
// one that brings it back.
TutorialStep PressThrough(std::string name, TutorialTarget control, std::vector<TutorialTarget> detour,
                          std::vector<TutorialTarget> objects, float rotation = kFromAbove) {
    std::vector<TutorialTarget> aims{control};
    aims.insert(aims.end(), detour.begin(), detour.end());
    TutorialStep step = Press(std::move(name), std::move(control), rotation, std::move(objects));
    step.Target = FirstOf(std::move(aims));
    return step;
}

TutorialStep Wait(std::string name, TutorialTarget target = {}, float rotation = kFromAbove) {
    TutorialStep step;
    step.Name = std::move(name);
    step.ShowTooltipTutorial = true;
    step.Target = std::move(target);
    step.RotationArrow1 = rotation;
    return step;
}
} // namespace

std::vector<TutorialStep> TutorialSteps() {
    const TutorialTarget reactor = TechnologySlot(TechnologyType::InterplanetaryReactor);
    const TutorialTarget cryonics = TechnologySlot(TechnologyType::Cryonics);
    std::vector<TutorialStep> steps;
    // Waking in the first system, and the first hop that fails.
    steps.push_back(Read("Waking"));
    steps.push_back(Press("TapStation", Body(1), kFromAbove, {Body(1)}));
    steps.push_back(PressThrough("TryOrbit", OrbitButton(), {Body(1)}, {Body(1), BodyPopup()}, kFromLeft));
    steps.push_back(Press("ReactorDown", MessageClose(), kFromAbove));
    steps.push_back(ChangeView(Press("OpenShip", SpaceShipButton(), kFromLeft)));
    // The ship: the reactor mended, a gauge fed.
    steps.push_back(Press("TapReactor", {}, kFromAbove)); // fitted to the reactor's slot
    // Its panel would also take it apart, for good: only the repair and the way out are open.
    steps.push_back(PressThrough("Repair", TechnologyPopupButton("OnRepairClick"), {reactor},
                                 {TechnologyPopupButton("Hide"), reactor}, kFromLeft));
    steps.push_back(Press("Repaired", MessageClose(), kFromAbove));
    steps.push_back(Read("FuelGauge", FeedSlot("Fuel"), kFromBelow));
    TutorialStep feed = Wait("Feed", {}, kFromLeft); // fitted to the first stack
    feed.ShowPopupTutorial = true;
    feed.Target2 = FeedSlot("Fuel");
    feed.RotationArrow2 = kFromBelow;
    // The stack, fitted later, and the gauge's feed slot, which is only where it goes.
    feed.InteractiveObjects = {{}, FeedSlot("Fuel")};
    steps.push_back(std::move(feed));
    steps.push_back(Read("RestFlewBack"));
    steps.push_back(Read("Oxygen", {}, kFromAbove)); // fitted to the second stack
    steps.push_back(Read("Iron", {}, kFromAbove));   // fitted to the third stack
    steps.push_back(Read("Probe", TechnologySlot(TechnologyType::HydrogenProbe), kFromAbove));
    steps.push_back(ChangeView(Press("BackToSystem", SolarSystemButton(), kFromLeft)));
    // The hop to the station, now that the reactor runs.
    steps.push_back(Read("HopPrice", BodyPopupCost(), kFromLeft));
    steps.push_back(ChangeView(PressThrough("Orbit", OrbitButton(), {Body(1)}, {Body(1), BodyPopup()}, kFromLeft)));
    steps.push_back(Press("Refill", StationButton(), kFromLeft));
    steps.push_back(Read("StationChart"));
    // The red goal, and the drawing that the station keeps.
    steps.push_back(Read("RedAddress"));
    steps.push_back(Wait("RedTour"));
    steps.push_back(Read("Archive"));
    steps.push_back(Press("Drawing", ResultClose(), kFromAbove));
    steps.push_back(ChangeView(Press("ShipAgain", SpaceShipButton(), kFromLeft)));
    // Building the folder: an empty slot, a part missing, Cryonics taken apart for it.
    steps.push_back(Read("Building"));
    steps.push_back(Read("Hold", ShipStack(2), kFromAbove));
    steps.push_back(Press("TapEmpty", {}, kFromAbove));   // fitted to slot 6
    steps.push_back(Read("MissingPart", {}, kFromAbove)); // fitted to the folder's second cost
    steps.push_back(Press("CloseList", BuildListClose(), kFromAbove));
    // Cryonics stands at the left edge of the grid: the arrow comes from the free side.
    steps.push_back(Read("Cryonics", cryonics, kFromLeft));
    steps.push_back(Press("TapCryonics", {}, kFromLeft)); // fitted to the Cryonics slot
    steps.push_back(PressThrough("Dismantle", ConfirmButton(),
                                 {TechnologyPopupButton("ShowPopupConfirmScavangeTechnolgy"), cryonics},
                                 {TechnologyPopup(), cryonics}, kFromLeft));
    steps.push_back(Press("Parts", {}, kFromAbove));  // fitted to slot 3
    steps.push_back(Press("TapFree", {}, kFromLeft)); // fitted to slot 4
    steps.push_back(Press("Build", {}, kFromLeft));   // fitted to the folder's build button
    steps.push_back(Press("Built", MessageClose(), kFromAbove));
    steps.push_back(Read("FolderIn", TechnologySlot(TechnologyType::SpaceFolder), kFromAbove));
    // The map, and the first jump.
    steps.push_back(Read("Rings"));
    steps.push_back(Read("LookAround"));
    TutorialStep pick = Wait("PickStar", StarButton(1), kFromAbove);
    pick.Target2 = StarButton(2);
    pick.RotationArrow2 = kFromAbove;
    steps.push_back(std::move(pick));
    // A tap beside the star puts its panel away: the arrow goes back to the star.
    steps.push_back(
        PressThrough("Travel", TravelButton(), {ChosenStar(), StarButton(1), StarButton(2)}, {}, kFromLeft));
    TutorialStep end;
    end.Name = "End";
    steps.push_back(std::move(end));
    return steps;
}

/*
 * Calls each screen's own builder on the one canvas, the star and the black hole together through
 * BuildStarOrbitScreens, and keeps no state itself.
 */
#include "systems/orbit/BodyScreens.h"

#include "systems/landing/LandView.h"
#include "systems/mining/MiningView.h"
#include "systems/orbit/OrbitalStarView.h"
#include "systems/orbit/OrbitalView.h"
#include "systems/station/SpaceStationView.h"

void BuildBodyScreens(engine::Node& canvas) {
    OrbitalView::Build(canvas);
    BuildStarOrbitScreens(canvas);
    LandView::Build(canvas);
    SpaceStationView::Build(canvas);
    // The popups lie over every screen that opens them.
    MiningView::Build(canvas);
}

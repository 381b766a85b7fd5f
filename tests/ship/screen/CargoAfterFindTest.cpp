/*
 * Plays a whole find, from probe to taking everything and closing the panel, then opens the ship
 * screen and feeds a stack to the fuel gauge by dragging it. The route runs twice, straight from
 * the orbit and by way of the system screen. The waits let each change of screen finish before the
 * next tap.
 */
#include "../../systems/orbit/BodyGame.h"

// The find lends the ship's cargo and eases it out as it closes; the ship screen opened afterwards is the player's
// to use again, from the orbit that mined or from anywhere else.
TEST(CargoAfterFind, TheShipScreenHandlesItsCargoAgainAfterAFind) {
    for (const bool throughTheSystem : {false, true}) {
        SCOPED_TRACE(throughTheSystem ? "through the system screen" : "from the orbit");
        BodyGame game;
        game.ClearSystem();
        game.AddPlanet(SpatialObjectType::GasPlanet, {{ResourceType::Hydrogen, 40}});
        game.Orbit(1);
        ASSERT_EQ(game.Screen(), "OrbitalViewGas");
        game->Tap("ShowPopupProbe");
        game->Wait(0.4);
        game->Tap("LaunchProbe");
        game->Wait(1.5);
        ASSERT_EQ(game.Screen(), "ResourceFoundView");
        game->Tap("TakeAllAction");
        game->Wait(2);
        game->Tap("HideResourceFoundView");
        game->Wait(1.5);
        if (throughTheSystem) {
            game->Tap("ShowSolarSystemView");
            game->Wait(1.5);
        }
        game->Tap("ShowSpaceShipView");
        game->Wait(1.5);
        ASSERT_EQ(game.Screen(), "SpaceShipView");

        // Stays at -1 when no hydrogen came aboard, which stops the test before a control name is
        // built from it.
        int hydrogen = -1;
        for (auto* stack : BodyGame::player().SpaceShip->GetResources())
            if (stack->Type() == ResourceType::Hydrogen) hydrogen = stack->IndexSlot;
        ASSERT_GE(hydrogen, 0);
        const std::string stack = "Stack " + std::to_string(hydrogen);
        ASSERT_TRUE(game.Has(stack)) << "the hold can be handled";
        EXPECT_TRUE(game.Has("Slot " + std::to_string(BodyGame::player().SpaceShip->GetTechnologies()[0]->IndexSlot)))
            << "and the technologies tapped";

        // Read before the drag, since only a rise over this value shows that the gauge took the
        // stack.
        const int fuel = BodyGame::player().Fuel;
        const auto look = game->Look();
        // Control rectangles are x, y, width and height, so each centre is the corner plus half
        // the size: the points where the drag starts and ends.
        glm::vec2 from{}, to{};
        for (const auto& c : look["controls"]) {
            const auto& r = c["rect"];
            const glm::vec2 centre{r[0].get<float>() + r[2].get<float>() / 2, r[1].get<float>() + r[3].get<float>() / 2};
            if (c["name"] == stack) from = centre;
            if (c["name"] == "Feed Fuel") to = centre;
        }
        game->Driver().Drag(from, to);
        game->Wait(3);
        EXPECT_GT(BodyGame::player().Fuel, fuel) << "a stack dragged onto the fuel gauge feeds it";
    }
}

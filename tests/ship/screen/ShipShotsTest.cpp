/*
 * Walks the ship screen through its states in three window sizes and calls Shot at each stop,
 * which checks the texts and the error log and can save a picture. The stops form one chain in a
 * single game per size, so each must close its popup or leave its screen before the next can be
 * reached. The end of the run comes last, because after it the ship screen is a score page without
 * cargo actions.
 */
#include <cstdlib>
#include <filesystem>

#include "core/EnumNames.h"
#include "core/catalogue/Data.h"
#include "engine/input/InputEvent.h"
#include "galaxy/SpatialObjectInfo.h"
#include "screens/view/View.h"
#include "screens/view/ViewConfiguration.h"
#include "ship/screen/ShipScreenGame.h"

// The ship screen, its popups, the find and the score page in the narrowest, a common and the widest window: each
// step shows every text whole and logs no error. With VASTRINE_SHOTS naming a folder, each step also leaves a
// picture there, for a look beside the mock-ups.
namespace {

// The checks run with or without a picture; an unset or empty folder name skips just the saving.
// The size is part of the file name, as in ship-drop-800x600.png, so the windows do not overwrite
// each other's pictures.
void Shot(ShipScreenGame& g, const std::string& name, glm::ivec2 size) {
    const std::string step = name + " at " + std::to_string(size.x) + "x" + std::to_string(size.y);
    const auto look = g.game->Look();
    for (const auto& text : look["texts"])
        EXPECT_TRUE(text["fits"].get<bool>()) << step << ": " << text["name"] << " \"" << text["text"] << "\"";
    EXPECT_TRUE(look["errors"].empty()) << step << ": " << look["errors"].dump();
    const char* folder = std::getenv("VASTRINE_SHOTS");
    if (!folder || !*folder) return;
    std::filesystem::create_directories(folder);
    g.driver().Shot(std::filesystem::path(folder) /
                    ("ship-" + name + "-" + std::to_string(size.x) + "x" + std::to_string(size.y) + ".png"));
}

} // namespace

TEST(ShipScreens, EachStepLaysOutWholeFromFourByThreeToTwentyOneByNine) {
    for (const glm::ivec2 size : {glm::ivec2{800, 600}, glm::ivec2{1280, 720}, glm::ivec2{2560, 1080}}) {
        ShipScreenGame g;
        g.driver().Platform().SetWindowSize(size);
        g.game->Wait(0.2);
        for (auto type : {SpaceShipType::Nomad, SpaceShipType::Arche, SpaceShipType::Myriad, SpaceShipType::Fleche}) {
            g.player().SetSpaceShip(SpaceShip::OfType(type, *Data::Instance));
            g.ship().AddResource(ResourceType::Hydrogen, 14);
            g.ship().AddResource(ResourceType::Iron, 27);
            g.ship().AddResource(ResourceType::Human, 3);
            g.Open();
            Shot(g, NameOf(type), size);
            // Back to the map, where the button that Open taps for the next ship is found.
            g.Tap("ShowGalaxyView", 1.5);
        }
        // The remaining steps use one known ship and hold, whichever type the loop ended on.
        g.player().SetSpaceShip(SpaceShip::OfType(SpaceShipType::Nomad, *Data::Instance));
        g.Open();
        g.Lay({{0, ResourceType::Hydrogen, 14}, {1, ResourceType::Iron, 7}, {2, ResourceType::Alien, 1, 2}});
        auto& platform = g.driver().Platform();
        const glm::vec2 from = g.AtSlot(0);
        platform.Queue(engine::PointerDown{0, from, false});
        g.game->Wait(0.05);
        platform.Queue(engine::PointerMove{0, from + glm::vec2{60, 20}});
        g.game->Wait(0.3);
        Shot(g, "lifted", size);
        // The picture needed the stack held in the air; releasing it where it was picked up ends
        // the drag before the next tap.
        platform.Queue(engine::PointerUp{0, from});
        g.game->Wait(1.5);
        g.Tap("Stack 1");
        Shot(g, "split-or-drop", size);
        g.Tap("ShowPopupSplit");
        Shot(g, "split", size);
        g.Tap("DeselectResourceItem", 1.0);
        // The target is a share of the window, so it keeps its relative place: 240, 150 at 800x600
        // and 768, 270 at 2560x1080.
        g.Drag(g.AtSlot(2), {static_cast<float>(size.x) * 0.3F, static_cast<float>(size.y) * 0.25F}, 0.6);
        Shot(g, "drop", size);
        g.Tap("DeselectResourceItem", 1.0);

        g.Tap("ShowSolarSystemView", 1.5);
        StarInfo star;
        star.ListResourceQuantity() = {{ResourceType::Iron, 90}, {ResourceType::Gold, 6}};
        // The player is given the address of this local, so the star has to stay in scope while
        // the find is shown.
        g.player().SelectedSpatialObjectInfo = &star;
        GameplayManager::Instance->LevelMine = 5;
        View::Instance->ResourceFoundScreen->ChangeView();
        g.game->Wait(1.0);
        Shot(g, "found", size);
        g.Tap("HideResourceFoundView", 2.0);

        g.player().GameOver = GameOverType::OutOfFuel;
        ASSERT_TRUE(GameplayManager::Instance->ShowGameOver());
        g.game->Wait(0.5);
        g.game->Tap("ShowGameOverView");
        g.game->Wait(1.5);
        g.game->Tap("ShowSpaceShip");
        g.game->Wait(1.5);
        Shot(g, "score", size);
    }
}

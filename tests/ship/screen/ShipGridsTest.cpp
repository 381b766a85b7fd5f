#include <gtest/gtest.h>

#include "core/EnumNames.h"
#include "core/catalogue/Data.h"
#include "core/catalogue/SpaceShipData.h"
#include "engine/ui/RectTransform.h"
#include "ship/screen/ShipScreenGame.h"

namespace {

struct Box {
    float x, y, w, h;
    [[nodiscard]] bool Overlaps(const Box& o) const {
        return x < o.x + o.w - 0.5F && o.x < x + w - 0.5F && y < o.y + o.h - 0.5F && o.y < y + h - 0.5F;
    }
};

} // namespace

// Every ship type's grid, with its caravan row shown, fits the window from 4:3 to 21:9, also when the window is
// resized while the screen shows: each slot can be tapped, no two overlap, none reaches the panel on the right, and
// a stack dragged to the last slot gets there; the ship's picture is large and its hold stands by the ship's panel.
TEST(ShipGrids, EveryShipsGridFitsAndWorks) {
    ShipScreenGame g;
    g.Open();
    for (const glm::ivec2 size : {glm::ivec2{1024, 768}, glm::ivec2{1280, 720}, glm::ivec2{2560, 1080}}) {
        g.driver().Platform().SetWindowSize(size);
        g.game->Wait(0.2);
        for (const auto& type : Data::Instance->SpaceShips) {
            const std::string what = NameOf(type.Type) + " at " + std::to_string(size.x) + "x" + std::to_string(size.y);
            g.player().SetSpaceShip(SpaceShip::OfType(type.Type, *Data::Instance));
            SpaceShip& ship = g.ship();
            ASSERT_NE(ship.CreateTechnologyItem(TechnologyType::SymbioticExt), nullptr) << what;
            ship.ComputeBonus();
            ASSERT_EQ(ship.IsCaravanShown(), !type.CaravanSlots.empty()) << what;
            g.Lay({{0, ResourceType::Iron, 5}});
            g.game->Wait(0.3);
            const auto look = g.game->Look();
            std::map<std::string, Box> boxes;
            for (const auto& c : look["controls"]) {
                const auto& r = c["rect"];
                boxes[c["name"].get<std::string>()] = {r[0].get<float>(), r[1].get<float>(), r[2].get<float>(),
                                                       r[3].get<float>()};
            }
            ASSERT_TRUE(boxes.contains("Feed Fuel")) << what;
            const Box panel = boxes["Feed Fuel"];
            std::vector<Box> slots;
            for (EmptySlot* slot : ship.GetCargoSlots(false)) {
                const std::string n = std::to_string(slot->Index);
                const auto found = boxes.contains("Stack " + n) ? boxes.find("Stack " + n) : boxes.find("Slot " + n);
                ASSERT_NE(found, boxes.end()) << what << ": slot " << n << " cannot be tapped";
                const Box box = found->second;
                EXPECT_GE(box.w, 40) << what << ": slot " << n << " is too small to tap";
                EXPECT_LT(box.x + box.w, panel.x) << what << ": slot " << n << " reaches the ship's panel";
                EXPECT_LE(box.y + box.h, static_cast<float>(size.y)) << what;
                for (const Box& other : slots) EXPECT_FALSE(box.Overlaps(other)) << what << ": slot " << n;
                slots.push_back(box);
            }
            // The ship is drawn large, and its hold stands beside the ship's panel with no gulf between them.
            const engine::Rect hold = g.view().ui.Cargo->GetRect();
            const engine::Rect shipPanel = g.view().ui.ShipPanel->GetRect();
            EXPECT_LE(shipPanel.x - (hold.x + hold.w), 100) << what << ": a gulf between the hold and the panel";
            EXPECT_GE(engine::RectOf(*g.view().ui.Models).GetRect().h, 200) << what << ": the ship is drawn small";
            const int last = ship.GetCargoSlots(false).back()->Index;
            g.Drag(g.AtSlot(0), g.AtSlot(last), 1.2);
            EXPECT_EQ(g.Hold(), (std::vector<std::pair<int, int>>{{last, 5}})) << what;
            g.ExpectViewsFollowTheModel(what);
        }
    }
}

#include <cstdlib>
#include <filesystem>

#include "core/EnumNames.h"
#include "core/catalogue/Data.h"
#include "ship/boarding/BoardingGame.h"

// The boarding screen for pairs of ships from the narrowest to the widest window: the two holds stand side by side,
// whole inside the window and clear of each other and of the buttons, and every text fits. With VASTRINE_SHOTS
// naming a folder, each pair also leaves a picture there, of the ships and of the holds.
namespace {

struct Box {
    float x0, y0, x1, y1;
};

std::vector<std::pair<std::string, Box>> Controls(const nlohmann::json& look) {
    std::vector<std::pair<std::string, Box>> boxes;
    for (const auto& c : look["controls"]) {
        const auto& r = c["rect"];
        const float x = r[0].get<float>(), y = r[1].get<float>();
        boxes.push_back({c["name"].get<std::string>(), {x, y, x + r[2].get<float>(), y + r[3].get<float>()}});
    }
    return boxes;
}

bool Overlap(const Box& a, const Box& b) {
    return a.x0 < b.x1 - 1 && b.x0 < a.x1 - 1 && a.y0 < b.y1 - 1 && b.y0 < a.y1 - 1;
}

void Shot(BoardingGame& g, const std::string& name, glm::ivec2 size) {
    const std::string step = name + " at " + std::to_string(size.x) + "x" + std::to_string(size.y);
    const auto look = g.game->Look();
    for (const auto& text : look["texts"])
        EXPECT_TRUE(text["fits"].get<bool>()) << step << ": " << text["name"] << " \"" << text["text"] << "\"";
    EXPECT_TRUE(look["errors"].empty()) << step << ": " << look["errors"].dump();
    const char* folder = std::getenv("VASTRINE_SHOTS");
    if (!folder || !*folder) return;
    std::filesystem::create_directories(folder);
    g.driver().Shot(std::filesystem::path(folder) /
                    ("boarding-" + name + "-" + std::to_string(size.x) + "x" + std::to_string(size.y) + ".png"));
}

/// The two holds of the screen now: each slot inside the window, the player's left of the derelict's, no slot
/// under a button.
void ExpectHoldsSideBySide(BoardingGame& g, const std::string& step, glm::ivec2 size) {
    const auto boxes = Controls(g.game->Look());
    float playerRight = 0, otherLeft = 1e9F;
    int playerSlots = 0, otherSlots = 0;
    for (const auto& [name, box] : boxes) {
        // A slot that holds a stack is reached through its stack.
        const bool other = name.starts_with("Other Slot ") || name.starts_with("Other Stack ");
        if (!other && !name.starts_with("Slot ") && !name.starts_with("Stack ")) continue;
        EXPECT_GE(box.x0, 0) << step << " " << name;
        EXPECT_GE(box.y0, 0) << step << " " << name;
        EXPECT_LE(box.x1, static_cast<float>(size.x)) << step << " " << name;
        EXPECT_LE(box.y1, static_cast<float>(size.y)) << step << " " << name;
        if (other) {
            ++otherSlots;
            otherLeft = std::min(otherLeft, box.x0);
        } else {
            ++playerSlots;
            playerRight = std::max(playerRight, box.x1);
        }
        for (const auto& [button, at] : boxes)
            if (!button.starts_with("Slot ") && !button.starts_with("Other ") && !button.starts_with("Stack ")) {
                EXPECT_FALSE(Overlap(box, at)) << step << ": " << name << " under " << button;
            }
    }
    // However small the holds, the tons tag leaves the resource's symbol in sight.
    const auto look = g.game->Look();
    for (const auto& text : look["texts"]) {
        if (text["name"] != "Tons") continue;
        const auto& r = text["rect"];
        const float w = r[2].get<float>(), h = r[3].get<float>();
        const float cx = r[0].get<float>() + w / 2, cy = r[1].get<float>() + h / 2;
        for (const auto& [name, box] : boxes)
            if ((name.starts_with("Stack ") || name.starts_with("Other Stack ")) && box.x0 <= cx && cx <= box.x1 &&
                box.y0 <= cy && cy <= box.y1) {
                EXPECT_LE(w, (box.x1 - box.x0) * 0.65F) << step << ": the tag of " << name;
                EXPECT_LE(h, (box.y1 - box.y0) * 0.45F) << step << ": the tag of " << name;
            }
    }
    EXPECT_GT(playerSlots, 0) << step;
    EXPECT_EQ(otherSlots, static_cast<int>(g.other().GetCargoSlots(false).size())) << step;
    EXPECT_LT(playerRight, otherLeft) << step;
}

} // namespace

TEST(BoardingShots, AnyPairOfShipsFitsSideBySideFromFourByThreeToTwentyOneByNine) {
    const SpaceShipType players[] = {SpaceShipType::Nomad, SpaceShipType::Arche, SpaceShipType::Myriad,
                                     SpaceShipType::Switch};
    for (const glm::ivec2 size : {glm::ivec2{800, 600}, glm::ivec2{2560, 1080}}) {
        BoardingGame g;
        g.driver().Platform().SetWindowSize(size);
        g.game->Wait(0.2);
        g.player().IsSOSYellowViewed = true; // an ark here is a ship like any other, its call heard
        for (const SpaceShipType mine : players)
            for (int type = 1; type <= static_cast<int>(SpaceShipType::Myriad); ++type) {
                const auto theirs = static_cast<SpaceShipType>(type);
                const std::string step = NameOf(mine) + " beside " + NameOf(theirs);
                g.player().SetSpaceShip(SpaceShip::OfType(mine, *Data::Instance));
                g.ship().AddResource(ResourceType::Iron, 27);
                auto& derelict = g.Stage(theirs, {StackLine(0, ResourceType::Gold, 12)});
                g.Board(derelict);
                if (testing::Test::HasFatalFailure()) return;
                g.OpenHolds();
                ExpectHoldsSideBySide(g, step, size);
                g.Tap("HideCargo", 1.2);
                g.Tap("ShowGalaxyView", 1.5);
            }
    }
}

TEST(BoardingShots, NamedPairsLookRight) {
    const std::pair<SpaceShipType, SpaceShipType> pairs[] = {{SpaceShipType::Cube, SpaceShipType::Puce},
                                                             {SpaceShipType::Myriad, SpaceShipType::Arche},
                                                             {SpaceShipType::Nomad, SpaceShipType::Switch}};
    for (const glm::ivec2 size : {glm::ivec2{800, 600}, glm::ivec2{1280, 720}, glm::ivec2{2560, 1080}}) {
        BoardingGame g;
        g.driver().Platform().SetWindowSize(size);
        g.game->Wait(0.2);
        g.player().IsSOSYellowViewed = true; // an ark here is a ship like any other, its call heard
        for (const auto& [mine, theirs] : pairs) {
            const std::string name = NameOf(mine) + "-" + NameOf(theirs);
            g.player().SetSpaceShip(SpaceShip::OfType(mine, *Data::Instance));
            g.ship().AddResource(ResourceType::Hydrogen, 14);
            g.ship().AddResource(ResourceType::Iron, 27);
            auto& derelict =
                g.Stage(theirs, {StackLine(0, ResourceType::Gold, 12), StackLine(2, ResourceType::Alien, 1, 3),
                                 TechnologyLine(1, TechnologyType::Drill), BrokenLine(3)});
            g.Board(derelict);
            if (testing::Test::HasFatalFailure()) return;
            Shot(g, name + "-ships", size);
            g.OpenHolds();
            Shot(g, name + "-holds", size);
            g.Tap("HideCargo", 1.2);
            g.Tap("ShowPopupBoard", 0.6);
            Shot(g, name + "-takeover", size);
            g.Tap("HidePopupBoard", 0.6);
            g.Tap("ShowGalaxyView", 1.5);
        }
    }
}

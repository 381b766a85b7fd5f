#include "driver/ScreenReport.h"

#include <cmath>

#include "core/Constant.h"
#include "core/EnumNames.h"
#include "core/GameplayManager.h"
#include "engine/ui/Reach.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMarkup.h"
#include "frontend/Application.h"
#include "galaxy/Star.h"
#include "screens/Screen.h"
#include "screens/popup/Popup.h"
#include "screens/popup/PopupManager.h"
#include "screens/view/View.h"
#include "ship/EmptySlot.h"
#include "ship/SlotItem.h"
#include "ship/SpaceShip.h"
#include "ship/TechnologyItem.h"

namespace {

nlohmann::json Pixels(const engine::Rect& rect) {
    return {std::lround(rect.x), std::lround(rect.y), std::lround(rect.w), std::lround(rect.h)};
}

// The popup or screen that holds a node: the nearest one above it, by the name of the field that holds it.
std::string OwnerOf(const engine::Node& node) {
    for (const auto* n = &node; n; n = n->Parent())
        if (n->Get<Popup>() || n->Get<Screen>()) return n->Name();
    return "";
}

// The run as the player sees it on the heads-up display and the ship screen.
nlohmann::json ReportRun(const Player& player) {
    nlohmann::json run;
    run["Seed"] = player.Seed;
    run["CurrentStar"] = player.CurrentStar() ? player.CurrentStar()->Index : -1;
    run["CountVisitedStars"] = player.CountVisitedStars;
    run["GameOver"] = std::string(NameOf(player.GameOver));
    run["IsPlayingTutorial"] = player.IsPlayingTutorial;
    run["Fuel"] = player.Fuel;
    run["Oxygen"] = player.Oxygen;
    run["Hull"] = player.Hull;
    run["SpaceShipType"] = player.SpaceShip ? std::string(NameOf(player.SpaceShip->Type)) : "";
    auto slots = nlohmann::json::array();
    if (player.SpaceShip)
        for (EmptySlot* slot : player.SpaceShip->GetCargoSlots(true)) {
            const SlotItem* item = slot->Item();
            if (!item) continue;
            nlohmann::json entry{{"Index", slot->Index}};
            if (const auto* resource = item->AsResource()) {
                entry["Resource"] = std::string(NameOf(resource->Type()));
                entry["Tons"] = resource->Tons;
            } else if (const auto* technology = item->AsTechnology()) {
                entry["Technology"] = std::string(NameOf(technology->Type()));
                entry["IsWorking"] = technology->IsWorking;
                // The synergy marks drawn on the slot: a wedge toward each neighbour that gives a bonus, and a ring
                // while a neighbour takes one from it.
                if (!technology->Synergy.empty()) {
                    auto from = nlohmann::json::array();
                    for (const auto& marker : technology->Synergy) from.push_back(marker.NeighbourSlot);
                    entry["SynergyFrom"] = from;
                }
                if (technology->SynergyIconShown) entry["SynergyGiven"] = true;
            } else {
                entry["IsBroken"] = true;
            }
            slots.push_back(entry);
        }
    run["slots"] = slots;
    return run;
}

} // namespace

nlohmann::json ReportScreen(Application& game) {
    auto& world = game.World();
    nlohmann::json answer;
    answer["scene"] = world.SceneName();
    // A screen's node is named after its class.
    const bool inGame = world.SceneName() == Constant::GAME_SCENE && View::Instance;
    // A screen made of sub-screens is reported by the one that is active.
    const engine::Node* current = inGame ? View::Instance->CurrentView.Get() : nullptr;
    if (current && !current->Get<Screen>())
        for (const auto* child : current->Children())
            if (child->ActiveSelf() && child->Get<Screen>()) current = child;
    answer["screen"] = current ? current->Name() : "";

    auto popups = nlohmann::json::array();
    if (PopupManager::Instance)
        for (auto& ref : PopupManager::Instance->Popups)
            // A popup left shown on a screen that has been put away is not seen.
            if (ref && ref->IsVisible && ref->GetNode().ActiveInTree() &&
                !std::count(popups.begin(), popups.end(), ref->GetNode().Name()))
                popups.push_back(ref->GetNode().Name());
    answer["popups"] = popups;

    auto controls = nlohmann::json::array();
    for (auto& control : engine::ui::ReachableControls())
        controls.push_back({{"name", control.node->Name()},
                            {"owner", OwnerOf(*control.node)},
                            {"label", control.label},
                            {"rect", Pixels(control.pixels)}});
    answer["controls"] = controls;

    auto texts = nlohmann::json::array();
    for (auto& text : engine::ui::VisibleTexts())
        texts.push_back({{"name", text.node->Name()},
                         {"text", text.text->Style().markup ? engine::StripMarkup(text.text->Get()) : text.text->Get()},
                         {"rect", Pixels(text.pixels)},
                         {"size", text.size},
                         {"fits", text.fits}});
    answer["texts"] = texts;
    answer["run"] = inGame && GameplayManager::Instance ? ReportRun(GameplayManager::Instance->Player)
                                                        : nlohmann::json(nullptr); // no run outside the game
    return answer;
}

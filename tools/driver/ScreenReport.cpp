#include "driver/ScreenReport.h"

#include <cmath>

#include "core/Constant.h"
#include "engine/ui/Reach.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMarkup.h"
#include "frontend/Application.h"
#include "screens/Screen.h"
#include "screens/popup/Popup.h"
#include "screens/popup/PopupManager.h"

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

} // namespace

nlohmann::json ReportScreen(Application& game) {
    auto& world = game.World();
    nlohmann::json answer;
    answer["scene"] = world.SceneName();
    // Screens of the game scene are reported by the screen registry once the game scene exists.
    answer["screen"] = "";

    auto popups = nlohmann::json::array();
    if (PopupManager::Instance)
        for (auto& ref : PopupManager::Instance->Popups)
            if (ref && ref->IsVisible && !std::count(popups.begin(), popups.end(), ref->GetNode().Name()))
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
                         {"text", engine::StripMarkup(text.text->Get())},
                         {"rect", Pixels(text.pixels)},
                         {"size", text.size},
                         {"fits", text.fits}});
    answer["texts"] = texts;
    answer["run"] = nullptr; // no run outside the game scene
    return answer;
}

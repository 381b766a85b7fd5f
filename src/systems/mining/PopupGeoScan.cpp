#include "systems/mining/PopupGeoScan.h"

#include <array>
#include <cctype>
#include <cmath>
#include <numbers>

#include "core/GameplayManager.h"
#include "core/catalogue/Data.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"
#include "galaxy/PlanetInfo.h"
#include "screens/RenderingReference.h"

using namespace engine;

namespace {
// Told apart by their symbols first; the colours only help, in the poster's goal colours.
const std::array<Color, 5> kHexagonColours{Color::Hex("#5FD3A6"), Color::Hex("#5AA9FF"), Color::Hex("#FFE066"),
                                           Color::Hex("#FF9446"), Color::Hex("#FF6B5E")};
} // namespace

void PopupGeoScan::DrawHexagon(size_t cell, const Resource* resource, ResourceType type) {
    auto* hexagon = cell < ui.ResourceHexagon.size() ? ui.ResourceHexagon[cell].Get() : nullptr;
    auto* symbol = cell < ui.ResourceSymbol.size() ? ui.ResourceSymbol[cell].Get() : nullptr;
    if (!hexagon || !symbol) return;
    hexagon->GetNode().SetActive(resource != nullptr);
    symbol->GetNode().SetActive(resource != nullptr);
    if (!resource) return;
    hexagon->Clear();
    const Color colour = kHexagonColours[static_cast<size_t>(type) % kHexagonColours.size()];
    std::vector<ShapePoint> points;
    for (int k = 0; k < 6; ++k) {
        const float a = std::numbers::pi_v<float> / 3 * static_cast<float>(k);
        points.push_back({{0.5F + 0.5F * std::cos(a), 0.5F + 0.5F * std::sin(a)}, {0, 0}});
    }
    hexagon->AddStroke(points, 3, colour, true);
    std::string letters = resource->abbreviation;
    if (!letters.empty()) letters[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(letters[0])));
    symbol->Set(letters);
    symbol->SetColor(colour);
}

void PopupGeoScan::Show() {
    Popup::Show();
    auto* manager = GameplayManager::Instance.Get();
    auto* info = manager ? manager->Player.SelectedSpatialObjectInfo : nullptr;
    const auto* stock = dynamic_cast<const IHasResources*>(info);
    const auto& look = RenderingReference::Look();
    size_t shown = 0;
    if (stock)
        for (const auto& quantity : stock->ListResourceQuantity()) {
            if (quantity.Tons <= 0 || shown >= ui.ResourceIcon.size()) continue;
            const Resource* resource = nullptr;
            if (Data::Instance)
                for (const auto& record : Data::Instance->Resources)
                    if (record.Type == quantity.ResourceType) resource = &record;
            if (auto* icon = ui.ResourceIcon[shown].Get()) {
                const auto sprite =
                    resource && !resource->IconBuild.Path.empty() ? resource->IconBuild.Reference() : nullptr;
                icon->texture = sprite ? sprite->Texture : nullptr;
                if (sprite) icon->uv = sprite->Uv;
                icon->color.a = sprite ? 1.0F : 0.0F;
                icon->GetNode().SetActive(true);
                DrawHexagon(shown, sprite ? nullptr : resource, quantity.ResourceType);
            }
            if (shown < ui.ResourceValue.size())
                if (auto* value = ui.ResourceValue[shown].Get()) {
                    const bool plenty = quantity.Tons > 10;
                    value->Set(plenty ? "+" : "-");
                    value->SetColor(plenty ? look.Green : look.Red);
                }
            ++shown;
        }
    for (size_t i = shown; i < ui.ResourceIcon.size(); ++i)
        if (auto* icon = ui.ResourceIcon[i].Get()) icon->GetNode().SetActive(false);
    const auto* planet = dynamic_cast<const PlanetInfo*>(info);
    if (auto* anomaly = ui.PanelAnomaly.Get())
        anomaly->SetActive(planet && planet->HasArtifact && !manager->Player.ListUnknownArtifacts.empty());
    if (manager) manager->UnlockAchievement(AchievementType::ScanAPlanet);
}

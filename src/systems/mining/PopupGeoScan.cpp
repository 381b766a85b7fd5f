/*
 * Fills the scan's grid from the selected body's stock each time the popup opens. The cells are
 * made once by Build and reused: Show packs the resources found into them from the first on and
 * hides the rest, so nothing of an earlier scan stays visible.
 */
#include "systems/mining/PopupGeoScan.h"

#include "core/GameplayManager.h"
#include "core/catalogue/Data.h"
#include "core/catalogue/Resource.h"
#include "engine/ui/Text.h"
#include "galaxy/PlanetInfo.h"
#include "screens/RenderingReference.h"
#include "ship/CatalogueIcon.h"

using namespace engine;

void PopupGeoScan::Show() {
    Popup::Show();
    auto* manager = GameplayManager::Instance.Get();
    auto* info = manager ? manager->Player.SelectedSpatialObjectInfo : nullptr;
    const auto* stock = dynamic_cast<const IHasResources*>(info);
    const auto& look = RenderingReference::Look();
    size_t shown = 0;
    if (stock)
        for (const auto& quantity : stock->ListResourceQuantity()) {
            // Empty resources take no cell: 0, 25 and 4 tons fill two cells, the first marked plus
            // and the second minus. Exactly 10 tons is still a minus.
            if (quantity.Tons <= 0 || shown >= ui.ResourceIcon.size()) continue;
            const Resource* resource = nullptr;
            if (Data::Instance)
                for (const auto& record : Data::Instance->Resources)
                    if (record.Type == quantity.ResourceType) resource = &record;
            if (auto* icon = ui.ResourceIcon[shown].Get()) {
                if (Node* cell = icon->GetNode().Parent()) cell->SetActive(true);
                // A resource without a catalogue record keeps its cell and its mark but shows no
                // icon.
                icon->GetNode().SetActive(resource != nullptr);
                if (resource) icon->ShowResource(*resource, resource->IconBuild);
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
        if (auto* icon = ui.ResourceIcon[i].Get())
            if (Node* cell = icon->GetNode().Parent()) cell->SetActive(false);
    const auto* planet = dynamic_cast<const PlanetInfo*>(info);
    // A star or an empty selection gives no planet, which hides the row. A planet found here also
    // means that `manager` is set, since the selection came from it.
    if (auto* anomaly = ui.PanelAnomaly.Get())
        anomaly->SetActive(planet && planet->HasArtifact && !manager->Player.ListUnknownArtifacts.empty());
    if (manager) manager->UnlockAchievement(AchievementType::ScanAPlanet);
}

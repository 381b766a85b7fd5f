#pragma once

#include <vector>

#include "core/Enums.h"
#include "screens/popup/Popup.h"

namespace engine {
class Image;
class Shape;
class Text;
} // namespace engine
struct Resource;

/// What a scan from orbit tells of a body before any mining: one icon for each resource that it holds, marked
/// "+" in green where there is plenty (more than 10 t) and "-" in red where there is little, and the anomaly of
/// an artifact still to be found on the surface.
class PopupGeoScan final : public Popup {
public:
    /// One icon and one mark for each kind of resource a body may hold.
    static constexpr int kIconCount = 13;

    struct UI {
        std::vector<engine::Ref<engine::Image>> ResourceIcon;
        std::vector<engine::Ref<engine::Text>> ResourceValue;
        /// Drawn in place of a resource's picture while it has none: its hexagon and its symbol.
        std::vector<engine::Ref<engine::Shape>> ResourceHexagon;
        std::vector<engine::Ref<engine::Text>> ResourceSymbol;
        engine::Ref<engine::Node> PanelAnomaly;
    } ui;

    /// Published when built: the popup sleeps until it is first shown.
    static inline engine::Ref<PopupGeoScan> Instance;

    /// The popup under the canvas, hidden.
    static PopupGeoScan& Build(engine::Node& canvas);

    /// Shows the scan of the selected body.
    void Show() override;

private:
    /// The hexagon and symbol of `resource` in that cell; none hides them.
    void DrawHexagon(size_t cell, const Resource* resource, ResourceType type);
};

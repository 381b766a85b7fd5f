#pragma once

#include <vector>

#include "screens/popup/Popup.h"

namespace engine {
class Text;
} // namespace engine
class CatalogueIcon;

/// What a scan from orbit tells of a body before any mining: one icon for each resource that it holds, marked
/// "+" in green where there is plenty (more than 10 t) and "-" in red where there is little, and the anomaly of
/// an artifact still to be found on the surface.
class PopupGeoScan final : public Popup {
public:
    /// One icon and one mark for each kind of resource a body may hold.
    static constexpr int kIconCount = 13;

    struct UI {
        /// Each in its own cell, beside its mark.
        std::vector<engine::Ref<CatalogueIcon>> ResourceIcon;
        std::vector<engine::Ref<engine::Text>> ResourceValue;
        engine::Ref<engine::Node> PanelAnomaly;
    } ui;

    /// Published when built: the popup sleeps until it is first shown.
    static inline engine::Ref<PopupGeoScan> Instance;

    /// The popup under the canvas, hidden.
    static PopupGeoScan& Build(engine::Node& canvas);

    /// Shows the scan of the selected body.
    void Show() override;
};

#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "screens/popup/Popup.h"

namespace engine {
class LayoutElement;
class RectTransform;
class ScrollArea;
class Text;
} // namespace engine
class EmptySlot;
class TechnologyBar;

/// The build list: one row for each technology that the player knows, in the order learnt, with what it costs and
/// whether the ship that pays holds it. Opened from an empty slot it offers to build there; opened from the ship
/// screen's Technologies button it is the catalogue of what the player can build, without build buttons.
///
/// Its rows are made once, one per technology of the catalogue, when the game scene is built, and only hidden,
/// shown and filled again afterwards.
class PopupTechnology final : public Popup {
public:
    /// A row's size with build buttons, and without.
    static constexpr float kRowWidthBuild = 985, kRowWidthCatalogue = 785, kRowHeight = 100;

    struct UI {
        engine::Ref<engine::RectTransform> Panel;      // the rows' column
        engine::Ref<engine::RectTransform> PanelRect;  // the popup's panel
        engine::Ref<engine::ScrollArea> Scrollbar;     // the window onto the rows
        engine::Ref<engine::RectTransform> ScrollRect; // the window's box
        std::vector<engine::Ref<::TechnologyBar>> TechnologyBar;
    } ui;

    /// The list for an empty slot, with build buttons.
    void ShowPopupBuildOptions(EmptySlot& parentSlot);
    /// The catalogue, without build buttons.
    void ShowPopupNoBuildOptions();
    void Show() override;

    /// Makes a row for each technology of the catalogue, hidden.
    void CreateTechnologyBar();
    /// Fills the list; with `showBuildButtons` for `parentSlot`.
    void LoadInfo(bool showBuildButtons, EmptySlot* parentSlot);

    static PopupTechnology& Build(engine::Node& canvas);
};

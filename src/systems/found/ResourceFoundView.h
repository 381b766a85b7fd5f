#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Action.h"
#include "engine/scene/Node.h"
#include "screens/Screen.h"

namespace engine {
class Button;
class RectTransform;
class Text;
} // namespace engine
class CargoGrid;
class EmptySlot;
class SpaceShip;
struct SpaceShipData;

/// The find of a probe or drill launch, laid out as up to six cargo stacks of at most 20 t beside the ship's
/// cargo, which shows alone over the screen that mined. Stacks are dragged aboard one by one, or taken all at once;
/// what is left when the screen goes is lost. The same screen hands over an alien passenger after an emissary's
/// talk. The second button mines again; leaving goes back to the body's screen.
///
/// The find's slots belong to a panel of their own, which no ship owns: a quick tap there offers no popup, and a
/// stack that overflows from there goes back to its slot.
class ResourceFoundView final : public Screen {
public:
    static constexpr int kSlotCount = 6;
    static inline engine::Ref<ResourceFoundView> Instance;

    struct UI {
        engine::Ref<engine::RectTransform> Panel;
        engine::Ref<CargoGrid> EmptySlots;
        engine::Ref<engine::Node> PanelButton;
        engine::Ref<engine::Button> ActionButton;
        engine::Ref<engine::Text> TextActionButton;
        engine::Ref<engine::Button> TakeAllActionButton;
    } ui;

    static ResourceFoundView& Build(engine::Node& canvas);
    ResourceFoundView();
    ~ResourceFoundView() override;

    void LoadView() override;
    void UnloadView() override;

    void TakeAllAction();
    void SecondAction();
    void HideResourceFoundView();
    /// The end of the hide: back to the screen of the body mined.
    void ChangeViewExtern();

    /// The find's slots, numbered 0 to 5 row by row.
    [[nodiscard]] std::vector<EmptySlot*> Slots() const;
    [[nodiscard]] SpaceShip* Panel() const { return _panel.get(); }

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    void ShowFind();
    void ShowAlien(int alienId);
    void ClearSlots();
    void Arrange();

    std::unique_ptr<SpaceShipData> _panelData;
    std::unique_ptr<SpaceShip> _panel;
    engine::Action<> _secondAction;
    double _shownSince = 0, _hiddenSince = -1;
    bool _leaving = false;
    float _arrangedWidth = -1;
};

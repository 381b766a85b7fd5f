#pragma once

#include <string>

#include "engine/input/PointerHandler.h"
#include "engine/scene/Action.h"
#include "engine/scene/Node.h"

namespace engine {
class Shape;
} // namespace engine
class CargoGrid;
class EmptySlot;
class StackView;

/// One slot of a grid on screen: its frame, what it holds when that is not a stack (a technology with its icon
/// and working dot, a broken technology in the problem colour with the warning mark, a broken slot), the markers
/// of the synergies that its technology takes from its neighbours, and the light that says a lifted stack may go
/// here. A stack resting in the slot is a child of it and takes the taps meant for it; a tap on the slot itself
/// runs `OnSlotClick`, which the technology screens set.
class SlotView final : public engine::Component, public engine::PointerPressHandler {
public:
    enum class Light { None, Possible, Target };

    EmptySlot* Slot = nullptr;
    engine::Ref<CargoGrid> Grid;
    /// The stack that rests here, or flies here.
    engine::Ref<StackView> Stack;
    /// A tap on a slot holding a technology, a broken marker or nothing; without one of its own, the handling's.
    engine::Action<SlotView&> OnSlotClick;
    /// The tap being answered while `OnSlotClick` runs: which button, and where.
    engine::PointerEvent Click;

    void SetLight(Light light);
    [[nodiscard]] Light GetLight() const { return light_; }
    /// The slot shows itself empty: its plus, or its crate where only cargo goes.
    [[nodiscard]] bool ShowsEmpty() const { return showsEmpty_; }
    /// Draws the slot anew when what it holds, or its light, changed since it was last drawn.
    void Refresh();
    /// The centre of the slot and its side, in canvas units.
    [[nodiscard]] glm::vec2 Center() const;
    [[nodiscard]] float Side() const;
    /// A lifted stack may be put down here: a slot holding neither a technology nor a broken marker.
    [[nodiscard]] bool TakesStacks() const;

    [[nodiscard]] bool Interactable() const override;
    void OnClick(const engine::PointerEvent& event) override;

protected:
    void OnWake() override;

private:
    void Draw();
    void DrawContent();
    [[nodiscard]] std::string Signature() const;

    engine::Ref<engine::Shape> frame_, marks_;
    engine::Ref<engine::Node> content_;
    Light light_ = Light::None;
    std::string drawn_;
    bool showsEmpty_ = false;
};

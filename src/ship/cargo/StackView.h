#pragma once

#include <glm/vec2.hpp>

#include "core/Enums.h"
#include "engine/input/PointerHandler.h"
#include "engine/scene/Node.h"

namespace engine {
class Text;
}
class ResourceItem;
class SlotView;

/// A cargo stack on screen. The stack in the model has already been decided on when this view moves: the view
/// rests in the slot view of its stack's slot, is lifted and follows the pointer, flies (with an ease-out) to
/// where the model put its stack, or pours into a feed slot. Cut short, a flight only ends sooner: the view snaps
/// to its slot, or goes when its stack is gone.
///
/// While its stack exists, the view shows its tons as they are; once the stack is gone (merged, fed, jettisoned)
/// the view keeps what it last showed for as long as it takes to fly off or fade.
class StackView final : public engine::Component,
                        public engine::PointerPressHandler,
                        public engine::PointerDragHandler,
                        public engine::PointerHoverHandler {
public:
    enum class State { Resting, Lifted, Flying, Feeding, Leaving };

    /// Canvas units a second, and the growth of a lifted stack.
    static constexpr float Speed = 800;
    static constexpr float LiftScale = 1.14F;
    static constexpr double LeaveSeconds = 0.25;

    /// The stack shown; none once it is gone from the model.
    ResourceItem* Item = nullptr;
    /// The slot view it rests in or flies to.
    engine::Ref<SlotView> Home;

    [[nodiscard]] State GetState() const { return state_; }
    [[nodiscard]] bool IsBusy() const { return state_ == State::Flying || state_ == State::Feeding; }
    [[nodiscard]] ResourceType Type() const { return type_; }
    [[nodiscard]] int Tons() const { return tons_; }

    /// Binds the view to a stack and shows it resting in `home`.
    void Bind(ResourceItem& item, SlotView& home);
    /// Puts it in the moving layer at its place on screen, larger and with its shadow.
    void Lift();
    /// Flies from where it is to `target` (its home from then on), or to a point and goes when `leave`.
    void FlyTo(SlotView& target);
    void FlyAwayTo(glm::vec2 point);
    /// Flies to a feed slot and stays there while its tons pour into the gauge.
    void FlyToFeed(glm::vec2 point);
    /// Rests in its home at once: a flight, a lift or a feed cut short.
    void Snap();
    /// Fades where it is, and goes.
    void Leave();
    /// The stack is gone from the model: the view forgets it, keeping what it showed.
    void Forget() { Item = nullptr; }
    void ShowDropIcon(bool shown);
    [[nodiscard]] bool IsDropIconShown() const { return dropShown_; }

    /// Pours it into the gauge through its feed slot, when the ship feeds that gauge with it; otherwise it stays.
    void StartMaintenance(SpaceShipResourceType gauge);
    /// Sends the whole stack into the player's ship by flight, by the stacking rules; what does not fit stays.
    bool SendToCargo();

    /// Where it is on screen, in canvas units.
    [[nodiscard]] glm::vec2 Center() const;
    void MoveTo(glm::vec2 center);
    /// Shows the stack's tons and its slot's number again.
    void Refresh();

    [[nodiscard]] bool Interactable() const override;
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& /*event*/) override {}
    void OnPointerEnter(const engine::PointerEvent& event) override;
    void OnPointerExit(const engine::PointerEvent& event) override;

protected:
    void OnWake() override;
    void OnFixedStep() override;
    void OnFrame() override;

private:
    void FitTag();
    void StartFlight(glm::vec2 target);
    void Arrive();
    void RestIn(SlotView& slot);
    void IntoMovingLayer();
    void Draw();
    [[nodiscard]] glm::vec2 FlightTarget() const;

    State state_ = State::Resting;
    State afterFlight_ = State::Resting;
    ResourceType type_ = ResourceType::undef;
    int tons_ = 0;
    int alienId_ = -1;
    bool dropShown_ = false;
    bool hovered_ = false;
    /// The tons it had when it began to pour: it shrinks as they go.
    int feedTons_ = 0;
    double flightStart_ = 0, flightDuration_ = 0, leaveStart_ = 0;
    glm::vec2 from_{0}, point_{0};
    bool toPoint_ = false;
    float side_ = 100;
    engine::Ref<engine::Text> tonsText_;
    engine::Ref<engine::Node> picture_, shadow_, dropIcon_, tag_;
};

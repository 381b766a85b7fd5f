#pragma once

#include "engine/input/PointerHandler.h"
#include "engine/scene/Action.h"
#include "engine/scene/Node.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// The common part of buttons, toggles and sliders: whether it can be used, and the state that its look shows.
/// Hover, press and disabled each have a tint that fades onto the target graphic (by default the graphic on its
/// own node); `onState` lets a widget kit restyle more than a tint. A control inside a canvas group that is not
/// interactable shows as disabled.
class Selectable : public Component, public PointerPressHandler, public PointerHoverHandler {
public:
    enum class State { Normal, Hover, Pressed, Disabled };
    struct Tints {
        Color normal{1, 1, 1, 1};
        Color hover{0.9F, 0.9F, 0.9F, 1};
        Color pressed{0.75F, 0.75F, 0.75F, 1};
        Color disabled{1, 1, 1, 0.4F};
        float fade = 0.1F; // seconds from one tint to the next
    };

    Ref<Graphic> target;
    Tints tints;
    Action<State> onState;

    Selectable& SetInteractable(bool interactable);
    [[nodiscard]] bool IsInteractable() const;
    [[nodiscard]] State GetState() const { return state_; }
    [[nodiscard]] bool Interactable() const override { return IsInteractable(); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    /// Works out the state again and starts the fade when it changed.
    void Refresh();

private:
    [[nodiscard]] Color TintOf(State state) const;

    bool interactable_ = true;
    bool hovered_ = false, pressed_ = false;
    State state_ = State::Normal;
    Color fadeFrom_;
    double fadeStart_ = -1;
};

} // namespace engine

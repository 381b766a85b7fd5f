#pragma once

#include <functional>
#include <optional>

#include "engine/render/DrawList.h"
#include "engine/scene/World.h"
#include "screens/Screen.h"

namespace engine {
class Button;
class Camera;
class ParticleSystem;
class RectTransform;
} // namespace engine
class ViewConfiguration;

/// The jump between two stars: streaks of stars rushing past for a few seconds, or until the player skips, then a
/// white fade, and the map takes the jump back. The blue and green endings leave through it too, and then it ends
/// in the game-over screen. It ends once, whichever of the timer and the skip button comes first, and leaving it
/// cancels the timer, so a jump never ends a later one.
class WarpZone final : public Screen {
public:
    struct UI {
        engine::Ref<engine::Button> SkipButton;
        engine::Ref<engine::ParticleSystem> ParticleSystem;
        engine::Ref<engine::Camera> CameraWarpZone;
        engine::Ref<engine::RectTransform> Backdrop;
        /// The map's screen record, whose transition number 1 is the arrival from here.
        engine::Ref<ViewConfiguration> MapView;
    } ui;

    bool ConsumeResource = false; // the jump started through here pays fuel and oxygen
    float AnimationDuration = 3.2F;
    bool EnableParticles = true;
    bool EnablePostProcess = true;

    /// The map's part: the end of an ordinary jump (start it with `ConsumeResource` and show the map), whether
    /// the run is over (an ending's departure), and the opening of the game-over screen.
    std::function<void(bool consumeResource)> ArriveOnMap;
    std::function<bool()> IsGameOver;
    std::function<void()> ShowGameOver;

    static WarpZone& Build(engine::Node& canvas);

    void LoadView() override;
    void UnloadView() override;
    void FadeOutWhite();
    /// The white fade's end.
    void SkipTravel() { SkipTravel(false); }
    void SkipTravel(bool manualSkip);
    /// The skip button.
    void SkipTravelManually() { SkipTravel(true); }
    [[nodiscard]] bool HasEnded() const { return _isAllreadyEnded; }

private:
    void OnFrame() override;
    void SetArrivalFade(bool fadeToBlack);

    bool _isAllreadyEnded = false;
    engine::Timer fadeOutWhite_;
    double shownAt_ = 0;
    std::optional<engine::TiltShift> tiltShift_; // the jump camera's own, kept while switched off
};

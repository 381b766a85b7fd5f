#pragma once

#include <vector>

#include "core/Result.h"
#include "engine/scene/Action.h"
#include "screens/Screen.h"
#include "story/Adventure.h"
#include "story/ResultFlow.h"

namespace engine {
class Text;
}
class Popup;
class PopupAdventure;

/// The adventure screen, entered when the ship reaches an ordinary star: it draws a random event, shows it with
/// its answers, then the text after the chosen answer, then what the answer did to the run.
///
/// It also holds the result screen, the one road by which every gain and loss reaches the player: gardens,
/// story scenes, the tutorial, mining and landing hand it their results. It applies them, shows one line per effect
/// that took place, and when it closes, play goes on at the star (after a save), on the map after a warp, or with
/// the action that the caller left for its close. Its popups lie on the scene's canvas, so they show over whatever
/// screen is current; the screen publishes itself as `Instance` when built.
class AdventureView final : public Screen {
public:
    struct UI {
        engine::Ref<::PopupAdventure> PopupAdventure;
        engine::Ref<::PopupAdventure> PopupResultText;
        engine::Ref<engine::Text> PopupResultTextText;
        engine::Ref<Popup> PopupResultValues;
        engine::Ref<engine::Node> PopupResultValuePanel;
    } ui;

    static inline engine::Ref<AdventureView> Instance;

    /// The screen under `canvas`, inactive, with its popups, registered with the scene's `View`.
    static AdventureView& Build(engine::Node& canvas);
    AdventureView();

    // The event.
    void LoadView() override;
    /// Draws the event; one that can't be read lets the arrival go on as after an empty result screen.
    void LoadAdventure();
    /// Shows this event: a trip report or an alien entry straight as the text before its results.
    void ShowAdventure(Adventure adventure);
    void ChooseAction(int choiceId);
    /// The "ok" of an event with no answer open: play goes on as after a result screen.
    void CloseAdventure();
    [[nodiscard]] bool CheckCondition(const Choice& choice) const;
    [[nodiscard]] const Adventure& CurrentAdventure() const { return _adventure; }

    // The result screen.
    /// Applies and shows the results; `methodAfterClose` runs when the screen closes.
    void ShowResultValues(std::vector<Result> listResult, engine::Action<> methodAfterClose);
    void ShowResultValues(std::vector<Result> listResult);
    /// The results of the answer chosen, after its text.
    void ShowResultValues();
    /// Closes the result screen once; a second call does nothing.
    void HideResultValues();
    /// Runs at the next close of the result screen, for callers that show their results themselves.
    void SetMethodAfterClose(engine::Action<> methodAfterClose);

private:
    /// After a warp: the map, scrolling to the star that the warp chose.
    void ContinueToWarpedStar();
    /// By default: the star's system screen with its music, and the run saved.
    void ContinueAtStar();
    void ShowEmbryoNotice(std::function<void()> onClose);
    /// The results popup's height for this many lines; past seven the list scrolls.
    void FitResultValues(size_t lines);

    Adventure _adventure;
    int _choiceId = 0;
    ResultFlow flow_;
};

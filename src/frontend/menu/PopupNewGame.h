#pragma once

#include <array>
#include <string>

#include "core/save/Parameters.h"
#include "engine/render/Color.h"
#include "screens/popup/Popup.h"

namespace engine {
class Image;
class Text;
} // namespace engine

/// The choices of a new run, asked before it starts: normal or easy, the tutorial, and whether the ships lost in
/// earlier runs drift into this one. They are the player's settings, edited live; Cancel puts back the settings as
/// they were when the popup opened, OK stores them as the defaults of the next new run and gives the run its
/// tutorial flag.
class PopupNewGame final : public Popup {
public:
    struct UI {
        engine::Ref<engine::Text> DifficultyText;
        engine::Ref<engine::Image> TutoCheck;
        engine::Ref<engine::Image> CemetryCheck;
        /// A third check mark that no choice uses.
        engine::Ref<engine::Image> TwilightCheck;
    } ui;

    /// The colours of a set and of a cleared check mark.
    engine::Color CheckOn;
    engine::Color CheckOff;
    /// The two difficulty labels: normal, then easy.
    std::array<std::string, 2> Difficulty;

    /// The popup under the canvas, hidden. Its OK button applies the choices, then runs `onApplied`.
    static PopupNewGame& Build(engine::Node& canvas, engine::Action<> onApplied);

    void Show() override;
    /// The two arrows: -1 chooses an easy game, +1 a normal one.
    void ChangeDifficulty(int value);
    void ToggleTutorial();
    void ToggleCemetry();
    /// OK: stores the settings and copies the tutorial flag into the run.
    void Apply();
    /// Drops every change made since the popup opened.
    void Cancel();

private:
    void Refresh();

    Parameters _previousParameters;
};

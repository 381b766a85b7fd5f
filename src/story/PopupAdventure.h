#pragma once

#include "screens/popup/Popup.h"
#include "story/Adventure.h"

namespace engine {
class Image;
class RectTransform;
class Text;
} // namespace engine

/// The popup of an event: the day of the voyage, the event's text in a scrolled box whose edges fade while there
/// is more to read, and below it a button per open answer (or "ok" when none is open). The same popup, without
/// answers, shows the text that follows an answer with one button that goes on to the results.
class PopupAdventure final : public Popup {
public:
    struct UI {
        engine::Ref<engine::Text> DayTip;
        engine::Ref<engine::Node> ButtonsPanel;
        engine::Ref<engine::Image> GradientTop, GradientBottom;
        /// The box that scrolls, and the text inside it.
        engine::Ref<engine::RectTransform> Container, Panel;
    } ui;

    float gradientTopThreshold = 20;
    float gradientBottomThreshold = 20;
    bool IsPopupWithChoices = true;

    /// Fills the popup with the event and shows it.
    void Show(const Adventure& adventure);
    [[nodiscard]] const Adventure& Shown() const { return _adventure; }

protected:
    void OnFrame() override {
        FitPanel();
        OnScrollBarValueChanged();
    }

private:
    void Fill();
    void AddAnswerButtons();
    void OnScrollBarValueChanged();
    /// The panel grows with its text and its buttons, up to the height past which the text scrolls.
    void FitPanel();

    Adventure _adventure;
};

#pragma once

#include <string>

#include "engine/scene/Action.h"
#include "engine/scene/Node.h"
#include "engine/ui/TextLayout.h"

namespace engine {
class Image;
} // namespace engine
class ColorCorrectionEffect;
class FadeToBlack;
class Popup;
class ViewConfiguration;
class ResourceReferenceTemplate;

/// The registry of a scene: the screens and the shared pieces they reach one another through, and the current
/// and previous screen. It also shows the generic message popup and clones the screens made for one occasion.
class View final : public engine::Component {
public:
    static inline engine::Ref<View> Instance;

    engine::Ref<engine::Node> CanvasMain; // the heads-up display's canvas group object, shown per record
    engine::Ref<engine::Image> Background;
    engine::Ref<engine::Node> MiniSpaceShipView;
    engine::Ref<ColorCorrectionEffect> CameraGUIFxColorCorrection;
    engine::Ref<ColorCorrectionEffect> CameraOrbitalFxColorCorrection;
    engine::Ref<::FadeToBlack> FadeToBlack;
    engine::Ref<::Popup> Popup;
    engine::Ref<engine::Node> Endings;
    bool IsMainMenu = false;

    engine::Ref<engine::Node> PreviousView, CurrentView;
    engine::Ref<ViewConfiguration> CurrentViewConfiguration, PreviousViewConfiguration;

    /// The interface text `textKey` (the key itself when it has none) in the generic popup, aligned as asked;
    /// `actionOnClose` replaces the earlier close action.
    void ShowPopup(const std::string& textKey, engine::Action<> actionOnClose = {},
                   engine::HAlign textAnchor = engine::HAlign::Center);
    /// The generic popup's close button: hides it, then runs the close action, which stays stored.
    void HidePopup();
    void BackToPreviousView();
    /// Clones a screen made for one occasion under `Endings`, inactive, and enters it at once when asked.
    ViewConfiguration* InstantiateView(const ResourceReferenceTemplate& view, bool changeView);

protected:
    void OnEnable() override { Instance = this; }

private:
    engine::Action<> _popupActionOnClose;
};

#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/Node.h"

namespace engine {
class Animator;
class Text;
} // namespace engine

/// The animated intro: seven captions of "intro" read one by one over a slow scenery, each brought by the "next"
/// button, whose caption animation fades the old line out and raises the new one. The seventh caption hides the
/// button's tooltip and starts the camera's zoom-out; the skip button starts it at once. The zoom-out's end loads
/// the loading scene.
class IntroSceneCanvas final : public engine::Component {
public:
    struct UI {
        engine::Ref<engine::Node> ToolTip;
        engine::Ref<engine::Text> Text;
        engine::Ref<engine::Animator> Animator;        // trigger "Show"
        engine::Ref<engine::Animator> AnimatorZoomOut; // trigger "ZoomOut"
        engine::Ref<engine::Node> Panel;
    } ui;

    static IntroSceneCanvas& Build(engine::Node& canvas);

    static inline engine::Ref<IntroSceneCanvas> Instance;

    std::string IntroMusic = "Music/Intro.ogg";

    void PlayIntroMusic();
    void ReadIntroText();
    void ReadNextMessage();
    void NextMessage();
    void SkipIntroScene();
    void LoadGameChoice();

protected:
    void OnEnable() override;
    void OnFirstFrame() override;

private:
    /// The last caption of the intro, after which it zooms out.
    static constexpr int kLastMessage = 6;

    int _currentMessage = 0;
    nlohmann::json _node;
};

#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/Node.h"

namespace engine {
class Text;
namespace movie {
class MoviePlayer;
}
} // namespace engine

/// The captioned intro film, for the desktop (IntroSceneVideo) and for browser builds (IntroSceneVideoWebGL), one
/// body for both. The film plays with captions laid over it: cues on the film's own clock raise ReadNextMessage,
/// which shows the next caption of "introVideo" from its third element on, and ClearMesssage, which empties it.
/// A click or "Validation" loads the loading scene, and so does the film's end.
class IntroSceneVideoBase : public engine::Component {
public:
    /// A caption event at a time of the film.
    struct Cue {
        double time;
        enum class Event { ReadNextMessage, ClearMesssage } event;
    };

    /// Builds the scene's film, captions and cues with this controller.
    template <class T>
    static T& Build(engine::Node& canvas);

    engine::Ref<engine::Text> _text;
    /// The dark band under the caption, so a line stays readable over a bright picture; shown with a caption.
    engine::Ref<engine::Node> captionBand;
    int _currentMessage = 2;
    nlohmann::json _node;
    std::vector<Cue> cues;

    void ReadIntroText();
    void ReadNextMessage();
    void ClearMesssage();
    void LoadGame();

protected:
    explicit IntroSceneVideoBase(bool browser) : browser_(browser) {}
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override;
    /// The language of the captions.
    [[nodiscard]] virtual std::string CaptionLanguage() const;

private:
    bool browser_;
    engine::Ref<engine::movie::MoviePlayer> film_;
    size_t nextCue_ = 0;
    bool clicked_ = false;
    int inputListener_ = 0;
};

class IntroSceneVideo final : public IntroSceneVideoBase {
public:
    IntroSceneVideo() : IntroSceneVideoBase(false) {}
};

/// The browser's own: it reads the language once, at the start, and keeps English without a run's manager.
class IntroSceneVideoWebGL final : public IntroSceneVideoBase {
public:
    IntroSceneVideoWebGL() : IntroSceneVideoBase(true) {}

    std::string lang = "en";

protected:
    void OnFirstFrame() override;
    [[nodiscard]] std::string CaptionLanguage() const override { return lang; }
};

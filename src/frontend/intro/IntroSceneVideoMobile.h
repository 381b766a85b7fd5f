#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"

/// The intro of a new run: the music fades, the intro film plays full screen until it ends or a touch cuts it
/// short, and a second later the title music comes back as the run loads.
class IntroSceneVideoMobile final : public engine::Component {
public:
    static constexpr const char* kIntroMovie = "Movie/VASTRINE_VEXIL_INGAME_v2d_30ips_480.mp4";

    static IntroSceneVideoMobile& Build(engine::Node& canvas);

    /// Played again when the intro ends.
    std::string TitleMusic = "Music/Title.ogg";

    /// The title music, then the loading scene.
    void LoadGame();
    void PlayMusic();

protected:
    void OnFirstFrame() override;

private:
    engine::Routine PlayMovie();
};

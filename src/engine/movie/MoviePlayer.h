#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/movie/MovieSound.h"
#include "engine/movie/decoder/FilmDecoder.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"

namespace engine {
class Image;
class Texture;
} // namespace engine

namespace engine::movie {

/// A film on the whole screen, over everything else, on black and kept to its shape at any window shape. It
/// decodes a little each frame, a few pieces ahead of the clock, so no frame waits for the decoder. Where there is
/// sound the sound is the clock and the pictures follow it; in silence (no sound track, no sound device, the tests)
/// the game clock runs it. Any key, click or touch ends it early, unless its caller takes the input itself. A film
/// that can't be played is logged with the reason and ends at once.
class MoviePlayer final : public Component {
public:
    /// The movie on screen, or null.
    [[nodiscard]] static MoviePlayer* Playing();

    /// Starts the film at that asset path, over the current scene; it goes with the scene. The player ends at once
    /// when the film can't be played.
    static MoviePlayer& Start(std::string_view asset);

    /// Over: played to its end, cancelled, or never playable.
    [[nodiscard]] bool Finished() const { return *finished_; }
    /// Shared with whoever waits, so that the wait outlives the player.
    [[nodiscard]] std::shared_ptr<const bool> FinishedFlag() const { return finished_; }
    /// The film's time now, in seconds.
    [[nodiscard]] double Clock() const { return clock_; }
    /// The picture shown, none before the first.
    [[nodiscard]] const std::shared_ptr<Texture>& Picture() const;
    [[nodiscard]] const VvFilmInfo& Info() const { return info_; }
    /// Ends the film now.
    void Finish();

    /// Off when the caller decides which input ends the film.
    bool endsOnAnyInput = true;

protected:
    void OnFrame() override;
    void OnDestroy() override;

private:
    struct Frame {
        double time;
        std::vector<uint8_t> rgba;
    };

    bool Open(const std::string& asset);
    void Decode();
    [[nodiscard]] bool AheadEnough() const;
    [[nodiscard]] bool ReadyToPlay() const;
    void AdvanceClock();
    void ShowDuePicture();
    void CloseFilm();

    const VvFilmApi* api_ = nullptr;
    VvFilm* film_ = nullptr;
    VvFilmInfo info_{};
    std::string path_;
    std::unique_ptr<MovieSound> sound_;
    std::deque<Frame> pictures_;
    Ref<Image> screen_;
    std::shared_ptr<bool> finished_ = std::make_shared<bool>(false);
    bool playing_ = false;     // buffered enough and under way
    bool decoderDone_ = false; // the file has given everything
    double clock_ = 0;
    double lastNow_ = 0;
    double end_ = 0; // when the last picture or sound is over
};

/// co_await PlayFullScreen("Movie/Intro.mp4"): plays the film and waits until it ends or is cancelled.
Until PlayFullScreen(std::string_view asset);

} // namespace engine::movie

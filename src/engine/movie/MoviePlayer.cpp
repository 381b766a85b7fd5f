/*
 * Plays a film over the whole scene by decoding a little ahead in each frame and showing pictures
 * as the clock reaches them. Starting builds the nodes and opens the film; each frame then
 * decodes, starts or advances the clock, shows the due picture, and finishes once everything is
 * decoded, shown and heard. Sound leads the clock where there is any, and game time does
 * otherwise. Every way of ending sets a shared flag, which the full-screen wait polls.
 */
#include "engine/movie/MoviePlayer.h"

#include <algorithm>
#include <optional>

#include "engine/Log.h"
#include "engine/files/Assets.h"
#include "engine/input/Buttons.h"
#include "engine/movie/FilmModule.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::movie {

namespace {
// Over every canvas of the game.
constexpr int kDepth = 1000;
// How far ahead of the clock the decoder keeps, and how much it may do in one frame. At 480 lines a picture is
// 1.6 MB, so the pictures ahead stay few; the sound is kept further ahead, since a source that runs dry is heard.
constexpr size_t kMaxPictures = 12;
constexpr double kPictureLead = 0.1;
constexpr double kSoundLead = 0.35;
constexpr int kPiecesPerFrame = 24;
// Game time is a sum of frame lengths: a picture is due when the clock comes within a hair of it.
constexpr double kHair = 1e-9;

Ref<MoviePlayer>& Current() {
    static Ref<MoviePlayer> current;
    return current;
}
} // namespace

MoviePlayer* MoviePlayer::Playing() { return Current().Get(); }

MoviePlayer& MoviePlayer::Start(std::string_view asset) {
    Node& node = World::Current().SceneRoot().AddChild("Movie");
    auto& camera = node.Add<Camera>();
    camera.mode = Camera::Mode::Canvas;
    camera.depth = kDepth;
    // The black takes every press, so nothing beneath the film is reached.
    auto& screen = ui::Child(node, "MovieScreen");
    screen.Stretch();
    screen.Add<Image>(Color{0, 0, 0, 1});
    auto& picture = ui::Child(screen.GetNode(), "Picture");
    picture.Stretch();
    // Transparent until ShowDuePicture has a texture for it, so no white box covers the black
    // before the first picture.
    auto& image = picture.Add<Image>(Color{1, 1, 1, 0});
    image.preserveAspect = true;
    image.raycastTarget = false;

    auto& player = node.Add<MoviePlayer>();
    player.screen_ = image;
    Current() = player;
    // A film that can't be opened counts as finished at once, so whoever waits on the flag goes
    // on.
    if (!player.Open(std::string(asset))) player.Finish();
    return player;
}

bool MoviePlayer::Open(const std::string& asset) {
    path_ = Assets::PathOf(asset).string();
    if (!Assets::Exists(asset)) {
        Log::Error("Cannot play the movie {}: the file is missing", path_);
        return false;
    }
    std::string reason;
    api_ = FilmModule::Load(reason);
    if (!api_) {
        Log::Error("Cannot play the movie {}: the film decoder can't be loaded: {}", path_, reason);
        return false;
    }
    char error[512] = {};
    film_ = api_->open(path_.c_str(), error, sizeof error);
    if (!film_) {
        Log::Error("Cannot play the movie {}: {}", path_, error);
        return false;
    }
    api_->info(film_, &info_);
    if (info_.hasSound) {
        sound_ = std::make_unique<MovieSound>();
        // Without `sound_`, decoded sound is skipped and the clock runs on game time.
        if (!sound_->IsAudible()) sound_.reset();
    }
    return true;
}

const std::shared_ptr<Texture>& MoviePlayer::Picture() const {
    static const std::shared_ptr<Texture> none;
    return screen_ ? screen_->texture : none;
}

void MoviePlayer::OnFrame() {
    if (Finished()) return;
    if (endsOnAnyInput && Buttons::Current().AnyDown()) {
        Finish();
        return;
    }
    Decode();
    // Decode finishes the player on an error, and the film is closed by then.
    if (Finished()) return;
    if (playing_) {
        AdvanceClock();
    } else if (ReadyToPlay()) {
        playing_ = true;
        // The clock counts from here, so the time spent filling the queues does not skip the
        // film's opening.
        lastNow_ = World::Current().Now();
        if (sound_) sound_->Start();
    } else {
        return;
    }
    ShowDuePicture();
    // `end_` includes the last picture's own length: one at 9.96 s lasting 0.04 s keeps the film
    // up until 10 s.
    if (decoderDone_ && pictures_.empty() && clock_ >= end_ - kHair && (!sound_ || sound_->Drained())) Finish();
}

void MoviePlayer::Decode() {
    for (int i = 0; i < kPiecesPerFrame && !decoderDone_ && !AheadEnough(); ++i) {
        VvFilmPiece piece{};
        switch (api_->next(film_, &piece)) {
        case VV_FILM_PICTURE: {
            end_ = std::max(end_, piece.time + info_.frameSeconds);
            // Too late to be seen: not worth converting.
            if (playing_ && piece.time + info_.frameSeconds < clock_) break;
            // Four bytes a pixel; the cast comes first so that the product is computed in size_t.
            Frame frame{piece.time, std::vector<uint8_t>(static_cast<size_t>(info_.width) * info_.height * 4)};
            if (api_->picture(film_, frame.rgba.data()) != 0) {
                Log::Error("The movie {} stops: {}", path_, api_->error(film_));
                Finish();
                return;
            }
            pictures_.push_back(std::move(frame));
            break;
        }
        case VV_FILM_SOUND:
            // Sound may outlast the pictures: 24000 frames at 48000 a second move the end to half
            // a second past the piece's time. The max keeps a rate of 0 from dividing by zero.
            end_ = std::max(end_, piece.time + static_cast<double>(piece.frames) / std::max(info_.sampleRate, 1));
            if (sound_) sound_->Queue(piece.samples, piece.frames, info_.sampleRate, piece.time);
            break;
        case VV_FILM_END:
            decoderDone_ = true;
            break;
        case VV_FILM_ERROR:
            Log::Error("The movie {} stops: {}", path_, api_->error(film_));
            Finish();
            // Must leave the loop: Finish has closed the film, and another pass would hand the
            // decoder a null one.
            return;
        }
    }
}

bool MoviePlayer::AheadEnough() const {
    // The cap wins even when the sound is short, which bounds the memory held in pictures.
    if (pictures_.size() >= kMaxPictures) return true;
    // At clock 2.0 this asks for a picture at 2.1 or later and, with sound, for sound queued up to
    // 2.35.
    const bool picturesAhead = !pictures_.empty() && pictures_.back().time >= clock_ + kPictureLead;
    const bool soundAhead = !sound_ || sound_->QueuedUntil() >= clock_ + kSoundLead;
    return picturesAhead && soundAhead;
}

bool MoviePlayer::ReadyToPlay() const {
    // Nothing more will be decoded in either case, so waiting for the leads could last forever.
    // This lets a very short film start, and one whose sound lags behind its pictures.
    if (decoderDone_ || pictures_.size() >= kMaxPictures) return true;
    return !pictures_.empty() && (!sound_ || sound_->QueuedUntil() >= kSoundLead);
}

void MoviePlayer::AdvanceClock() {
    const double now = World::Current().Now();
    const double passed = now - lastNow_;
    lastNow_ = now;
    // The max keeps the clock from running backwards. With the sound dry and the picture queue
    // full, game time takes over: pictures must leave the queue before decoding can reach more
    // sound.
    if (sound_ && !sound_->Drained())
        clock_ = std::max(clock_, sound_->Position());
    else if (!sound_ || decoderDone_ || pictures_.size() >= kMaxPictures)
        clock_ += passed;
    // Otherwise the sound ran dry with more to come: the pictures wait for it.
}

void MoviePlayer::ShowDuePicture() {
    std::optional<Frame> due;
    // Only the newest due picture becomes a texture. At clock 1.00, with pictures at 0.92, 0.96,
    // 1.00 and 1.04, the first two are dropped, the third is shown and the last one stays queued.
    while (!pictures_.empty() && pictures_.front().time <= clock_ + kHair) {
        due = std::move(pictures_.front());
        pictures_.pop_front();
    }
    if (!due || !screen_) return;
    screen_->texture = Texture::FromPixels(info_.width, info_.height, std::move(due->rgba));
    screen_->color = Color{1, 1, 1, 1};
}

void MoviePlayer::Finish() {
    if (Finished()) return;
    *finished_ = true;
    CloseFilm();
    GetNode().Destroy();
}

// Covers a node destroyed from outside, not through Finish, so that a waiting routine is still
// released.
void MoviePlayer::OnDestroy() {
    *finished_ = true;
    CloseFilm();
}

void MoviePlayer::CloseFilm() {
    if (sound_) sound_->Stop();
    sound_.reset();
    // Closing may happen twice, from Finish and from OnDestroy, so each step allows for work
    // already done. The check also keeps `api_` unused when the decoder never loaded.
    if (film_) api_->close(film_);
    film_ = nullptr;
    pictures_.clear();
}

Until PlayFullScreen(std::string_view asset) {
    // The wait holds the flag, not the player, whose node is destroyed when the film ends.
    auto finished = MoviePlayer::Start(asset).FinishedFlag();
    return Until{[finished] { return *finished; }};
}

} // namespace engine::movie

/*
 * Runs films through the movie player frame by frame and checks pictures, timing, layout,
 * interruption and failures. Each test writes its film to a temporary asset folder, then either
 * starts it directly or lets a component's routine await it. The fixture advances the world in
 * steps of a sixtieth of a second and compares the game time at which the wait ended with the time
 * it began. A negative end time means the wait is still going on, so it is reset before each new
 * wait.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "LogCapture.h"
#include "TempAssets.h"
#include "TestFilms.h"
#include "engine/input/Buttons.h"
#include "engine/movie/FilmModule.h"
#include "engine/movie/MoviePlayer.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"

// The film player on the headless platform: it decodes by the game clock, so a test watches the pictures change
// and the film end without any real time passing.

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60;

/// Waits for a film the way a scene's routine does, and notes when the wait ended.
struct Watcher final : Component {
    double endedAt = -1;
    // Takes the name by value: a coroutine keeps its own copy of such a parameter, so it stays
    // valid after the caller's string is gone and the routine is still suspended.
    Routine Watch(std::string asset) {
        co_await movie::PlayFullScreen(asset);
        endedAt = World::Current().Now();
    }
};

class MovieTest : public ::testing::Test {
protected:
    void SetUp() override {
        world = std::make_unique<World>();
        world->RegisterScene("Scene", [](Node&) {});
        world->LoadSceneNow("Scene");
        watcher = &world->SceneRoot().Add<Watcher>();
        world->FlushPending();
    }
    // The window size belongs to the platform rather than to this fixture, so it is put back here
    // before another test can see a size left by the window shape test.
    void TearDown() override { Platform::Current().SetWindowSize({1280, 720}); }

    // Writes to the same path on each call, so a second film in one test replaces the first.
    std::string Film(const filmtest::FilmSpec& spec = {}) {
        filmtest::WriteFilm(Assets::PathOf("Movie/Test.mp4"), spec);
        return "Movie/Test.mp4";
    }
    /// Starts the watcher's wait and notes the time.
    void Watch(const std::string& asset) {
        // Taken before the routine starts, so a film that fails without waiting ends with endedAt
        // exactly equal to startedAt.
        startedAt = world->Now();
        watcher->endedAt = -1;
        watcher->Watch(asset);
    }
    void Play(double seconds) {
        // Rounds to whole frames, since a quotient that falls just under a whole number would lose
        // a frame if it were cut off. Play(0.5) is 30 steps and Play(0.45) is 27.
        for (int i = 0, n = static_cast<int>(std::lround(seconds / kFrame)); i < n; ++i) world->Step(kFrame);
    }
    /// The colour at the middle of the picture shown.
    static char Shown() {
        auto* player = movie::MoviePlayer::Playing();
        if (!player || !player->Picture()) return '-';
        const auto& picture = *player->Picture();
        // Byte offset of the pixel in the middle row and column, at four bytes a pixel. For a 160
        // by 90 picture that is (45 * 160 + 80) * 4 = 29120.
        const size_t middle = (static_cast<size_t>(picture.Height() / 2) * picture.Width() + picture.Width() / 2) * 4;
        return filmtest::ColourOf(picture.Pixels().data() + middle);
    }

    // Members are destroyed in reverse order, so the assets, the log and the buttons declared
    // ahead of the world outlive it.
    TempAssets assets;
    LogCapture log;
    Buttons buttons;
    std::unique_ptr<World> world;
    // Points into the scene held by world and owns nothing, so it must not be used once that world
    // is gone.
    Watcher* watcher = nullptr;
    double startedAt = 0;
};

TEST_F(MovieTest, PlaysEveryPictureInTurnByTheGameClockAndEndsWithTheFilm) {
    Watch(Film({.seconds = 1.0}));
    std::string colours;
    std::shared_ptr<Texture> last;
    int pictures = 0;
    // Stops at 0.95 seconds, short of the film's one second, so that the checks below still find
    // it playing.
    for (double t = 0; t < 0.95; t += kFrame) {
        Play(kFrame);
        if (auto* player = movie::MoviePlayer::Playing(); player && player->Picture()) {
            // A different texture counts as a new picture, so frames that show the same one again
            // add nothing. Holding the previous texture in last keeps it alive, so a new one can't
            // turn up at the same address and be missed.
            if (player->Picture() != last) ++pictures;
            last = player->Picture();
            // Runs of one colour collapse to a single letter. A picture that is neither red nor
            // blue would add a '?' and fail the comparison with "rb".
            if (colours.empty() || colours.back() != Shown()) colours += Shown();
        }
    }
    EXPECT_EQ(colours, "rb") << "red for the first half, blue for the second";
    // 0.95 seconds at 30 pictures a second is about 28, so 27 leaves a little room at the start
    // and the end.
    EXPECT_GE(pictures, 27) << "a picture for every thirtieth of a second";
    EXPECT_LT(watcher->endedAt, 0) << "still playing";

    Play(0.3);
    EXPECT_NEAR(watcher->endedAt - startedAt, 1.0, 0.1);
    EXPECT_EQ(movie::MoviePlayer::Playing(), nullptr);
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(MovieTest, KeepsTheFilmsShapeOnBlackAtEveryWindowShape) {
    // The film is 16:9, so the first window fits it exactly, 1024x768 and 600x900 leave bars above
    // and below, and 2520x1080 leaves them at the sides.
    for (glm::ivec2 window : {glm::ivec2{1280, 720}, {1024, 768}, {2520, 1080}, {600, 900}}) {
        SCOPED_TRACE(testing::Message() << window.x << "x" << window.y);
        Platform::Current().SetWindowSize(window);
        auto& player = movie::MoviePlayer::Start(Film({.seconds = 0.5, .width = 320, .height = 180}));
        Play(0.1);
        ASSERT_TRUE(player.Picture());
        const glm::vec2 canvas = Camera::CanvasSize();
        bool black = false, shown = false;
        for (auto& layer : Camera::BuildFrame(*world).layers)
            for (auto& command : layer.commands) {
                auto* quad = std::get_if<QuadCommand>(&command);
                if (!quad) continue;
                // Corners 0 and 2 are read as the opposite ends of the quad, the least and the
                // greatest coordinates.
                const glm::vec2 min(quad->corners[0]), max(quad->corners[2]);
                if (!quad->texture && quad->color == Color{0, 0, 0, 1})
                    black = black || (min == glm::vec2{0, 0} && max == canvas);
                if (quad->texture != player.Picture()) continue;
                shown = true;
                const glm::vec2 size = max - min;
                EXPECT_NEAR(size.x / size.y, 16.0 / 9.0, 0.01) << "not stretched";
                // At least one side must reach the canvas edge to within half a unit. With the
                // shape check above, this rules out a film that is merely drawn small.
                EXPECT_TRUE(std::abs(size.x - canvas.x) < 0.5F || std::abs(size.y - canvas.y) < 0.5F)
                    << "as large as the window allows";
                EXPECT_NEAR(min.x, canvas.x - max.x, 0.5F) << "centred across";
                EXPECT_NEAR(min.y, canvas.y - max.y, 0.5F) << "centred down";
            }
        EXPECT_TRUE(black) << "the whole window is black behind the film";
        EXPECT_TRUE(shown);
        // Only 0.1 of the film's 0.5 seconds has been played, so it is ended by hand before the
        // next window shape starts another.
        player.Finish();
        Play(kFrame);
    }
}

TEST_F(MovieTest, AnyKeyClickOrTouchEndsItAtOnce) {
    const std::vector<std::pair<const char*, InputEvent>> presses = {
        {"a key", KeyDown{"Space"}},
        {"a click", PointerDown{0, {10, 10}}},
        {"a right click", PointerDown{1, {10, 10}, true}},
        {"a second finger", PointerDown{10, {10, 10}}},
        {"a gamepad button", PadButtonDown{"a"}},
    };
    // Two seconds long, so a wait that ends near 0.5 can only have been ended by the press.
    const auto asset = Film({.seconds = 2.0});
    for (const auto& [name, press] : presses) {
        SCOPED_TRACE(name);
        Watch(asset);
        Play(0.5);
        ASSERT_LT(watcher->endedAt, 0);
        buttons.Feed(press);
        // Two frames are about 0.033 seconds, which stays inside the 0.05 allowed below.
        Play(2 * kFrame);
        EXPECT_NEAR(watcher->endedAt - startedAt, 0.5, 0.05);
        EXPECT_EQ(movie::MoviePlayer::Playing(), nullptr);
        // Lets go of what was fed, so that the next kind of press starts with nothing held down.
        buttons.ReleaseAll();
        Play(kFrame);
    }
}

TEST_F(MovieTest, AFilmThatCantBePlayedIsLoggedWithTheReasonAndEndsAtOnce) {
    Film(); // a sound one, to cut short
    std::ifstream whole(Assets::PathOf("Movie/Test.mp4"), std::ios::binary);
    const std::string film((std::istreambuf_iterator<char>(whole)), std::istreambuf_iterator<char>());
    struct Case {
        const char* name;
        std::optional<std::string> bytes; // none: no file at all
        // Text the log line must contain. An empty one is found in any string, so for those cases
        // the length check below is what demands a reason.
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"missing", std::nullopt, "missing"},
        {"empty", std::string(), ""},
        {"not a film", std::string(4000, 'x'), ""},
        {"cut short", film.substr(0, film.size() / 3), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.bytes)
            assets.Write("Movie/Bad.mp4", *c.bytes);
        else
            assets.Remove("Movie/Bad.mp4");
        log.errors.clear();
        Watch("Movie/Bad.mp4");
        // An exact comparison works because no frame has been stepped since Watch noted the time.
        EXPECT_EQ(watcher->endedAt, startedAt) << "the wait is over at once";
        ASSERT_EQ(log.errors.size(), 1U);
        EXPECT_NE(log.errors[0].find(Assets::PathOf("Movie/Bad.mp4").string()), std::string::npos) << log.errors[0];
        EXPECT_NE(log.errors[0].find(c.reason), std::string::npos) << log.errors[0];
        // The marker ".mp4: " is six characters long, so a size above its position plus 7 means at
        // least two characters of reason come after it.
        EXPECT_GT(log.errors[0].size(), log.errors[0].find(".mp4: ") + 7) << "a reason follows: " << log.errors[0];
        EXPECT_EQ(movie::MoviePlayer::Playing(), nullptr);
    }
}

TEST_F(MovieTest, WithoutItsDecoderTheFilmIsLoggedAndEndsAtOnce) {
    // The module path is static and is changed below, so the real one is kept to be put back
    // before the last part of the test.
    const auto real = movie::FilmModule::Path();
    const auto asset = Film({.seconds = 0.5});
    assets.Write("NotADecoder.so", "no library at all");
    // One path has no file behind it and the other has a file that is no library, so both ways of
    // failing to load are tried.
    for (const auto& module : {Assets::PathOf("Missing.so"), Assets::PathOf("NotADecoder.so")}) {
        SCOPED_TRACE(module.string());
        movie::FilmModule::SetPath(module);
        log.errors.clear();
        Watch(asset);
        EXPECT_EQ(watcher->endedAt, startedAt) << "the wait is over at once";
        ASSERT_EQ(log.errors.size(), 1U);
        EXPECT_NE(log.errors[0].find("film decoder"), std::string::npos) << log.errors[0];
        EXPECT_NE(log.errors[0].find(module.filename().string()), std::string::npos) << log.errors[0];
    }
    movie::FilmModule::SetPath(real);
    Watch(asset);
    Play(0.7);
    EXPECT_NEAR(watcher->endedAt - startedAt, 0.5, 0.1) << "found again where it belongs, it plays";
}

TEST_F(MovieTest, AFilmWithoutSoundRunsByTheGameClock) {
    Watch(Film({.seconds = 0.6, .sound = false}));
    // 0.45 seconds is past the middle of the 0.6 second film, hence blue. The further 0.3 seconds
    // reach 0.75, beyond its end.
    Play(0.45);
    EXPECT_EQ(Shown(), 'b');
    Play(0.3);
    EXPECT_NEAR(watcher->endedAt - startedAt, 0.6, 0.1);
}

} // namespace

#include <gtest/gtest.h>

#include "AssetOverlay.h"
#include "engine/files/Assets.h"
#include "frontend/intro/IntroSceneVideoMobile.h"

// Every new run opens with the intro film. Where the game's own film has not been built, the tests play a short
// one of their own in its place, so that the road through the intro is the same road either way.

namespace {

class IntroFilmEnvironment final : public ::testing::Environment {
public:
    void SetUp() override {
        if (engine::Assets::Exists(IntroSceneVideoMobile::kIntroMovie)) return;
        overlay_ = std::make_unique<AssetOverlay>(std::map<std::string, std::optional<std::string>>{
            {IntroSceneVideoMobile::kIntroMovie, AssetOverlay::FilmBytes({.seconds = 2})}});
    }
    void TearDown() override { overlay_.reset(); }
    // A death test's child leaves without TearDown, and by the time its environments go, the asset folder's own
    // statics may be gone: the overlay is left to the end of the process there.
    ~IntroFilmEnvironment() override { static_cast<void>(overlay_.release()); }

private:
    std::unique_ptr<AssetOverlay> overlay_;
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new IntroFilmEnvironment);

} // namespace

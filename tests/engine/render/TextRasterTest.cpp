/*
 * Checks that TextRaster turns a line into a texture of white pixels with the glyphs' coverage in
 * alpha, hands the same texture back for the same request, and drops it after enough frames
 * without use. The tests work on a copy of the installed Inter face under a temporary asset root,
 * and are skipped where it is missing.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include "engine/files/Assets.h"
#include "engine/render/TextRaster.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

struct Lines : ::testing::Test {
    std::filesystem::path previousRoot = Assets::Root();
    // ctest runs tests side by side: each process keeps its fonts in a folder of its own.
    std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("vv-text-raster-" + std::to_string(::getpid()));

    void SetUp() override {
        const std::filesystem::path face = "/usr/share/fonts/opentype/inter/Inter-Regular.otf";
        if (!std::filesystem::exists(face)) GTEST_SKIP() << "the Inter face is not installed";
        std::filesystem::create_directories(root / "Font");
        std::filesystem::copy_file(face, root / "Font/Inter-Regular.otf",
                                   std::filesystem::copy_options::overwrite_existing);
        Assets::SetRoot(root);
    }
    void TearDown() override {
        Assets::SetRoot(previousRoot);
        std::filesystem::remove_all(root);
    }
};

} // namespace

TEST_F(Lines, ALineIsWhiteCoverageAtItsPixelSize) {
    TextRaster text;
    auto small = text.Get("Font/Inter-Regular.otf", 20, "Orbit");
    auto large = text.Get("Font/Inter-Regular.otf", 40, "Orbit");
    ASSERT_TRUE(small && large);
    EXPECT_NEAR(large->Width(), small->Width() * 2, 4);
    EXPECT_GE(small->Height(), 20);
    bool inked = false;
    // Four bytes a pixel, with alpha at i + 3. It must reach 255 somewhere, since a blank line
    // would pass the colour checks too.
    for (size_t i = 0; i < small->Pixels().size(); i += 4) {
        EXPECT_EQ(small->Pixels()[i], 255);
        EXPECT_EQ(small->Pixels()[i + 2], 255);
        inked = inked || small->Pixels()[i + 3] == 255;
    }
    EXPECT_TRUE(inked);
    EXPECT_EQ(text.Get("Font/Inter-Regular.otf", 20, "Orbit"), small);
    EXPECT_NE(text.Get("Font/Inter-Regular.otf", 20, "Orbit!"), small);
}

TEST_F(Lines, WhatIsNotDrawnForAWhileIsLetGo) {
    TextRaster text;
    // Weak pointers do not keep the textures alive, so they show whether the raster still holds
    // them.
    std::weak_ptr<Texture> kept = text.Get("Font/Inter-Regular.otf", 22, "kept");
    std::weak_ptr<Texture> dropped = text.Get("Font/Inter-Regular.otf", 22, "dropped");
    // Runs kKeepFrames + 2 times: one line is asked for in each frame, the other not since before
    // the first.
    for (uint64_t frame = 0; frame <= TextRaster::kKeepFrames + 1; ++frame) {
        (void)text.Get("Font/Inter-Regular.otf", 22, "kept");
        text.EndFrame();
    }
    EXPECT_FALSE(kept.expired());
    EXPECT_TRUE(dropped.expired());
    // A line let go comes back, made anew, when it is asked for again.
    EXPECT_NE(text.Get("Font/Inter-Regular.otf", 22, "dropped"), nullptr);
}

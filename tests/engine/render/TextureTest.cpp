/*
 * Checks loading pictures from disk and building them from raw bytes, both the textures returned
 * and the errors logged on failure. Each test gets a temporary folder as its asset root, while a
 * log listener copies error lines into a vector. A test that needs a file writes it there, loads
 * it by a path relative to that root, then looks at the pointer and the vector.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/files/Assets.h"
#include "engine/render/Snapshot.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

// An asset folder of its own, and the errors logged while the test runs.
struct Pictures : ::testing::Test {
    // Read before the constructor body replaces the root, so that the destructor can put it back.
    std::filesystem::path previousRoot = Assets::Root();
    std::filesystem::path root =
        std::filesystem::temp_directory_path() /
        ("vv-texture-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::vector<std::string> errors;
    int listener = 0;

    Pictures() {
        std::filesystem::create_directories(root / "Texture");
        Assets::SetRoot(root);
        // The lambda holds this, so the destructor has to remove the listener before errors goes
        // away.
        listener = Log::AddListener([this](Log::Level level, std::string_view line) {
            if (level == Log::Level::Error) errors.emplace_back(line);
        });
    }
    ~Pictures() override {
        Log::RemoveListener(listener);
        Assets::SetRoot(previousRoot);
        std::filesystem::remove_all(root);
    }
};

} // namespace

TEST_F(Pictures, AMissingFileGivesNoneAndNamesItsPath) {
    EXPECT_EQ(Texture::Load("Texture/Nowhere.png"), nullptr);
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_NE(errors[0].find((root / "Texture/Nowhere.png").string()), std::string::npos) << errors[0];
}

TEST_F(Pictures, ABrokenFileGivesNoneAndSaysWhatIsWrong) {
    // The unnamed stream closes at the end of this statement, so the bytes are written out before
    // the load.
    std::ofstream(root / "Texture/Broken.png") << "this is no picture";
    EXPECT_EQ(Texture::Load("Texture/Broken.png"), nullptr);
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_NE(errors[0].find("Broken.png"), std::string::npos);
    EXPECT_GT(errors[0].size(), (root / "Texture/Broken.png").string().size() + 10) << "says nothing of the fault";
}

TEST_F(Pictures, APictureLoadsAsRgbaTopRowFirstAndIsShared) {
    // Two by two: red, green on top; blue, half-transparent white below.
    const std::vector<uint8_t> pixels{255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128};
    ASSERT_TRUE(SavePng(root / "Texture/Four.png", {2, 2}, pixels));
    auto texture = Texture::Load("Texture/Four.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 2);
    EXPECT_EQ(texture->Height(), 2);
    EXPECT_EQ(texture->Pixels(), pixels);
    EXPECT_EQ(texture->Path(), "Texture/Four.png");
    EXPECT_EQ(Texture::Load("Texture/Four.png"), texture);
    EXPECT_TRUE(errors.empty());
}

TEST_F(Pictures, PixelsOfTheWrongSizeAreRefused) {
    // Two by two at four bytes a pixel needs 16 bytes, so 15 is one short. In the next call zero
    // bytes do match 0 x 4, so it is the empty width that has to be refused.
    EXPECT_EQ(Texture::FromPixels(2, 2, std::vector<uint8_t>(15)), nullptr);
    EXPECT_EQ(Texture::FromPixels(0, 4, {}), nullptr);
    EXPECT_EQ(errors.size(), 2U);
    auto texture = Texture::FromPixels(1, 2, std::vector<uint8_t>(8, 7), true);
    ASSERT_NE(texture, nullptr);
    EXPECT_TRUE(texture->Repeats());
    EXPECT_EQ(texture->gpuHandle, 0U);
}

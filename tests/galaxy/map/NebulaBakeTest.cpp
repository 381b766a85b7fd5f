#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "galaxy/map/NebulaBake.h"

namespace {

// A picture of `width` x `height` pixels, opaque white where `opaque` says so and clear elsewhere.
std::shared_ptr<engine::Texture> Picture(int width, int height, const std::function<bool(int, int)>& opaque) {
    std::vector<uint8_t> rgba;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint8_t a = opaque(x, y) ? 255 : 0;
            rgba.insert(rgba.end(), {255, 255, 255, a});
        }
    return engine::Texture::FromPixels(width, height, std::move(rgba));
}

struct Baked {
    BakedNebulaLayer layer;
    // The baked pixel over a point of the layer, y up.
    [[nodiscard]] std::array<int, 4> At(glm::vec2 point) const {
        const auto& t = *layer.Texture;
        const glm::vec2 topLeft{layer.Centre.x - layer.Size.x / 2, layer.Centre.y + layer.Size.y / 2};
        const int column = static_cast<int>((point.x - topLeft.x) / layer.Size.x * static_cast<float>(t.Width()));
        const int row = static_cast<int>((topLeft.y - point.y) / layer.Size.y * static_cast<float>(t.Height()));
        const size_t at = (static_cast<size_t>(row) * static_cast<size_t>(t.Width()) + static_cast<size_t>(column)) * 4;
        return {t.Pixels()[at], t.Pixels()[at + 1], t.Pixels()[at + 2], t.Pixels()[at + 3]};
    }
};

} // namespace

TEST(NebulaBake, ALayerCoversItsCloudsTurnedAnyWayAndIsClearAroundThem) {
    const auto white = Picture(8, 8, [](int, int) { return true; });
    const Baked baked{BakeNebulaLayer({{white, engine::Color{1, 0, 0, 0.5F}, {100, -50}, 100, 0}}, 64)};
    ASSERT_NE(baked.layer.Texture, nullptr);
    EXPECT_EQ(baked.layer.Texture->Width(), 64);
    EXPECT_NEAR(baked.layer.Centre.x, 100, 0.5F);
    EXPECT_NEAR(baked.layer.Centre.y, -50, 0.5F);
    EXPECT_GE(baked.layer.Size.x, 141); // room for the square at any turn
    const auto inside = baked.At({100, -50});
    EXPECT_EQ(inside[0], 255);
    EXPECT_EQ(inside[1], 0);
    EXPECT_NEAR(inside[3], 128, 1);
    EXPECT_EQ(baked.At({100 + 65, -50 + 65})[3], 0); // beyond the unturned square's corner

    EXPECT_EQ(BakeNebulaLayer({}).Texture, nullptr);
    EXPECT_EQ(BakeNebulaLayer({{nullptr, engine::Color{}, {0, 0}, 100, 0}}).Texture, nullptr);
}

TEST(NebulaBake, APictureTurnsAnticlockwiseAndLaterOnesLieOverEarlierOnes) {
    // Opaque on its left half only: a quarter turn anticlockwise puts that half at the bottom.
    const auto half = Picture(8, 8, [](int x, int) { return x < 4; });
    const Baked turned{BakeNebulaLayer({{half, engine::Color{1, 1, 1, 1}, {0, 0}, 100, 90}}, 128)};
    EXPECT_EQ(turned.At({0, -30})[3], 255);
    EXPECT_EQ(turned.At({0, 30})[3], 0);
    EXPECT_EQ(turned.At({-30, 0})[3], turned.At({30, 0})[3]); // the dividing line now runs across

    const auto white = Picture(4, 4, [](int, int) { return true; });
    const Baked both{BakeNebulaLayer(
        {{white, engine::Color{0, 0, 1, 1}, {0, 0}, 100, 0}, {white, engine::Color{1, 0, 0, 0.25F}, {0, 0}, 40, 0}},
        128)};
    const auto overlap = both.At({0, 0});
    EXPECT_NEAR(overlap[0], 64, 2); // a quarter of red over opaque blue
    EXPECT_NEAR(overlap[2], 191, 2);
    EXPECT_EQ(overlap[3], 255);
    const auto blueOnly = both.At({40, 0});
    EXPECT_EQ(blueOnly[0], 0);
    EXPECT_EQ(blueOnly[2], 255);
}

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/LayerBatch.h"
#include "engine/render/TextRaster.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

// A canvas of 200x100 units drawn at 400x200 pixels: two pixels per unit.
struct Batching : ::testing::Test {
    DrawLayer layer;
    LayerBatch batch;
    TextRaster text;
    std::shared_ptr<Texture> picture = Texture::FromPixels(1, 1, {255, 0, 0, 255});
    std::shared_ptr<Texture> other = Texture::FromPixels(1, 1, {0, 255, 0, 255});

    Batching() { layer.viewProjection = glm::ortho(0.0F, 200.0F, 100.0F, 0.0F, -1000.0F, 1000.0F); }

    void Quad(std::shared_ptr<Texture> texture, Blend blend = Blend::Alpha, float x = 10) {
        QuadCommand quad;
        quad.corners = {glm::vec3(x, 10, 0), glm::vec3(x + 20, 10, 0), glm::vec3(x + 20, 30, 0), glm::vec3(x, 30, 0)};
        quad.texture = std::move(texture);
        quad.blend = blend;
        layer.commands.emplace_back(quad);
    }
    void Polygon() {
        layer.commands.emplace_back(PolygonCommand{{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, Color{}, Blend::Alpha});
    }
    void Build() { batch.Build(layer, {400, 200}, text); }
};

} // namespace

TEST_F(Batching, RunsOfTheSamePictureAndBlendAreOneDrawCall) {
    for (int i = 0; i < 50; ++i) Quad(picture, Blend::Alpha, static_cast<float>(i));
    Build();
    ASSERT_EQ(batch.steps.size(), 1U);
    EXPECT_EQ(batch.steps[0].indexCount, 50U * 6);
    EXPECT_EQ(batch.vertices.size(), 50U * 4);
}

TEST_F(Batching, PlainQuadsAndPolygonsShareACall) {
    Quad(nullptr);
    Polygon();
    Quad(nullptr);
    Build();
    EXPECT_EQ(batch.steps.size(), 1U);
}

TEST_F(Batching, APictureBlendClipOrPlanetChangeStartsANewCallInOrder) {
    Quad(picture);
    Quad(other);                  // 2: another picture
    Quad(other, Blend::Additive); // 3: another blend
    Quad(other, Blend::Additive);
    layer.commands.emplace_back(ClipCommand{ClipAction::Push, Rect{0, 0, 50, 50}});
    Quad(other, Blend::Additive); // 4: clipped
    layer.commands.emplace_back(ClipCommand{ClipAction::Pop, {}});
    layer.commands.emplace_back(PlanetCommand{}); // 5
    Quad(other, Blend::Additive);                 // 6: after the planet, never merged across it
    Build();
    ASSERT_EQ(batch.steps.size(), 6U);
    EXPECT_EQ(batch.steps[0].texture, picture);
    EXPECT_EQ(batch.steps[1].texture, other);
    EXPECT_EQ(batch.steps[2].blend, Blend::Additive);
    EXPECT_EQ(batch.steps[2].indexCount, 12U);
    EXPECT_NE(batch.steps[3].scissor, batch.steps[2].scissor);
    EXPECT_NE(batch.steps[4].planet, nullptr);
    EXPECT_EQ(batch.steps[5].scissor, batch.steps[2].scissor);
    // Each call draws its own triangles, in the order given.
    for (size_t i = 1; i < batch.steps.size(); ++i)
        EXPECT_EQ(batch.steps[i].firstIndex, batch.steps[i - 1].firstIndex + batch.steps[i - 1].indexCount);
}

TEST_F(Batching, ClipsNestAsIntersectionsInTargetPixels) {
    // Pixel rectangles count from the bottom left, as the scissor does.
    layer.commands.emplace_back(ClipCommand{ClipAction::Push, Rect{10, 10, 100, 50}});
    Quad(nullptr);
    layer.commands.emplace_back(ClipCommand{ClipAction::Push, Rect{60, 0, 100, 40}});
    Quad(picture);
    layer.commands.emplace_back(ClipCommand{ClipAction::Pop, {}});
    Quad(nullptr);
    layer.commands.emplace_back(ClipCommand{ClipAction::Pop, {}});
    layer.commands.emplace_back(ClipCommand{ClipAction::Pop, {}}); // one too many: harmless
    Quad(picture);
    layer.commands.emplace_back(ClipCommand{ClipAction::Push, Rect{300, 300, 10, 10}}); // off the canvas
    Quad(nullptr);
    Build();
    ASSERT_EQ(batch.steps.size(), 5U);
    EXPECT_EQ(batch.steps[0].scissor, (PixelRect{20, 80, 200, 100}));
    EXPECT_EQ(batch.steps[1].scissor, (PixelRect{120, 120, 100, 60}));
    EXPECT_EQ(batch.steps[2].scissor, (PixelRect{20, 80, 200, 100}));
    EXPECT_EQ(batch.steps[3].scissor, (PixelRect{0, 0, 400, 200}));
    EXPECT_EQ(batch.steps[4].scissor.w * batch.steps[4].scissor.h, 0);
}

TEST_F(Batching, APolygonIsAFanWithASoftRing) {
    Polygon();
    Build();
    // Four corners, each inside and outside the ring: two triangles for the face, two per edge for the ring.
    EXPECT_EQ(batch.vertices.size(), 8U);
    EXPECT_EQ(batch.indices.size(), (2U + 4 * 2) * 3);
    // The ring is a pixel wide, half a pixel (a quarter unit here) each side of the edge; outside it is clear.
    EXPECT_NEAR(batch.vertices[0].position.x, 0.25F, 1e-4F);
    EXPECT_NEAR(batch.vertices[0].position.y, 0.25F, 1e-4F);
    EXPECT_NEAR(batch.vertices[1].position.x, -0.25F, 1e-4F);
    EXPECT_EQ(batch.vertices[0].color[3], 255);
    EXPECT_EQ(batch.vertices[1].color[3], 0);
}

TEST_F(Batching, TextOfAMissingFaceIsSkipped) {
    TextCommand line;
    line.text = "nothing";
    line.font = "Font/NoSuchFace.ttf";
    layer.commands.emplace_back(line);
    Quad(nullptr);
    Build();
    ASSERT_EQ(batch.steps.size(), 1U);
    EXPECT_EQ(batch.steps[0].indexCount, 6U);
}

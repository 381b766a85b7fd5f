#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "galaxy/map/MapFixture.h"
#include "galaxy/map/NebulaLayers.h"
#include "galaxy/map/StarNode.h"

using namespace map_fixture;

namespace {

glm::vec2 OnScreen(glm::vec3 world) { return View::Instance->CameraStars->WorldToPixel(world); }

engine::Sprite& SpriteOf(const Star& star) {
    return *Map().ui.GalaxyStars->FindChild(ControlOf(star))->Get<engine::Sprite>();
}

} // namespace

TEST(MapLook, TheNebulasLieInTwoLayersUnderTheStarsAndSlideSlowerThanThemAsTheCameraPans) {
    auto game = TestGame::OnMap(7);
    auto& layers = *Map().ui.Nebulas;
    // Drawn first of the map's world, so under everything else there.
    EXPECT_EQ(layers.GetNode().Parent()->Children().front(), &layers.GetNode());
    std::array<glm::vec3, 2> points;
    for (size_t n = 0; n < 2; ++n) {
        const auto pieces = layers.PiecesOf(n);
        ASSERT_FALSE(pieces.empty());
        ASSERT_NE(layers.Pictures[n], nullptr);
        // Only the pieces with a cloud in them are drawn, every one of the layer's picture.
        EXPECT_LT(pieces.size(), NebulaLayers::kPieces * NebulaLayers::kPieces * 3 / 4);
        for (const engine::Sprite* piece : pieces) EXPECT_EQ(piece->texture, layers.Pictures[n]);
        // Faint: nowhere more than half covering, so that stars and text read over them.
        uint8_t densest = 0;
        for (size_t i = 3; i < layers.Pictures[n]->Pixels().size(); i += 4)
            densest = std::max(densest, layers.Pictures[n]->Pixels()[i]);
        EXPECT_GT(densest, 20);
        EXPECT_LE(static_cast<float>(densest) / 255 * pieces.front()->color.a, 0.5F);
        points[n] = pieces.front()->GetNode().WorldPosition();
    }
    EXPECT_LT(points[0].z, points[1].z); // layer 1 the deeper
    EXPECT_LT(points[1].z, 0);

    // A pan carries a star across the screen further than the near layer, and that further than the deep one.
    const glm::vec3 star = Map().PositionOf(*RunPlayer().CurrentStar());
    const auto before = std::array{OnScreen(star), OnScreen(points[1]), OnScreen(points[0])};
    Map().MoveCamera(glm::vec2(CameraPlace()) + glm::vec2{120, 0}, false);
    const auto after = std::array{OnScreen(star), OnScreen(points[1]), OnScreen(points[0])};
    const float starMoved = glm::distance(before[0], after[0]), nearMoved = glm::distance(before[1], after[1]),
                deepMoved = glm::distance(before[2], after[2]);
    EXPECT_GT(starMoved, nearMoved * 1.2F);
    EXPECT_GT(nearMoved, deepMoved * 1.2F);
    EXPECT_GT(deepMoved, 1);

    // And they drift of themselves, slowly.
    const auto pieces = layers.PiecesOf(0);
    const engine::Rect uv = pieces.front()->uv;
    game->Wait(1);
    const engine::Rect later = pieces.front()->uv;
    EXPECT_NE(later.x, uv.x);
    EXPECT_LT(std::abs(later.x - uv.x), 0.02F);
}

TEST(MapLook, TheSameSeedLaysTheSameNebulas) {
    std::vector<uint8_t> first;
    {
        auto game = TestGame::OnMap(11);
        first = Map().ui.Nebulas->Pictures[1]->Pixels();
    }
    auto again = TestGame::OnMap(11);
    EXPECT_EQ(Map().ui.Nebulas->Pictures[1]->Pixels(), first);
}

TEST(MapLook, ABlackHoleTurnsSlowlyInItsColourAndIsInvertedInBlackHoleMode) {
    auto game = TestGame::OnMap(7);
    Star* hole = nullptr;
    for (Star* star : Map().Stars())
        if (star->Type == SolarSystemType::BlackHole) hole = star;
    ASSERT_NE(hole, nullptr);
    const engine::Sprite& sprite = SpriteOf(*hole);
    EXPECT_FALSE(sprite.billboard); // it lies in the star plane, where its turn shows
    EXPECT_EQ(sprite.color, StarNode::kBlackHoleColor);
    EXPECT_EQ(sprite.blend, engine::Blend::Alpha); // dark at its heart: not added light
    EXPECT_FLOAT_EQ(sprite.GetNode().scale.x, StarNode::kBlackHoleScale);
    const glm::quat turn = sprite.GetNode().rotation;
    game->Wait(1);
    const float degrees = glm::degrees(glm::angle(sprite.GetNode().rotation * glm::inverse(turn)));
    EXPECT_NEAR(degrees, StarNode::kBlackHoleSpin, 1);

    // Another star drawn as it is: facing the camera, added light, untouched by the turn.
    Star* other = RunPlayer().CurrentStar();
    EXPECT_TRUE(SpriteOf(*other).billboard);
    EXPECT_EQ(SpriteOf(*other).blend, engine::Blend::Additive);

    GameplayManager::Instance->IsInBlackHoleMode = true;
    Map().LoadView();
    game->Wait(0.5);
    EXPECT_EQ(sprite.blend, engine::Blend::Invert);
    Map().ShowStarSprite(*hole); // a death seed's redraw in the mode keeps the inversion
    EXPECT_EQ(sprite.blend, engine::Blend::Invert);
    GameplayManager::Instance->IsInBlackHoleMode = false;
    Map().LoadView();
    game->Wait(0.5);
    EXPECT_EQ(sprite.blend, engine::Blend::Alpha);
}

/*
 * Checks what the star-system screen and its popup show for each kind of body, and which screen an
 * orbit leads to. The tests set flags on the star, its bodies or the run, then open the screen, or
 * reopen it when a flag changes later, so that it loads with the new state. Interface texts read
 * as their key in angle brackets, which tells the chosen text apart. Bodies are numbered from the
 * star at 0, and the same index finds a body's info and its object on screen.
 */
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "core/ResourceReferenceSprite.h"
#include "core/ResourceReferenceTemplate.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/RenderingReference.h"
#include "screens/StoryTemplates.h"
#include "screens/view/View.h"
#include "screens/view/ViewConfiguration.h"
#include "story/AlienRaceIndicator.h"
#include "systems/PopupSpatialObject.h"
#include "systems/SpatialObject.h"
#include "systems/SystemFixture.h"

using enum SpatialObjectType;

TEST(SystemPopup, AnOccupiedPlanetLooksLikeAnyUntilTheEnemyIsKnown) {
    SystemFixture f;
    auto& star = f.MakeStar(SolarSystemType::YellowDwarf, {TerrestrialPlanet});
    // The cast holds because MakeStar creates a PlanetInfo for a terrestrial planet; index 0 is
    // the star.
    static_cast<PlanetInfo&>(*star.ListSpatialObjectInfos[1]).IsOccupiedByEnemy = true;
    f.Open();
    f.Tap("Body 1");
    auto& popup = *f.view->ui.PopupSpatialObject;
    EXPECT_EQ(f.Text("SpaceObjectDescription"), "<descRocky>");
    EXPECT_TRUE(f.CanTap("OrbitToSpatialObject"));
    EXPECT_EQ(popup.ui.SpaceObjectName->Style().color, RenderingReference::Look().Green);
    auto* planet = dynamic_cast<SOPlanet*>(f.view->ListSpatialObjects[1].Get());
    ASSERT_NE(planet, nullptr);
    // ActiveSelf asks about the icon alone, so a hidden parent can't make this pass. The later
    // check uses ActiveInTree, which needs the parents shown as well.
    EXPECT_FALSE(planet->uiPlanet.EnemyIcon->ActiveSelf());

    // This flag is what makes the enemy known; the planet itself stays as it was.
    f.player().IsFirstContactBlueViewed = true;
    f.Reopen();
    f.Tap("Body 1");
    EXPECT_EQ(f.Text("SpaceObjectDescription"), "<isEnemy>");
    EXPECT_EQ(popup.ui.SpaceObjectName->Style().color, RenderingReference::Look().Red);
    EXPECT_FALSE(f.CanTap("OrbitToSpatialObject")) << "an occupied planet can't be orbited";
    EXPECT_EQ(f.Text("TextFuel"), "") << "nor is its cost shown";
    // Looked up again, so that the test does not rely on the object from before the reload.
    planet = dynamic_cast<SOPlanet*>(f.view->ListSpatialObjects[1].Get());
    EXPECT_TRUE(planet->uiPlanet.EnemyIcon->ActiveInTree());

    f.Tap("Body 0");
    EXPECT_TRUE(f.CanTap("OrbitToSpatialObject")) << "the next body's popup has its button again";
}

TEST(SystemPopup, TheHullWarningShowsForBodiesThatHarmTheShip) {
    struct Case {
        std::string body;
        bool warned;
    };
    SystemFixture f;
    f.MakeStar(SolarSystemType::YellowDwarf, {GasPlanet, TerrestrialPlanet, GardenPlanet, SpaceStation});
    f.Open();
    auto& popup = *f.view->ui.PopupSpatialObject;
    // One popup serves all the taps in turn, so going from Body 1 to Body 2 also checks that a
    // warning once shown is hidden again.
    for (const auto& c : std::vector<Case>{
             {"Body 0", true}, {"Body 1", true}, {"Body 2", false}, {"Body 3", false}, {"Body 4", false}}) {
        f.Tap(c.body);
        EXPECT_EQ(popup.ui.HullIcon->GetNode().ActiveInTree(), c.warned) << c.body;
        EXPECT_EQ(popup.ui.HullWarning->GetNode().ActiveInTree(), c.warned) << c.body;
    }
}

TEST(SystemPopup, TheOrangeGoalsStationHasNoDescriptionButKeepsItsWidth) {
    SystemFixture f;
    f.MakeStar(SolarSystemType::YellowDwarf, {SpaceStationLegacy}).IsOrangeObjective = true;
    f.Open();
    f.Tap("Body 1");
    EXPECT_EQ(f.Text("SpaceObjectName"), "<bigStation>");
    const std::string blanks = f.view->ui.PopupSpatialObject->ui.SpaceObjectDescription->Get();
    // The blanks follow the name's length: "<bigStation>" has 12 characters, so 22 spaces are
    // expected.
    EXPECT_EQ(blanks, std::string(std::string("<bigStation>").size() + 10, ' '));

    f.star->IsOrangeObjective = false;
    f.Reopen();
    f.Tap("Body 1");
    EXPECT_EQ(f.Text("SpaceObjectDescription"), "<descBigStation>");
}

TEST(SystemPopup, ABlackHoleShowsItsOwnObjectAndIsReportedAtEveryLoad) {
    {
        // The inner block destroys this fixture before the next is built, so the two never share
        // the singletons. It gives the ordinary star to compare with: no black hole object and no
        // achievement.
        SystemFixture lit;
        lit.MakeStar(SolarSystemType::YellowDwarf, {GasPlanet});
        lit.Open();
        EXPECT_TRUE(lit.view->ui.Star->GetNode().ActiveInTree());
        EXPECT_FALSE(lit.view->ui.BlackHole->GetNode().ActiveInTree());
        EXPECT_TRUE(lit.screens.achievements.empty());
    }
    SystemFixture f;
    f.MakeStar(SolarSystemType::BlackHole, {GasPlanet});
    f.Open();
    EXPECT_TRUE(f.view->ui.BlackHole->GetNode().ActiveInTree());
    EXPECT_FALSE(f.view->ui.Star->GetNode().ActiveInTree());
    // The black hole's object takes the star's place as body 0, so tapping "Body 0" reaches it.
    EXPECT_EQ(f.view->ListSpatialObjects.front().Get(), f.view->ui.BlackHole.Get());
    f.Reopen();
    // One entry comes from Open and one from Reopen; the recorder keeps duplicates.
    EXPECT_EQ(f.screens.achievements, (std::vector<AchievementType>{AchievementType::EnterBlackHoleSystem,
                                                                    AchievementType::EnterBlackHoleSystem}));
    f.Tap("Body 0");
    EXPECT_EQ(f.Text("SpaceObjectName"), "<blackHole>");
    EXPECT_EQ(f.Text("SpaceObjectDescription"), "<descBlackHole>");
}

// A move that ends the run leaves the player on this screen, where the end shows, rather than in a screen that
// would carry on as if nothing happened.
TEST(SystemPopup, AnOrbitThatEndsTheRunEntersNoGoalOrDerelict) {
    // The flags make the star a goal of that colour, and screen is the node name of the view that
    // the orbit enters while the run goes on.
    struct Case {
        const char* what;
        SpatialObjectType body;
        bool green, orange;
        const char* screen;
    };
    // The boarding screen, the citadel and the green ending are not in this scene: bare screens of their names
    // stand in, entered or not.
    for (const auto& c : std::vector<Case>{{"a derelict", AbandonedSpaceShip, false, false, "AbandonedSpaceShipView"},
                                           {"the green goal's station", JAStation, true, false, "GreenEndingView"},
                                           {"the citadel", SpaceStationLegacy, false, true, "CitadelView"}}) {
        for (bool runEnds : {false, true}) {
            SystemFixture f;
            auto& star = f.MakeStar(SolarSystemType::YellowDwarf, {c.body});
            star.IsGreenObjective = c.green;
            star.IsOrangeObjective = c.orange;
            f.Open();
            const auto standIn = [](engine::Node& parent, const char* name) -> engine::Node& {
                auto& screen = parent.AddChild(name);
                screen.Add<ViewConfiguration>().ScreenTransitions.emplace_back();
                return screen;
            };
            auto& root = engine::World::Current().SceneRoot();
            View::Instance->AbandonedSpaceShipScreen =
                *standIn(root, "AbandonedSpaceShipView").Get<ViewConfiguration>();
            View::Instance->CitadelScreen = *standIn(root, "CitadelView").Get<ViewConfiguration>();
            // Unlike the other two, this screen is built from a template on demand. The lambda
            // holds standIn by copy because the registered function outlives this pass of the
            // loop.
            ObjectTemplates::Register(story_templates::GreenEnding, [standIn](engine::Node& parent) -> engine::Node& {
                return standIn(parent, "GreenEndingView");
            });
            if (!View::Instance->Endings) View::Instance->Endings = root.AddChild("Endings");
            if (runEnds) f.player().Oxygen = 1;
            f.Tap("Body 1");
            f.Tap("OrbitToSpatialObject");
            if (runEnds) {
                // The fixture's screens only count the offer and show no popup to tap, so the test
                // accepts it below by calling the manager directly.
                ASSERT_EQ(f.screens.lastChances, 1) << c.what;
                f.player().LastChance = 0;
                f.manager->OkPopupLastChance();
                ASSERT_EQ(f.player().GameOver, GameOverType::OutOfOxygen) << c.what;
            }
            const auto* current = View::Instance->CurrentView.Get();
            EXPECT_EQ(current && current->Name() == c.screen, !runEnds) << c.what << (runEnds ? ", run ended" : "");
            EXPECT_EQ(f.manager->ShowGameOver(), runEnds) << c.what << ": the end of the run is shown here";
            // The move itself is made in both cases; only what follows it differs.
            EXPECT_EQ(f.player().IndexOrbitSpatialObject, 1) << c.what;
        }
    }
}

// A planet that an alien escort is bound for carries the face of that people under it; other planets carry none.
TEST(SystemPopup, AnEscortsGoalCarriesThePeoplesFace) {
    SystemFixture f;
    auto& star = f.MakeStar(SolarSystemType::YellowDwarf, {TerrestrialPlanet, GardenPlanet});
    auto& goal = static_cast<PlanetInfo&>(*star.ListSpatialObjectInfos[2]);
    goal.IsAlienObjective = true;
    goal.AlienId = 1;
    // The faces of two peoples, told apart by their pictures.
    ASSERT_EQ(Data::Instance.Get(), f.manager->Player.Catalogue);
    auto& races = Data::Instance->AlienRaces;
    ASSERT_GE(races.size(), 2U);
    std::vector<std::shared_ptr<engine::Texture>> faces;
    // The goal's people is 1, so with two faces registered a mark that took the first one would be
    // noticed. The pictures have to be in the dictionary before the screen opens.
    for (int k = 0; k < 2; ++k) {
        races[static_cast<size_t>(k)].ResourceSlotSprite =
            ResourceReferenceSprite("Test/Faces", "Face" + std::to_string(k));
        auto sprite = std::make_shared<Sprite>();
        // Both textures are the same white pixel, so the check below tells them apart by pointer,
        // not by content.
        sprite->Texture = engine::Texture::FromPixels(1, 1, {255, 255, 255, 255});
        faces.push_back(sprite->Texture);
        ResourceReferenceSprite::dicSprites["Test/Faces.Face" + std::to_string(k)] = sprite;
    }
    f.Open();
    // Searches at each call, so it also finds the mark after a reload; null means that the body
    // has none.
    auto mark = [&](size_t body) { return f.view->ListSpatialObjects[body]->GetNode().FindChild("AlienObjective"); };
    EXPECT_EQ(mark(1), nullptr);
    ASSERT_NE(mark(2), nullptr);
    EXPECT_TRUE(mark(2)->ActiveInTree());
    const auto* face = mark(2)->Get<AlienRaceIndicator>()->alienFace.Get();
    EXPECT_EQ(face->texture, faces[1]);
    EXPECT_GT(face->color.a, 0);

    // A people that the catalogue lacks is a content error: told, and no face.
    goal.AlienId = 99;
    // Starts capturing just before the reload, so that the error it logs is caught. The mark
    // itself is still there, only without a picture.
    LogCapture log;
    f.Reopen();
    EXPECT_FALSE(log.errors.empty());
    EXPECT_EQ(mark(2)->Get<AlienRaceIndicator>()->alienFace->texture, nullptr);
}

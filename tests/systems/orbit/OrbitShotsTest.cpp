/*
 * Plays the game by taps from one body's orbit to the next and, at chosen stops, compares the
 * screen with the expected one. Furnish lays out a system whose body indexes the tests rely on,
 * and Walk gathers logged errors between two stops and reports them at the second. The star comes
 * last in both walks, because ReadyForTheStar takes out the drill and the life seed. The first
 * test plays the seeds and the wormhole too; the second repeats a shorter route in two other
 * window sizes.
 */
#include "BodyGame.h"
#include "engine/Log.h"

// Every screen around a body, walked to by taps: each is reached, every text it shows fits its box, and nothing
// logs an error on the way. With VASTRINE_SHOTS set, a picture of each is kept for a look.

namespace {
using T = TechnologyType;

class Walk {
public:
    Walk(BodyGame& game, std::string size) : game_(game), size_(std::move(size)) {
        // The callback holds `this`, so the destructor has to remove it before the object goes.
        // Listening starts here: errors logged while Furnish runs are caught too and show at the
        // first Check.
        listener_ = engine::Log::AddListener([this](engine::Log::Level level, std::string_view line) {
            if (level == engine::Log::Level::Error) errors_.emplace_back(line);
        });
    }
    ~Walk() { engine::Log::RemoveListener(listener_); }
    // A copy would remove the same listener id a second time, while the callback would still write
    // to the first object.
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;

    /// The screen named `screen` shows, with the popup `popup` when one is named.
    void Check(const std::string& name, const std::string& screen, const std::string& popup = "") {
        SCOPED_TRACE(name + " at " + size_);
        // One snapshot serves the screen and the texts; PopupShown asks the game again.
        const auto look = game_->Look();
        EXPECT_EQ(look["screen"], screen);
        if (!popup.empty()) {
            EXPECT_TRUE(game_.PopupShown(popup)) << look["popups"].dump();
        }
        for (const auto& text : look["texts"]) EXPECT_TRUE(text["fits"].get<bool>()) << text.dump();
        EXPECT_TRUE(errors_.empty()) << testing::PrintToString(errors_);
        // Emptied so that an error is blamed on the step it came from and not on later ones as
        // well.
        errors_.clear();
        // For example "orbit-gas-1280x720"; the size keeps the runs from overwriting one another's
        // pictures.
        game_.Shot(name + "-" + size_);
    }

private:
    // Only a reference: the game has to be declared before the Walk, so that it is destroyed after
    // it.
    BodyGame& game_;
    std::string size_;
    std::vector<std::string> errors_;
    int listener_ = 0;
};

void Back(BodyGame& game) {
    game->Tap("ShowSolarSystemView");
    game->Wait(1.5);
}

// The ship holds no room for every technology at once: the ultraprobe takes the life seed and the drill's room for
// the star.
void ReadyForTheStar() {
    // Both removals come before Give, which needs the room they free.
    BodyGame::TakeAway(T::LifeSeed);
    BodyGame::TakeAway(T::Drill);
    BodyGame::Give(T::Ultraprobe);
    // A failed ASSERT leaves only this function; the calling test goes on to the star.
    ASSERT_TRUE(BodyGame::player().HasWorkingTechnology(T::Ultraprobe));
}

// A gas giant, a rocky world with an artifact, a garden, a fuel station and a rocky world with an emissary; every
// technology used around them, and Vexil for the seeds and the wormhole.
void Furnish(BodyGame& game) {
    // The star stays as body 0, so the bodies added below become 1 to 5 in this order, the numbers
    // passed to Orbit. Adding one in between shifts those after it.
    game.ClearSystem();
    game.AddPlanet(SpatialObjectType::GasPlanet, {{ResourceType::Hydrogen, 40}, {ResourceType::Helium, 12}}, 4);
    auto& rocky =
        game.AddPlanet(SpatialObjectType::TerrestrialPlanet, {{ResourceType::Iron, 30}, {ResourceType::Gold, 4}}, 1);
    rocky.HasArtifact = true;
    game.AddPlanet(SpatialObjectType::GardenPlanet, {{ResourceType::Iron, 30}}, 0);
    game.AddStation(SpaceShipResourceType::Fuel);
    auto& emissary = game.AddPlanet(SpatialObjectType::TerrestrialPlanet, {{ResourceType::Iron, 30}}, 3);
    emissary.HasEmissary = true;
    BodyGame::player().AlienRacesIdDiscovered = {2};
    for (auto t : {T::WormholeGenerator, T::DeathSeed, T::GeoScan, T::LifeSeed, T::HydrogenProbe, T::Drill}) {
        BodyGame::Give(t);
        EXPECT_TRUE(BodyGame::player().HasWorkingTechnology(t)) << static_cast<int>(t);
    }
    // Three tons cover the full walk: one for the life seed, one for the death seed, one for the
    // wormhole.
    BodyGame::player().SpaceShip->AddResource(ResourceType::Vexil, 3);
}
} // namespace

TEST(BodyScreens, EachIsReachedWholeAndWithoutError) {
    BodyGame game;
    Walk walk(game, "1280x720");
    Furnish(game);

    game.Orbit(1);
    walk.Check("orbit-gas", "OrbitalViewGas");
    game->Tap("ShowPopupProbe");
    game->Wait(0.5);
    game->Tap("Add");
    game->Tap("Add");
    game->Tap("Add");
    walk.Check("probe", "OrbitalViewGas", "PopupProbe");
    game->Tap("HidePopupProbe");
    game->Wait(0.5);
    game->Tap("ShowPopupGeoScan");
    game->Wait(0.5);
    walk.Check("geoscan", "OrbitalViewGas", "PopupGeoScan");
    game->Tap("Hide");
    game->Wait(0.5);
    Back(game);

    game.Orbit(3);
    walk.Check("orbit-garden", "OrbitalViewGarden");
    Back(game);

    game.Orbit(2);
    walk.Check("orbit-rocky", "OrbitalViewRocky");
    game->Tap("ShowPopupLand");
    game->Wait(0.5);
    walk.Check("landing", "OrbitalViewRocky", "PopupLand");
    game->Tap("Land");
    game->Wait(1.5);
    walk.Check("surface-artifact", "LandView", "PopupArtifact");
    game->Tap("GetArtifact");
    game->Wait(1);
    walk.Check("surface-result", "LandView");
    game->Key("Return");
    game->Wait(1);
    walk.Check("surface", "LandView");
    game->Tap("ShowPopupDrill");
    game->Wait(0.5);
    walk.Check("drill", "LandView", "PopupDrill");
    game->Tap("HidePopupDrill");
    game->Wait(0.5);
    game->Tap("ShowPopupTakeOff");
    game->Wait(0.5);
    walk.Check("takeoff", "LandView", "PopupTakeOff");
    game->Tap("TakeOff");
    game->Wait(1.5);
    walk.Check("back-in-orbit", "OrbitalViewRocky");
    game->Tap("PlantLifeSeed");
    game->Wait(0.4);
    game->Tap("Confirm");
    game->Wait(0.8);
    // At 0.8 s life is still spreading and the rocky orbit stays; the further 2.2 s make 3 s, past
    // the growth's two seconds, so the garden's orbit has come.
    walk.Check("lifeseed-half", "OrbitalViewRocky");
    game->Wait(2.2);
    walk.Check("lifeseed-garden", "OrbitalViewGarden");
    Back(game);

    game.Orbit(5);
    game->Tap("ShowPopupLand");
    game->Wait(0.5);
    game->Tap("Land");
    game->Wait(1.5);
    walk.Check("surface-emissary", "LandView");
    game->Tap("FinishEmissaryDialog");
    game->Wait(1.5);
    walk.Check("find-passenger", "ResourceFoundView");
    game->Tap("TakeAllAction");
    game->Wait(0.5);
    game->Tap("HideResourceFoundView");
    game->Wait(2);
    walk.Check("surface-after-find", "LandView");
    game->Tap("ShowSpaceShipView");
    game->Wait(1.5);
    walk.Check("ship-from-ground", "SpaceShipView");
    // Called directly, not tapped, to return to the ground, where the take-off button is.
    View::Instance->BackToPreviousView();
    game->Wait(1.5);
    game->Tap("ShowPopupTakeOff");
    game->Wait(0.5);
    game->Tap("TakeOff");
    game->Wait(1.5);
    Back(game);

    game.Orbit(4);
    walk.Check("station", "SpaceStationView");
    Back(game);

    ReadyForTheStar();
    game.Orbit(0);
    walk.Check("orbit-star", "OrbitalViewStar");
    // A star's probe needs the ultraprobe; the hydrogen probe aboard does not bring up this
    // button.
    EXPECT_TRUE(game.Has("ShowPopupProbe"));
    game->Tap("PlantDeathSeed");
    game->Wait(0.4);
    game->Tap("Confirm");
    game->Wait(1.4);
    // 1.4 s after the confirmation the collapse still plays on the star's screen; at 3.9 s the
    // black hole's orbit has replaced it.
    walk.Check("collapse", "OrbitalViewStar");
    game->Wait(2.5);
    walk.Check("orbit-blackhole", "OrbitalViewBlackHole");
    game->Tap("EnterBlackHole");
    // Short enough to catch the fall before the map of black holes opens.
    game->Wait(0.9);
    walk.Check("wormhole-fall", "OrbitalViewBlackHole");
}

// The orbits, the landing question, the surface and the station in the narrowest and the widest windows.
TEST(BodyScreens, FitFromFourByThreeToTwentyOneByNine) {
    for (const auto& [size, name] :
         std::vector<std::pair<glm::ivec2, std::string>>{{{800, 600}, "800x600"}, {{2560, 1080}, "2560x1080"}}) {
        // A new game per size, since the walk changes the ship and takes the artifact.
        BodyGame game(size, 7);
        Walk walk(game, name);
        Furnish(game);
        game.Orbit(1);
        walk.Check("orbit-gas", "OrbitalViewGas");
        game->Tap("ShowPopupProbe");
        game->Wait(0.5);
        walk.Check("probe", "OrbitalViewGas", "PopupProbe");
        game->Tap("HidePopupProbe");
        game->Wait(0.5);
        Back(game);
        game.Orbit(2);
        walk.Check("orbit-rocky", "OrbitalViewRocky");
        game->Tap("ShowPopupLand");
        game->Wait(0.5);
        walk.Check("landing", "OrbitalViewRocky", "PopupLand");
        game->Tap("Land");
        game->Wait(1.5);
        walk.Check("surface-artifact", "LandView", "PopupArtifact");
        game->Tap("GetArtifact");
        game->Wait(1);
        game->Key("Return");
        game->Wait(1);
        game->Tap("ShowPopupTakeOff");
        game->Wait(0.5);
        walk.Check("takeoff", "LandView", "PopupTakeOff");
        game->Tap("TakeOff");
        game->Wait(1.5);
        Back(game);
        game.Orbit(4);
        walk.Check("station", "SpaceStationView");
        Back(game);
        ReadyForTheStar();
        game.Orbit(0);
        walk.Check("orbit-star", "OrbitalViewStar");
        EXPECT_TRUE(game.Has("ShowPopupProbe"));
    }
}

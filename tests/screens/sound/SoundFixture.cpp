/*
 * Builds the world the sound tests run in: tone files written on the spot, the data that names
 * them, and a scene "game" that is put together anew on each load. The scene copies `mainMenu`
 * while it is built but reads `loadingGame` and `star` through callbacks, so those two also take
 * effect later. `SetUp` replaces the shared settings and the shared clip loader, and `TearDown`
 * undoes both before the base is torn down.
 */
#include "SoundFixture.h"

#include "core/catalogue/Data.h"
#include "engine/audio/SoundClip.h"
#include "engine/scene/World.h"
#include "screens/sound/SoundSettings.h"

using namespace audiotest;

void SoundFixture::SetUp() {
    LoopbackTest::SetUp();
    SoundSettings::Use(&settings);
    // Saved before the next statement overwrites it, so that `TearDown` can put it back.
    previousReader = AssetLoader<const engine::SoundClip>::Installed();
    AssetLoader<const engine::SoundClip>::Installed() = [](const std::string& path) {
        return engine::SoundClip::Load(path);
    };
    data = std::make_shared<SoundReferenceData>();
    // Each track its own pitch and length.
    const auto track = [this](const std::string& name, double frequency, double seconds) {
        return Write("Music/" + name + ".ogg", {{frequency, seconds}}, Kind::Vorbis);
    };
    data->GameplayMusic = track("Gameplay", 220, 6);
    data->AmbienceMusic = track("Ambience", 247, 3);
    data->CinematicMusic = track("Cinematic", 262, 5);
    data->EnemiesMusic = track("Enemies", 294, 5);
    data->GameOverMusic = track("GameOver", 330, 5);
    data->EndingMusic = track("Ending", 349, 4);
    data->GardenPlaylist.Musics = {track("Garden1", 392, 5), track("Garden2", 440, 5), track("Garden3", 494, 5)};
    data->StarPlaylists = {
        {SolarSystemType::RedDwarf, {{track("Red1", 523, 5), track("Red2", 587, 5)}}},
        {SolarSystemType::BlueGiant, {{track("Blue1", 659, 5), track("Blue2", 698, 5), track("Blue3", 784, 5)}}}};
    world->RegisterScene("game", [this](engine::Node& root) {
        auto& catalogue = root.Add<Data>();
        // The order fixes the indices tests rely on: RedDwarf is record 0 and BlueGiant record 1.
        for (auto type : {SolarSystemType::RedDwarf, SolarSystemType::BlueGiant})
            catalogue.SolarSystems.emplace_back().Type = type;
        engine::World::Current().AddRoot("Audio", true).Add<Audio>();
        auto& sound = root.Add<SoundReference>();
        sound.SoundData = data;
        sound.IsMainMenu = mainMenu;
        sound.IsLoadingGame = [this] { return loadingGame; };
        sound.CurrentStarType = [this] { return star; };
    });
}

void SoundFixture::TearDown() {
    // The settings are a member of this fixture, so the shared pointer must not outlive it.
    SoundSettings::Use(nullptr);
    AssetLoader<const engine::SoundClip>::Installed() = previousReader;
    LoopbackTest::TearDown();
}

void SoundFixture::LoadGame() {
    world->LoadSceneNow("game");
    Step(1.0 / 60);
}

void SoundFixture::Step(double seconds) {
    // Adding 1/60 over and over gathers rounding error; the small margin keeps that from costing
    // an extra frame. A part of a frame counts as a whole one: 0.02 s takes two steps.
    for (double done = 0; done < seconds - 1e-9; done += 1.0 / 60) world->Step(1.0 / 60);
}

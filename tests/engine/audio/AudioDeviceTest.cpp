/*
 * Checks how the current audio device is opened, replaced and closed, and what sounds do when
 * there is none. The silent case drives sources, clips and music in a child process and reports
 * the outcome through its exit code. The other tests use loopback and silent devices in this
 * process, where one device may be open at a time, so a test releases the first before it opens
 * the next. The last one keeps a source and a stream alive across such a change.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "TestSounds.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/files/Assets.h"

using namespace engine;
using namespace audiotest;

namespace {

// Used in two ways: compared whole with logged lines in the child, and searched for as a regular
// expression in the child's error output by EXPECT_EXIT. Characters special to a regular
// expression would need escaping there.
constexpr const char* kSilentLine = "No sound device: the game runs silent";

// Runs in a process of its own, since OpenAL reads its driver setting once per process. Exits 0 when all went as
// a silent game should, and with the number of the first surprise otherwise.
[[noreturn]] void PlayEverythingWith(const char* variable, const char* value) {
    ::setenv(variable, value, 1);
    int silentLines = 0;
    // Registered before OpenDefault so that a line logged while opening is counted. std::exit does
    // not unwind the stack, so the counter captured by reference lasts as long as the listener.
    Log::AddListener([&](Log::Level, std::string_view line) { silentLines += line == kSilentLine; });
    // The process id keeps the folders of the child processes apart.
    const auto folder = std::filesystem::temp_directory_path() / ("silent-test-" + std::to_string(::getpid()));
    Assets::SetRoot(folder);
    WriteSound(folder / "Sound/Beep.wav", Synthesize({{500, 0.3}}), 1, kRate, Kind::Wave16);
    WriteSound(folder / "Music/Song.ogg", Synthesize({{300, 1.5}}), 1, kRate, Kind::Vorbis);

    World world;
    auto device = AudioDevice::OpenDefault();
    device->Attach(world);
    if (!device->IsSilent() || &AudioDevice::Current() != device.get()) std::exit(1);
    auto clip = SoundClip::Load("Sound/Beep.wav");
    if (!clip || clip->Length() < 0.29) std::exit(2); // the game still learns how long its sounds are

    SoundSource source;
    source.SetClip(clip);
    source.SetLoop(true);
    source.SetVolume(0.5F);
    source.SetPitch(1.5F);
    source.Play();
    source.PlayOneShot(clip);
    device->PlayOneShot(clip);
    device->SetVolume(AudioChannel::Effects, 0.3F);
    device->SetMuted(AudioChannel::Music, true);
    // The source was told to play a looping clip, yet on a silent device it must not claim to be
    // playing.
    if (source.IsPlaying()) std::exit(3);

    MusicPlayer music;
    if (!music.CrossFade("Music/Song.ogg", 1.0) || std::abs(music.Current().Duration() - 1.5) > 1e-3) std::exit(4);
    // Sixty steps of a sixtieth make the one second of the cross fade, after which the track must
    // stand at exactly full volume.
    for (int i = 0; i < 60; ++i) world.Step(1.0 / 60);
    if (music.Current().IsFading() || music.Current().Volume() != 1.0F) std::exit(5); // fades keep time, unheard
    music.FadeOut(0.5);
    for (int i = 0; i < 60; ++i) world.Step(1.0 / 60);
    source.Pause();
    source.Resume();
    source.Stop();
    for (float sample : device->Render(256))
        if (sample != 0.0F) std::exit(6);
    std::filesystem::remove_all(folder);
    std::exit(silentLines == 1 ? 0 : 7);
}

} // namespace

TEST(AudioDevice, WithNoSoundDeviceTheGameRunsSilentAndSaysSoOnce) {
    GTEST_FLAG_SET(death_test_style, "threadsafe"); // a fresh process, in which OpenAL has not yet started
    const struct {
        const char* variable;
        const char* value;
    } cases[] = {
        {"SDL_AUDIODRIVER", "dummy"},
        {"ALSOFT_DRIVERS", "nowhere"},
        {"ALSOFT_DRIVERS", "null"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.variable) + "=" + c.value);
        // With the threadsafe style the child runs the test binary anew up to this statement, so
        // the three cases do not share an OpenAL that has already read its settings.
        EXPECT_EXIT(PlayEverythingWith(c.variable, c.value), ::testing::ExitedWithCode(0), kSilentLine);
    }
}

TEST(AudioDevice, OneIsOpenAtATimeAndASilentOneStandsInMeanwhile) {
    // Holds because LoopbackTest::TearDown closes its device, so tests that ran earlier in this
    // process leave none open.
    EXPECT_FALSE(AudioDevice::Exists());
    EXPECT_TRUE(AudioDevice::Current().IsSilent());
    {
        // Sound made while no device is open works and plays nothing.
        SoundSource early;
        early.Play();
        EXPECT_FALSE(early.IsPlaying());
    }
    auto device = AudioDevice::OpenLoopback();
    EXPECT_TRUE(AudioDevice::Exists());
    EXPECT_EQ(&AudioDevice::Current(), device.get());
    // A refused open must leave the current device in place, which the pointer comparison after
    // the two throws confirms.
    EXPECT_THROW(AudioDevice::OpenSilent(), std::logic_error);
    EXPECT_THROW(AudioDevice::OpenLoopback(), std::logic_error);
    EXPECT_EQ(&AudioDevice::Current(), device.get());
    device.reset();
    EXPECT_FALSE(AudioDevice::Exists());
    EXPECT_TRUE(AudioDevice::Current().IsSilent());
}

TEST(AudioDevice, OnlyALoopbackDeviceRendersIntoMemory) {
    auto loopback = AudioDevice::OpenLoopback(22050);
    EXPECT_TRUE(loopback->IsLoopback());
    EXPECT_EQ(loopback->SampleRate(), 22050);
    // Sound comes out as left and right samples in turn, so 100 frames are 200 floats.
    EXPECT_EQ(loopback->Render(100).size(), 200U);
    // The loopback device must go first, or OpenSilent would throw.
    loopback.reset();
    auto silent = AudioDevice::OpenSilent();
    EXPECT_THAT(silent->Render(50), ::testing::Each(0.0F));
}

using AudioDeviceLifetime = LoopbackTest;

TEST_F(AudioDeviceLifetime, SoundsThatOutliveTheirDeviceFallSilentAndClipsPlayOnTheNext) {
    auto clip = SoundClip::Load(Write("Sound/Hum.wav", {{400, 0.5}}));
    const auto track = Write("Music/Song.ogg", {{300, 1.0}}, Kind::Vorbis);
    SoundSource source;
    source.SetClip(clip);
    source.SetLoop(true);
    source.Play();
    MusicStream music;
    music.Play(track);
    EXPECT_GT(Rms(Listen(0.2), 0.05, 0.2), 0.1);

    // Closed on purpose while the source and the stream still play; both stay in use below, to
    // show that calls on them do no harm without their device.
    device.reset();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_FALSE(music.IsPlaying());
    source.Play();
    source.PlayOneShot(clip);
    source.SetVolume(0.5F);
    EXPECT_TRUE(music.Play(track));
    music.FadeOut(0.1);
    world->Step(0.2); // the closed device's frame hook finds it gone

    device = AudioDevice::OpenLoopback(kRate);
    device->Attach(*world);
    source.Play();
    EXPECT_LT(Peak(Listen(0.2), 0.0, 0.2), 1e-6) << "a source stays with the device it was made on";
    SoundSource fresh;
    fresh.SetClip(clip); // uploaded to the first device, and again to this one
    fresh.Play();
    auto heard = Listen(0.3);
    // The clip's own 400 Hz shows that the new device got the right samples; a level alone would
    // not tell that from some other sound.
    EXPECT_NEAR(Frequency(heard, 0.05, 0.3), 400, 10);
}

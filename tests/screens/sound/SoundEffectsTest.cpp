/*
 * Triggers sound effects through `SoundReference`, and through the buttons and screens that use
 * it, and recognises the clip by the pitch heard. `SetUp` gives each effect a half-second tone of
 * its own before the scene is loaded. A test triggers a sound, listens for 0.3 s and measures
 * between 0.05 and 0.25 s, away from the edges. A further 0.3 s of listening takes it past the
 * clip's end, so that the next sound starts from silence.
 */
#include <gtest/gtest.h>

#include "SoundFixture.h"
#include "engine/ui/Button.h"
#include "screens/sound/PressButton.h"
#include "screens/view/View.h"
#include "screens/view/ViewConfiguration.h"

using namespace audiotest;

namespace {

/// Every named effect, with a clip of its own pitch, so that what is heard tells which clip played.
class SoundEffects : public SoundFixture {
protected:
    void SetUp() override {
        // The base comes first because it creates `data`, which is changed below; `LoadGame` comes
        // last so that the scene starts with the replaced clips.
        SoundFixture::SetUp();
        double frequency = 300;
        for (const auto& effect : SoundReferenceData::Effects()) {
            pitches[effect.name] = frequency;
            ((*data).*effect.clip).Path = Write(std::string("Sound/") + effect.name + ".wav", {{frequency, 0.5}});
            // Neighbouring tones lie 40 Hz apart, five times the tolerance of 8 Hz used in the
            // checks, so one clip cannot pass for another.
            frequency += 40;
        }
        mainMenu = true; // no music over the effects
        LoadGame();
    }
    std::map<std::string, double> pitches;
};

} // namespace

TEST_F(SoundEffects, EachOperationPlaysItsOwnClipOnTheOneEffectSource) {
    // The second column holds effect names, which are the keys of `pitches`. They do not always
    // match the operation: `PlayOxygen` plays "Vital" and `PlayLifeSeed` plays "Terraform".
    const std::vector<std::pair<void (SoundReference::*)(), const char*>> table = {
        {&SoundReference::PlayOrbit, "Orbit"},
        {&SoundReference::PlayDrill, "Drill"},
        {&SoundReference::PlayProbe, "Probe"},
        {&SoundReference::PlayCancel, "Cancel"},
        {&SoundReference::PlayTouchStar, "TouchStar"},
        {&SoundReference::PlayTouchTab, "Tab"},
        {&SoundReference::PlayClose, "Close"},
        {&SoundReference::PlayTouchPlanet, "TouchPlanet"},
        {&SoundReference::PlayAlienDialogue, "AlienDialogue"},
        {&SoundReference::PlayGrabResource, "GrabResource"},
        {&SoundReference::PlayButtonPush, "ButtonPush"},
        {&SoundReference::PlayFuel, "Fuel"},
        {&SoundReference::PlayOxygen, "Vital"},
        {&SoundReference::PlayHull, "Hull"},
        {&SoundReference::PlayTechWin, "TechWin"},
        {&SoundReference::PlayEquipment, "Equipment"},
        {&SoundReference::PlayRepair, "Repair"},
        {&SoundReference::PlayCraft, "Craft"},
        {&SoundReference::PlayDismontle, "Dismantle"},
        {&SoundReference::PlayReward, "Reward"},
        {&SoundReference::PlayTouchCube, "TouchCube"},
        {&SoundReference::PlayVexil, "Vexil"},
        {&SoundReference::PlayLifeSeed, "Terraform"},
        {&SoundReference::PlayWarning, "Warning"},
        {&SoundReference::PlayShocked, "Shocked"},
        {&SoundReference::PlaySpaceTravel, "SpaceTravel"},
    };
    for (const auto& [play, clip] : table) {
        SCOPED_TRACE(clip);
        (Sound().*play)();
        EXPECT_TRUE(Sound().AudioSource.IsPlaying());
        // Looking up a name that is not in the map inserts 0, so a misspelt entry in the table
        // fails here on the pitch.
        EXPECT_NEAR(Frequency(Listen(0.3), 0.05, 0.25), pitches[clip], 8);
        Listen(0.3); // let it end
        EXPECT_FALSE(Sound().AudioSource.IsPlaying()) << "an effect plays once";
    }
}

TEST_F(SoundEffects, TheEffectVolumeAndSwitchComeFromTheSettingsOnEveryPlay) {
    Sound().PlayReward();
    // The level of a play at the starting settings serves as the measure for the ones below, so
    // the test does not depend on the tone's amplitude.
    const double full = Rms(Listen(0.3), 0.05, 0.25);
    ASSERT_GT(full, 0.1);
    Listen(0.3);

    // Only the setting changes, with no reload, so the next play has to read it anew. Half the
    // volume gives half the RMS level.
    settings.SoundVolume = 0.5F;
    Sound().PlayReward();
    EXPECT_NEAR(Rms(Listen(0.3), 0.05, 0.25), 0.5 * full, 0.05 * full);
    Listen(0.3);

    settings.SoundState = false;
    Sound().PlayReward();
    EXPECT_TRUE(Sound().AudioSource.IsPlaying()) << "switched off, an effect plays unheard";
    EXPECT_TRUE(Sound().AudioSource.IsMuted());
    EXPECT_LT(Peak(Listen(0.3), 0.0, 0.3), 1e-4);
}

TEST_F(SoundEffects, StoppingFadesOutOverAFifthOfASecondAndRestoresTheVolume) {
    settings.SoundVolume = 0.8F;
    Sound().PlaySpaceTravel();
    Listen(0.1);
    Sound().StopSound();
    EXPECT_TRUE(Sound().IsFadingOut());
    // Halfway through the 0.2 s fade the volume is half of 0.8, hence 0.4.
    Listen(0.1);
    EXPECT_NEAR(Sound().AudioSource.Volume(), 0.4F, 0.05F);
    // In total 0.22 s have passed, just beyond the end of the fade.
    Listen(0.12);
    EXPECT_FALSE(Sound().IsFadingOut());
    EXPECT_FALSE(Sound().AudioSource.IsPlaying());
    // The fade lowers the source's own volume, so it has to be put back once the source has
    // stopped.
    EXPECT_FLOAT_EQ(Sound().AudioSource.Volume(), 0.8F);
}

TEST_F(SoundEffects, AnEffectDuringAFadeOutCutsTheFadingSoundAndPlaysAtFullEffectVolume) {
    Sound().PlayReward();
    const double full = Rms(Listen(0.3), 0.05, 0.25);
    Listen(0.3);
    Sound().PlaySpaceTravel();
    Listen(0.1);
    Sound().StopSound();
    // Reward starts halfway through the fade, when the source is at about half volume. A play that
    // kept that volume would miss `full` by far more than the 5% allowed.
    Listen(0.1);
    Sound().PlayReward();
    EXPECT_FALSE(Sound().IsFadingOut());
    const auto heard = Listen(0.3);
    EXPECT_NEAR(Frequency(heard, 0.05, 0.25), pitches["Reward"], 8) << "the fading sound is gone";
    EXPECT_NEAR(Rms(heard, 0.05, 0.25), full, 0.05 * full);
}

TEST_F(SoundEffects, AButtonsKindGivesItsClickSoundAndTheClickStillDoesItsWork) {
    for (auto [type, clip] : {std::pair{ButtonType::Normal, "ButtonPush"}, std::pair{ButtonType::Cancel, "Cancel"},
                              std::pair{ButtonType::Close, "Close"}}) {
        SCOPED_TRACE(clip);
        int clicks = 0;
        auto& node = world->SceneRoot().AddChild(clip);
        // The action refers to this round's `clicks`, while the node stays in the scene after the
        // round, so a button must not be clicked again in a later round.
        auto& button = node.Add<engine::Button>(engine::Action<>([&clicks] { ++clicks; }));
        node.Add<PressButton>().Type = type;
        Step(1.0 / 60);
        // Invoked directly, without pointer input. One call must both run the button's own action
        // and start the sound.
        button.onClick();
        EXPECT_EQ(clicks, 1);
        EXPECT_NEAR(Frequency(Listen(0.3), 0.05, 0.25), pitches[clip], 8);
        Listen(0.3);
    }
}

TEST_F(SoundEffects, GoingBackToThePreviousScreenSoundsTheTabAndEntersIt) {
    auto& root = world->SceneRoot();
    auto& view = root.Add<View>();
    View::Instance = view;
    ViewConfiguration* screens[2] = {};
    for (int i = 0; i < 2; ++i) {
        auto& node = root.AddChild(i == 0 ? "Map" : "System");
        screens[i] = &node.Add<ViewConfiguration>();
        // Without a fade the changes below complete inside their calls, so `CurrentView` can be
        // read straight after them.
        screens[i]->ScreenTransitions.emplace_back().NoFadeToBlack = true;
    }
    Step(1.0 / 60);
    // Map is entered before System, which makes Map the previous screen that `BackToPreviousView`
    // has to return to.
    screens[0]->ChangeView();
    screens[1]->ChangeView();
    ASSERT_EQ(view.CurrentView.Get(), &screens[1]->GetNode());
    view.BackToPreviousView();
    EXPECT_EQ(view.CurrentView.Get(), &screens[0]->GetNode());
    EXPECT_NEAR(Frequency(Listen(0.3), 0.05, 0.25), pitches["Tab"], 8);
}

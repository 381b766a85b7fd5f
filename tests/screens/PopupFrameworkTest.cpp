/*
 * Checks how popups are shown, hidden, stacked and answered by key, in a small scene with a real
 * manager and backdrop. Showing a modal popup moves it under the backdrop, and hiding it starts a
 * wait after which the manager drops it from its list, returns it to its old parent and
 * deactivates it. These steps are spread over frames, so the tests step the world between an
 * action and its check. Twenty frames are a third of a second.
 */
#include <gtest/gtest.h>

#include "engine/files/Assets.h"
#include "engine/input/Buttons.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "screens/LanguageDictionary.h"
#include "screens/kit/Kit.h"
#include "screens/popup/PopupConfirm.h"
#include "screens/popup/PopupManager.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60;

/// A scene with the popup manager, the modal backdrop and whatever popups a test adds, all on the game's kit.
struct PopupScene {
    Buttons buttons;
    World world;
    Node* canvas = nullptr;
    PopupManager* manager = nullptr;
    Panel* backdrop = nullptr;

    PopupScene() {
        if (auto bindings = Assets::ReadJson("Data/Bindings.json"))
            buttons.SetBindings(Bindings::FromJson(*bindings, "bindings"));
        // The builder runs inside LoadSceneNow and fills the pointers of this struct, so they are
        // null until the scene is loaded.
        world.RegisterScene("popups", [this](Node& root) {
            root.Add<LanguageDictionary>();
            manager = &root.Add<PopupManager>();
            canvas = &root.AddChild("Canvas");
            canvas->Add<Camera>();
            backdrop = &kit::ModalBackdrop(*canvas);
            manager->ModalPanelPopup = *backdrop;
        });
        world.LoadSceneNow("popups");
        Frames(1);
    }

    // Builds a question with two buttons. Each is wired to its handler for clicks, and is also
    // named as the button that stands for Return or for Escape.
    PopupConfirm& Confirm(const std::string& name) {
        World::BuildScope build;
        auto& popup = kit::AddPopup<PopupConfirm>(*canvas, name, {400, 200});
        auto& yes = kit::PrimaryButton(popup.GetNode(), "Confirm", "confirm", HANDLER(popup, Confirm));
        auto& no = kit::Button(popup.GetNode(), "Cancel", "cancel", HANDLER(popup, Cancel));
        popup.ValidateButton = yes;
        popup.EscapeButton = no;
        return popup;
    }
    // Makes a popup with no animator, buttons or description. It starts inactive, as Show is what
    // brings it up, and it sits on the canvas unless another parent is given.
    Popup& Plain(const std::string& name, bool modal, Node* parent = nullptr) {
        World::BuildScope build;
        auto& rect = ui::Child(parent ? *parent : *canvas, name);
        rect.Stretch();
        auto& popup = rect.Add<Popup>();
        popup.IsModal = modal;
        rect.GetNode().SetActive(false);
        return popup;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Step(kFrame);
    }
    // Press and release each get a frame of their own, so two calls in a row count as two separate
    // presses.
    void Press(const std::string& key) {
        buttons.Feed(KeyDown{key});
        Frames(1);
        buttons.Feed(KeyUp{key});
        Frames(1);
    }
    [[nodiscard]] bool Listed(const Popup& popup) const {
        return std::any_of(manager->Popups.begin(), manager->Popups.end(),
                           [&](auto& ref) { return ref.Get() == &popup; });
    }
};

} // namespace

TEST(Popups, AHiddenPopupStaysUntilItsHideHasRunThenGoes) {
    PopupScene scene;
    auto& popup = scene.Confirm("Question");
    popup.Show(Action<>([] {}));
    scene.Frames(20);
    ASSERT_TRUE(popup.GetNode().ActiveInTree());

    popup.Hide();
    const double hidden = World::Current().Now();
    // Stops one frame short of the end. With a duration of 0.25 s, which is 15 frames, the loop
    // would step 14 times and the step after it would be the 15th.
    while (World::Current().Now() + kFrame < hidden + scene.manager->PopupHideDuration) {
        scene.Frames(1);
        ASSERT_TRUE(popup.GetNode().ActiveSelf());
        ASSERT_TRUE(scene.Listed(popup));
        // The buttons are off for the whole fade, so a popup on its way out can't be answered
        // again.
        ASSERT_FALSE(popup.ValidateButton->IsInteractable());
    }
    scene.Frames(1); // the first frame at or after the hide duration retires it
    EXPECT_FALSE(scene.Listed(popup));
    scene.Frames(1); // and a frame later it is put away
    EXPECT_FALSE(popup.GetNode().ActiveSelf());
}

TEST(Popups, WithoutAnAnimatorTheHideEndsAtOnce) {
    PopupScene scene;
    auto& popup = scene.Plain("Bare", false);
    popup.Show();
    scene.Frames(2);
    popup.Hide();
    // One frame is enough here, where the popup of the test above has to wait out the hide
    // duration.
    scene.Frames(1);
    EXPECT_FALSE(popup.GetNode().ActiveSelf());
}

TEST(Popups, TheNewestModalPopupSitsUnderTheBackdropAndTheBackdropStaysWhileOneShows) {
    PopupScene scene;
    auto& a = scene.Plain("A", true);
    auto& b = scene.Plain("B", true);
    a.Show();
    b.Show();
    scene.Frames(2);
    EXPECT_EQ(b.GetNode().Parent(), &scene.backdrop->GetNode());
    // The backdrop holds one popup at a time: when B came, A went back to the canvas.
    EXPECT_EQ(a.GetNode().Parent(), scene.canvas);
    EXPECT_TRUE(scene.backdrop->IsVisible);

    b.Hide();
    scene.Frames(20);
    EXPECT_EQ(a.GetNode().Parent(), &scene.backdrop->GetNode()) << "A takes B's place once B is retired";
    EXPECT_EQ(b.GetNode().Parent(), scene.canvas);
    EXPECT_TRUE(scene.backdrop->IsVisible);

    a.Hide();
    scene.Frames(1);
    EXPECT_FALSE(scene.backdrop->IsVisible) << "hidden with the last visible modal popup, before it is retired";
}

TEST(Popups, ModalPopupsRetiredTogetherLeaveTheOneStillShownUnderTheBackdrop) {
    PopupScene scene;
    auto& staying = scene.Plain("Staying", true);
    auto& a = scene.Plain("A", true);
    auto& b = scene.Plain("B", true);
    staying.Show();
    a.Show();
    b.Show();
    scene.Frames(2);
    // A is older than B, so it would be next in line when B goes, but it is leaving too. The place
    // has to pass over it to the popup that is still shown.
    a.Hide();
    b.Hide();
    scene.Frames(20);
    EXPECT_EQ(staying.GetNode().Parent(), &scene.backdrop->GetNode());
    EXPECT_EQ(a.GetNode().Parent(), scene.canvas);
    EXPECT_EQ(b.GetNode().Parent(), scene.canvas);
    EXPECT_TRUE(scene.backdrop->IsVisible);
}

TEST(Popups, AModalPopupFirstShownUnderAnInactiveParentGoesBackToIt) {
    PopupScene scene;
    Node& screen = scene.canvas->AddChild("Screen");
    // A popup left under an inactive parent could not appear, so showing it must move it out to
    // the backdrop.
    screen.SetActive(false);
    auto& popup = scene.Plain("Late", true, &screen);
    popup.Show();
    scene.Frames(2);
    ASSERT_EQ(popup.GetNode().Parent(), &scene.backdrop->GetNode());
    popup.Hide();
    scene.Frames(30);
    // It returns to the parent it had before it was shown, not simply to the canvas, and is
    // inactive again.
    EXPECT_EQ(popup.GetNode().Parent(), &screen);
    EXPECT_FALSE(popup.GetNode().ActiveSelf());
}

TEST(Popups, ANonModalPopupNeverTouchesTheBackdrop) {
    PopupScene scene;
    auto& note = scene.Plain("Note", false);
    note.Show();
    scene.Frames(2);
    EXPECT_EQ(note.GetNode().Parent(), scene.canvas);
    EXPECT_FALSE(scene.backdrop->IsVisible);
}

TEST(Popups, ReturnPressedTwiceConfirmsOnce) {
    PopupScene scene;
    auto& popup = scene.Confirm("Question");
    int confirmed = 0;
    popup.Show(Action<>([&] { ++confirmed; }));
    scene.Frames(20);
    scene.Press("Return");
    // The first press has already begun the hide, so this one must find nothing to confirm.
    scene.Press("Return"); // while the popup fades out
    scene.Frames(30);
    EXPECT_EQ(confirmed, 1);
}

TEST(Popups, ValidationWaitsForTheValidateButton) {
    PopupScene scene;
    auto& popup = scene.Confirm("Question");
    int confirmed = 0;
    popup.Show(Action<>([&] { ++confirmed; }));
    scene.Frames(20);
    // Return acts through this button, so switching it off blocks the key.
    popup.ValidateButton->SetInteractable(false);
    scene.Press("Return");
    EXPECT_EQ(confirmed, 0);
    // Escape goes by the other button and still closes the popup.
    scene.Press("Escape");
    scene.Frames(30);
    EXPECT_FALSE(popup.IsVisible);
}

TEST(Popups, EscapeClosesEvenWhileTheCloseButtonIsNotInteractable) {
    PopupScene scene;
    auto& popup = scene.Confirm("Question");
    int cancelled = 0;
    popup.Show(Action<>([] {}), Action<>([&] { ++cancelled; }));
    scene.Frames(20);
    // In contrast to Return, Escape must work even though its button is switched off, and the
    // cancel action must still run.
    popup.EscapeButton->SetInteractable(false);
    scene.Press("Escape");
    EXPECT_EQ(cancelled, 1);
    EXPECT_FALSE(popup.IsVisible);
}

TEST(Popups, ACancelActionBelongsToItsOwnQuestion) {
    PopupScene scene;
    auto& popup = scene.Confirm("Question");
    int cancelled = 0;
    popup.Show(Action<>([] {}), Action<>([&] { ++cancelled; }));
    scene.Frames(20);
    // Confirming leaves the cancel action of this question unused.
    popup.Confirm();
    scene.Frames(30);
    popup.Show(Action<>([] {})); // an unrelated question, asked without a cancel action
    scene.Frames(20);
    // Had the first question's action been kept, this would run it and cancelled would be 1.
    popup.Cancel();
    EXPECT_EQ(cancelled, 0);
}

TEST(Popups, ADescriptionIsOptional) {
    PopupScene scene;
    auto& popup = scene.Plain("Bare", true);
    // A plain popup has no label for the description, and showing it with one must still succeed.
    popup.Show("Nowhere to write this");
    scene.Frames(2);
    EXPECT_TRUE(popup.IsVisible);
}

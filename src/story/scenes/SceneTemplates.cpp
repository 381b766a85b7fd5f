// The templates of the eleven scenes: each is the one dialogue stage dressed with its own picture and name plates,
// and the order in which its speakers take their turns.

#include "story/scenes/SceneTemplates.h"

#include "core/ResourceReferenceTemplate.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/StoryTemplates.h"
#include "screens/helpers/Relays.h"
#include "screens/kit/Kit.h"
#include "story/scenes/DialogueStage.h"
#include "story/scenes/Endings.h"
#include "story/scenes/StoryScenes.h"

using namespace engine;

namespace {

constexpr ETalkerId L = ETalkerId::LEFT_____, R = ETalkerId::_____RIGHT;

/// Registers `name` as a stage of `options` with the scene `S` on it, wired by `wire`.
template <class S, class Wire>
void RegisterScene(const char* name, dialogue::StageOptions options, std::vector<ETalkerId> order, Wire wire) {
    ObjectTemplates::Register(name,
                              [options = std::move(options), order = std::move(order), wire](Node& parent) -> Node& {
                                  const dialogue::Stage stage = dialogue::Build(parent, options);
                                  auto& scene = stage.Root->Add<S>();
                                  if constexpr (std::is_base_of_v<EndingView_base, S>) scene.TalkersOrder = order;
                                  scene.Animator = *stage.Talk;
                                  scene.SecondaryAnimator = *stage.Picture;
                                  scene.PlayerDialogue = *stage.PlayerText;
                                  stage.Next->onClick = HANDLER(scene, NextMessage);
                                  scene.NextButton = stage.Next->GetNode();
                                  scene.NextHint = *stage.NextHint;
                                  wire(scene, stage);
                                  return *stage.Root;
                              });
}

const auto kNoMore = [](auto&, const dialogue::Stage&) {};

/// A stage of the picture folder `scene` whose beats come in at `beats`, with the other speaker's name plate
/// (none for a side that says nothing).
dialogue::StageOptions Dressed(std::string name, const std::string& scene, std::vector<int> beats,
                               std::string other = "") {
    dialogue::StageOptions options;
    options.Name = std::move(name);
    options.Pictures = scene.empty() ? "" : "Texture/Scenes/" + scene + "/";
    options.BeatFrom = std::move(beats);
    options.OtherName = std::move(other);
    return options;
}

} // namespace

void scene_templates::Register() {
    namespace t = story_templates;
    RegisterScene<NightBeaconGreenView>(
        t::NightBeaconGreen, Dressed("NightBeaconGreenView", "NightBeacon", {0, 4, 7}, "talkerJA"),
        {L, L, R, L, L, R, R, L, R, L},
        [](NightBeaconGreenView& scene, const dialogue::Stage& stage) { scene.JADialogue = *stage.OtherText; });
    // The scan's turn is the Assessor's, and the turn after it gives its words back to the pilot.
    auto firstContact = Dressed("FirstContactBlueView", "FirstContact", {0, 3, 6, 10}, "talkerAssessor");
    firstContact.FlashAtStep = FirstContactBlueView::kScanStep;
    firstContact.Skip = true;
    RegisterScene<FirstContactBlueView>(t::FirstContactBlue, firstContact, {L, R, L, R, L, R, L, R, L, L, R, L},
                                        [](FirstContactBlueView& scene, const dialogue::Stage& stage) {
                                            scene.EnemyDialogue = *stage.OtherText;
                                            scene.AEL = *stage.PictureEvents;
                                            scene.SkipDialogButton = stage.Skip->GetNode();
                                            stage.Skip->onClick = HANDLER(scene, SkipDialog);
                                        });
    auto legacy = Dressed("LegacyRedView", "Legacy", {0, 4, 8, 12}, "talkerAssessor");
    legacy.PlayerName.clear();
    RegisterScene<LegacyRedView>(t::LegacyRed, legacy, {R}, [](LegacyRedView& scene, const dialogue::Stage& stage) {
        scene.EnemyDialogue = *stage.OtherText;
    });
    // The ferry's call comes between the pilot's lines as pauses over the picture.
    RegisterScene<SOSYellowView>(t::SOSYellow, Dressed("SOSYellowView", "Sos", {0, 3, 7}),
                                 {R, L, L, L, R, L, L, L, R, L, L, L, L}, kNoMore);
    RegisterScene<ShowCitadelOrange>(t::ShowCitadelOrange, Dressed("ShowCitadelOrange", "ShowCitadel", {0, 3}), {},
                                     kNoMore);
    RegisterScene<OrangeAlienLeavesView>(t::AlienLeavesOrange, Dressed("OrangeAlienLeavesView", "AlienLeaves", {0, 2}),
                                         {}, kNoMore);

    RegisterScene<BlueEndingView>(
        t::BlueEnding, Dressed("BlueEndingView", "StarKing", {0, 7, 14, 20}, "talkerAssessor"),
        {L, R, L, R, L, R, L, R, L, L, R, R, L, R, L, R, L, R, L, R, L, R, L, L, R, L},
        [](BlueEndingView& scene, const dialogue::Stage& stage) { scene.OtherDialogue = *stage.OtherText; });
    RegisterScene<GreenEndingView>(
        t::GreenEnding, Dressed("GreenEndingView", "QuestBegins", {0, 9, 18, 28}, "talkerJA"),
        {R, L, R, L, R, L, R, L, R, R, L, R, L, R, L, R, L, R, L, R, R, L, L, R, L, R, L, R, L, R, L, R, L, R, L, L},
        [](GreenEndingView& scene, const dialogue::Stage& stage) { scene.JADialogue = *stage.OtherText; });
    // The road home ends over the orbit of Earth, with pauses to look at it.
    auto backHome = Dressed("RedEndingView", "", {0});
    backHome.OverPreviousScreen = true;
    RegisterScene<RedEndingView>(t::RedEnding, backHome, {L, L, L, R, L, L, L, L, R, L, L, L, L}, kNoMore);
    RegisterScene<YellowEndingView>(t::YellowEnding, Dressed("YellowEndingView", "NewEarth", {0, 4, 8, 12}),
                                    {L, L, L, L, R, L, L, L, L, R, L, L, L, L, L, L, L}, kNoMore);
    RegisterScene<OrangeEndingView>(t::OrangeEnding, Dressed("OrangeEndingView", "AlienAlliance", {0, 5, 10}), {},
                                    kNoMore);
}

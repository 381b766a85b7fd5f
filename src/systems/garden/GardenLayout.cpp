// The garden's look: its scenery with the ship on the ground, the panel of the landing's actions, and the talk of
// the encounter as a poster would have it: the people's face in a large round frame, and under it one panel with
// their name, their words and the player's answers beside the player's own small frame.

#include "engine/anim/Animator.h"
#include "engine/anim/Bind.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"
#include "screens/kit/Kit.h"
#include "screens/kit/Theme.h"
#include "screens/popup/Popup.h"
#include "screens/view/View.h"
#include "screens/view/ViewConfiguration.h"
#include "ship/CatalogueIcon.h"
#include "systems/garden/GardenView.h"
#include "systems/garden/RoundPortrait.h"
#include "systems/landing/CostQuestion.h"
#include "systems/landing/GroundLayout.h"
#include "systems/landing/LastChanceWatch.h"
#include "systems/orbit/ActionPanel.h"

using namespace engine;

namespace {

constexpr glm::vec2 kTalkSize{700, 384};
// The panel's width less 32 on each side: 700 - 64 = 636. The answers lose 124 more to the
// player's frame, which is 104 wide with a gap of 20, and so get 512.
constexpr float kInner = kTalkSize.x - 64;
// The player's row: their frame, then the answers of the moment.
constexpr glm::vec2 kAnswers{kInner - 124, 118};

// A popup with an amber title, its words and one button.
Popup& Notice(Node& canvas, const std::string& name, const std::string& titleKey, const std::string& textKey,
              const std::string& buttonName, const std::string& buttonKey, Action<> action) {
    constexpr glm::vec2 kSize{620, 300};
    auto& popup = kit::AddPopup<Popup>(canvas, name, kSize);
    Node& panel = *popup.GetNode().FindChild("Panel");
    auto& title = kit::Label(panel, "Title", titleKey, theme::HeadingSize, kit::Face::Title, theme::Amber);
    title.Box().Pin(Anchor::TopLeft, {40, 32}, {kSize.x - 80, 40});
    auto& words = kit::Label(panel, "Description", textKey, theme::ReadingSize);
    words.Box().Pin(Anchor::TopLeft, {40, 86}, {kSize.x - 80, 100});
    // Without an action of its own the button only closes the popup.
    auto& ok = kit::PrimaryButton(panel, buttonName, buttonKey, action ? std::move(action) : HANDLER(popup, Hide));
    RectOf(ok.GetNode()).Pin(Anchor::BottomRight, {-40, -30}, {240, theme::ButtonHeight});
    // Escape and the validate key both press the one button, so closing the notice by keyboard
    // runs the same action as a tap.
    popup.EscapeButton = ok;
    popup.ValidateButton = ok;
    return popup;
}

// Starts invisible, so nothing flashes up before a clip first sets the opacity.
CanvasGroup& Group(Node& node) {
    auto& group = node.Add<CanvasGroup>();
    group.alpha = 0;
    return group;
}

RoundPortrait& Portrait(Node& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position, float size) {
    auto& rect = ui::Child(parent, name);
    rect.Pin(anchor, position, {size, size});
    auto& portrait = rect.Add<RoundPortrait>();
    // The picture takes no taps, so it cannot block a control that lies under it.
    portrait.raycastTarget = false;
    rect.GetNode().SetActive(false);
    return portrait;
}

// One of the player's answers: a line of what the player sees beside the button that closes the talk.
Node& Closing(Node& row, const std::string& name, const std::string& textKey, const std::string& buttonName,
              const std::string& buttonKey, Action<> action) {
    auto& rect = ui::Child(row, name);
    rect.Stretch();
    auto& line = kit::Label(rect.GetNode(), "Line", textKey, theme::ReadingSize, kit::Face::Reading, theme::QuietInk);
    // The line is 512 - 230 = 282 wide and the button 214, which leaves 16 units between them.
    line.Box().Pin(Anchor::Left, {0, 0}, {kAnswers.x - 230, kAnswers.y});
    line.SetAlign(HAlign::Left, VAlign::Middle);
    auto& button = kit::PrimaryButton(rect.GetNode(), buttonName, buttonKey, std::move(action));
    RectOf(button.GetNode()).Pin(Anchor::Right, {0, 0}, {214, theme::ButtonHeight});
    rect.GetNode().SetActive(false);
    return rect.GetNode();
}

// The two answers to the aliens' opening phrase. Both only start the reload clip; ResolveDiplomacy
// then hides this node and chooses the next one.
Node& Question(Node& row, GardenView& view) {
    auto& rect = ui::Child(row, "DiplomacyDialogue");
    rect.Stretch();
    auto& buttons = ui::Child(rect.GetNode(), "Answers");
    buttons.Pin(Anchor::Center, {0, 0}, {kAnswers.x, theme::ButtonHeight});
    buttons.Add<Row>(Row::Options{.spacing = 24, .fillMain = true});
    // Half of the row each, after the gap: (512 - 24) / 2 = 244.
    for (auto* button : {&kit::Button(buttons.GetNode(), "Approve", "approve", HANDLER(view, Approve)),
                         &kit::Button(buttons.GetNode(), "Disapprove", "disapprove", HANDLER(view, Disapprove))})
        RectOf(button->GetNode()).SetSize({(kAnswers.x - 24) / 2, theme::ButtonHeight});
    rect.GetNode().SetActive(false);
    return rect.GetNode();
}

// The resources the people may have: twelve icons in two rows, the chosen one bright and ringed, beside the gift
// and the refusal.
Node& Gift(Node& row, GardenView& view) {
    auto& rect = ui::Child(row, "GiveResourceDialogue");
    rect.Stretch();
    // Six cells to a row, then a clear gap before the buttons, so that no icon lies under them.
    constexpr float kCell = 46, kGap = 5, kButtonWidth = 184;
    // With these values the row needs 276 + 25 + 24 + 184 = 509 of the 512 units there are. A
    // larger cell, gap or button fails to compile here and does not overlap on the screen.
    static_assert(6 * kCell + 5 * kGap + 24 + kButtonWidth <= kAnswers.x);
    auto& grid = ui::Child(rect.GetNode(), "ResourceIcons");
    grid.Pin(Anchor::Left, {0, 0}, {6 * kCell + 5 * kGap, 2 * kCell + kGap});
    for (int i = 0; i < 12; ++i) {
        auto& cell = ui::Child(grid.GetNode(), "SelectResource " + std::to_string(i));
        // Column and row come from the remainder and the quotient by six: cell 7 is in column 1 of
        // row 1, at 51, 51.
        cell.Pin(Anchor::TopLeft,
                 {static_cast<float>(i % 6) * (kCell + kGap), static_cast<float>(i / 6) * (kCell + kGap)},
                 {kCell, kCell});
        auto& ring = cell.Add<Shape>();
        ring.AddRoundedRect(6, theme::PanelFill.WithAlpha(0.01F));
        ring.AddStroke(Shape::CutRectPoints(0, 0), 3, Color{1, 1, 1, 1}, true);
        // The stroke is white and the shape's own colour amber with no opacity. PaintIcons shows
        // or hides the ring by changing that colour alone.
        ring.color = theme::Amber.WithAlpha(0);
        // The index is captured by value, since each cell needs its own; a reference to the loop's
        // variable would dangle after the loop.
        cell.Add<Button>(Action<>(view, [&view, i] { view.SelectResource(i); }));
        auto& picture = ui::Child(cell.GetNode(), "Icon");
        picture.Stretch(Insets::All(6));
        // Icon and ring are stored under the cell's number, which is also what SelectResource
        // receives and what indexes the offer. The three have to keep the same order.
        view.ui.ResourceIcons[static_cast<size_t>(i)] = CatalogueIcon::Fill(picture.GetNode(), theme::SmallSize);
        view.ui.ResourceRings[static_cast<size_t>(i)] = ring;
        // Hidden until ResolveDiplomacy knows how many resources there are to offer.
        cell.GetNode().SetActive(false);
    }
    auto& give = kit::PrimaryButton(rect.GetNode(), "GiveResource", "giveResource", HANDLER(view, GiveResource));
    // Two buttons of 56 in a row 118 high, one at the top and one at the bottom, leave 6 units
    // between them.
    RectOf(give.GetNode()).Pin(Anchor::TopRight, {0, 0}, {kButtonWidth, 56});
    auto& refuse =
        kit::Button(rect.GetNode(), "RewardTradeCancelled", "tradeRefuse", HANDLER(view, RewardTradeCancelled));
    RectOf(refuse.GetNode()).Pin(Anchor::BottomRight, {0, 0}, {kButtonWidth, 56});
    rect.GetNode().SetActive(false);
    return rect.GetNode();
}

// Builds the talk and the animator that paces it. The clips do more than fade: their events call
// the view's methods that move the conversation on, so the talk cannot advance without them.
void Talk(Node& screen, GardenView& view) {
    auto& talk = ui::Child(screen, "Talk");
    talk.Stretch();
    auto& talkGroup = Group(talk.GetNode());
    view.ui.Talk = talk.GetNode();
    // Centred over the panel: 40 from the edge plus (700 - 300) / 2 = 200 puts its right side 240
    // in. Its bottom is 36 + 384 - 14 = 406 units up while the panel's top is at 420, so the frame
    // overlaps the panel by 14.
    view.ui.AlienPortrait = Portrait(talk.GetNode(), "AlienPortrait", Anchor::BottomRight,
                                     {-40 - (kTalkSize.x - 300) / 2, -36 - kTalkSize.y + 14}, 300);

    auto& panel = kit::PanelBox(talk.GetNode(), "AlienDialogue");
    panel.Pin(Anchor::BottomRight, {-40, -36}, kTalkSize);
    view.ui.AlienDialogue = panel.GetNode();
    auto& words = ui::Child(panel.GetNode(), "AlienWords");
    words.Stretch();
    // The aliens' words and the player's answers have separate groups, because the clip after a
    // gift hides the answers fully but only dims the words.
    auto& wordsGroup = words.Add<CanvasGroup>();
    view.ui.AlienWords = words.GetNode();
    auto& name = kit::Caption(words.GetNode(), "AlienRaceName", "", 26, kit::Face::Title, theme::Amber);
    name.Box().Pin(Anchor::TopLeft, {32, 26}, {kInner, 36});
    name.SetWrap(false);
    view.ui.AlienRaceName = name;
    auto& text = kit::Caption(words.GetNode(), "AlienText", "", theme::ReadingSize);
    text.Box().Pin(Anchor::TopLeft, {32, 70}, {kInner, 160});
    view.ui.AlienText = text;

    auto& answers = ui::Child(panel.GetNode(), "PlayerDialogues");
    answers.Pin(Anchor::BottomLeft, {32, -24}, {kInner, kAnswers.y});
    auto& answersGroup = answers.Add<CanvasGroup>();
    // Both names refer to the same node, so switching one off switches off the other.
    view.ui.PlayerDialogues = answers.GetNode();
    view.ui.PlayerWords = answers.GetNode();
    view.ui.PlayerPortrait = Portrait(answers.GetNode(), "PlayerPortrait", Anchor::Left, {0, 0}, 104);
    view.ui.PlayerPortrait->ground = Color::Hex("#2A2440");
    // All the answers are built on top of each other in this one row and start inactive; ShowOnly
    // picks the one to show.
    auto& row = ui::Child(answers.GetNode(), "Answer");
    row.Pin(Anchor::Right, {0, 0}, kAnswers);
    Node& r = row.GetNode();
    view.ui.DiplomacyDialogue = Question(r, view);
    view.ui.GiveResourceDialogue = Gift(r, view);
    view.ui.AlienAfraidDialogue =
        Closing(r, "AlienAfraidDialogue", "gardenAfraid", "RewardAfraid", "gardenAccept", HANDLER(view, RewardAfraid));
    view.ui.DiplomacyFailedDialogue = Closing(r, "DiplomacyFailedDialogue", "gardenHostile", "RewardHostile",
                                              "gardenLeave", HANDLER(view, RewardHostile));
    // Leaving with nothing to trade and refusing to give end in the same action, so both keep the
    // encounter open for another visit.
    view.ui.NothingToTradeDialogue =
        Closing(r, "NothingToTradeDialogue", "gardenNothingToTrade", "RewardTradeCancelled", "gardenLeave",
                HANDLER(view, RewardTradeCancelled));
    view.ui.TradeSuccessDialogue = Closing(r, "TradeSuccessDialogue", "gardenTradeSuccess", "RewardTradeSuccess",
                                           "gardenAccept", HANDLER(view, RewardTradeSuccess));
    view.ui.TradeFailedDialogue = Closing(r, "TradeFailedDialogue", "gardenTradeFailed", "RewardTradeFailed",
                                          "gardenLeave", HANDLER(view, RewardTradeFailed));

    // The talk's four motions, all brief: it comes up, its words turn over after an answer, the player's answers
    // turn over after a gift, and it goes.
    auto& animator = screen.Add<Animator>();
    view.ui.Animator = animator;
    auto& layer = animator.Layer("Talk");
    auto talkAlpha = bind::Alpha(talkGroup);
    auto wordsAlpha = bind::Alpha(wordsGroup);
    auto answersAlpha = bind::Alpha(answersGroup);
    // The setter holds a reference it checks, not a bare pointer, so it does nothing once the
    // panel is gone. The value is added to the resting place of the panel, which must match the
    // position it was pinned at above.
    auto rise = [slider = Ref<RectTransform>(panel)](float y) {
        if (slider) slider->SetPosition({-40, -36 + y});
    };
    auto face = bind::Scale(view.ui.AlienPortrait->GetNode());
    // The resting state holds the talk invisible until the next show clip.
    layer.AddState(Clip("Idle").Track(talkAlpha, {{0, 0}}));
    // The panel rises from 40 units below its place while the face grows to full size. The words
    // and answers are set back to full opacity, in case an earlier clip was cut short during its
    // fade.
    layer.AddState(Clip("GardenPlanet_DialogueShow", 0.35)
                       .Track(talkAlpha, {{0, 0}, {0.25, 1}}, Ease::OutCubic)
                       .Track(Setter<float>(rise), {{0, 40}, {0.35, 0}}, Ease::OutCubic)
                       .Track(face, {{0, glm::vec3{0.85F}}, {0.35, glm::vec3{1}}}, Ease::OutBack)
                       .Track(wordsAlpha, {{0, 1}})
                       .Track(answersAlpha, {{0, 1}}));
    // Holds the end values of the clips that lead here, so nothing jumps on the way in.
    layer.AddState(Clip("Shown")
                       .Track(talkAlpha, {{0, 1}})
                       .Track(wordsAlpha, {{0, 1}})
                       .Track(answersAlpha, {{0, 1}})
                       .Track(face, {{0, glm::vec3{1}}}));
    // The event fires at 0.15 s, exactly when both groups reach zero. If the fade's timing
    // changes, the event has to move with it, or the swap of text and answers would be seen.
    layer.AddState(Clip("GardenPlanet_DialogueReload", 0.4)
                       .Track(wordsAlpha, {{0, 1}, {0.15, 0}, {0.4, 1}}, Ease::InOutCubic)
                       .Track(answersAlpha, {{0, 1}, {0.15, 0}, {0.4, 1}}, Ease::InOutCubic)
                       .Event(0.15, "ResolveDiplomacy"));
    // The same timing, but the words stay faintly visible at 0.2 while the answers vanish.
    // EndPlayerDialogueShow swaps the answers and sets the last phrase at that moment.
    layer.AddState(Clip("GardenPlanet_PlayerDialogueShow", 0.4)
                       .Track(answersAlpha, {{0, 1}, {0.15, 0}, {0.4, 1}}, Ease::InOutCubic)
                       .Track(wordsAlpha, {{0, 1}, {0.15, 0.2F}, {0.4, 1}}, Ease::InOutCubic)
                       .Event(0.15, "EndPlayerDialogueShow"));
    // The event sits at the clip's very end, so the nodes are switched off only after the fade has
    // finished.
    layer.AddState(Clip("GardenPlanet_DialogueHide", 0.25)
                       .Track(talkAlpha, {{0, 1}, {0.25, 0}}, Ease::InCubic)
                       .Track(face, {{0, glm::vec3{1}}, {0.25, glm::vec3{0.92F}}}, Ease::InCubic)
                       .Event(0.25, "EndHideDialogues"));
    // These three clips settle into the held state once they have played through; the hide clip
    // goes back to the resting state.
    for (const char* state :
         {"GardenPlanet_DialogueShow", "GardenPlanet_DialogueReload", "GardenPlanet_PlayerDialogueShow"})
        layer.AddTransition(state, "Shown").ExitTime(1);
    layer.AddTransition("GardenPlanet_DialogueHide", "Idle").ExitTime(1);
    // The strings tie the clips' events to the view's methods. They must match the names given in
    // the clips above, and the compiler does not check them.
    animator.OnEvent("ResolveDiplomacy", HANDLER(view, ResolveDiplomacy));
    animator.OnEvent("EndPlayerDialogueShow", HANDLER(view, EndPlayerDialogueShow));
    animator.OnEvent("EndHideDialogues", HANDLER(view, EndHideDialogues));
    // Starts switched off, which ShowDiplomacy and HideDialogues read as no talk being under way.
    talk.GetNode().SetActive(false);
}

} // namespace

GardenView& GardenView::Build(Node& canvas) {
    // The ship stands left of the talk's panel in the narrowest window.
    auto& view = BuildGround<GardenView>(canvas, "GardenView", glm::vec2{0.2F, 0.88F});
    Node& screen = view.GetNode();

    auto parts = actions::ActionPanel(screen);
    view.ui.PanelButtons = parts.panel;
    view.ui.BodyName = parts.title;
    view.ui.BodyDescription = parts.description;
    actions::Add(parts, "ShowPopupDrill", "drill", HANDLER(view, ShowPopupDrill));
    // The encounter's button is kept in view.ui, unlike the drill's and the take-off's, so that
    // the view can reach it later.
    view.ui.EncounterLifeButton =
        actions::Add(parts, "ShowDiplomacy", "encounterLife", HANDLER(view, ShowDiplomacy), true).GetNode();
    actions::Add(parts, "ShowPopupTakeOff", "takeOff", HANDLER(view, ShowPopupTakeOff));
    Talk(screen, view);

    // The question and the notices below are built on the canvas and not on the garden's screen,
    // so switching off the screen does not by itself close them.
    auto takeOff = landing::TakeOffQuestion(canvas, HANDLER(view, HidePopupTakeOff), HANDLER(view, TakeOff));
    view.ui.PopupTakeOff = takeOff.popup;
    view.ui.FuelText = takeOff.fuel;
    view.ui.OxygenText = takeOff.oxygen;
    // The empty action makes the button simply hide the popup, as Notice falls back to that.
    view.ui.PopupGainOxygen =
        Notice(canvas, "PopupGainOxygen", "gardenOxygenTitle", "gardenOxygenText", "Hide", "ok", Action<>());
    view.ui.PopupLeaveAlien = Notice(canvas, "PopupLeaveAlien", "gardenHomeTitle", "gardenHomeText",
                                     "AfterPopupGetAlien", "gardenFarewell", HANDLER(view, AfterPopupGetAlien));
    view.ui.Watch = canvas.AddChild("GardenTakeOffLastChance").Add<LastChanceWatch>();
    // Switched off before it is registered; it shows only once a change of view activates it.
    screen.SetActive(false);
    if (auto* registry = View::Instance.Get()) {
        // The configuration is dereferenced without a check, so BuildGround has to have added one
        // to the screen's own node.
        registry->GardenScreen = *screen.Get<ViewConfiguration>();
        registry->GardenView = screen;
    }
    GardenView::Instance = view;
    return view;
}

// The surface's look: the scenery under everything, the small ship on the ground, the drill and take-off panel,
// the take-off question with its costs, the artifact's popup and the emissary's dialogue across the foot.

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"
#include "screens/kit/Kit.h"
#include "screens/kit/Theme.h"
#include "screens/popup/Popup.h"
#include "screens/view/View.h"
#include "screens/view/ViewConfiguration.h"
#include "systems/landing/CostQuestion.h"
#include "systems/landing/GroundLayout.h"
#include "systems/landing/LandView.h"
#include "systems/landing/LastChanceWatch.h"
#include "systems/orbit/ActionPanel.h"

using namespace engine;

namespace {

// Fills the parent by default; callers inside a frame then stretch it again with insets, so that
// the picture stays clear of the edge.
Image& Picture(Node& parent, const std::string& name) {
    auto& rect = ui::Child(parent, name);
    rect.Stretch();
    auto& image = rect.Add<Image>();
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

// A dark frame with two cut corners, for a picture or a face.
Node& Frame(Node& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    auto& rect = ui::Child(parent, name);
    rect.Pin(anchor, position, size);
    auto& frame = rect.Add<Shape>();
    frame.raycastTarget = false;
    constexpr uint8_t kCorners = TopLeftCorner | BottomRightCorner;
    // The fill goes in before the edge, and both take the same corners and cut so that the line
    // follows the shape.
    frame.AddCutRect(theme::CornerCut, kCorners, theme::Space);
    frame.AddCutRectEdge(theme::CornerCut, kCorners, theme::EdgeWidth, theme::PanelEdge);
    return rect.GetNode();
}

// The view keeps the two figures because the prices are not known yet: LoadView writes them at
// each landing.
void TakeOffPopup(Node& canvas, LandView& view) {
    auto parts = landing::TakeOffQuestion(canvas, HANDLER(view, HidePopupTakeOff), HANDLER(view, TakeOff));
    view.ui.FuelText = parts.fuel;
    view.ui.OxygenText = parts.oxygen;
    view.ui.PopupTakeOff = parts.popup;
}

// The frame spans 40 to 280 and the text 310 to 720, which leaves 40 at the right of a panel 760
// wide. Changing the frame's width means moving the text as well.
void ArtifactPopup(Node& canvas, LandView& view) {
    constexpr glm::vec2 kSize{760, 440};
    auto& popup = kit::AddPopup<Popup>(canvas, "PopupArtifact", kSize);
    Node& panel = *popup.GetNode().FindChild("Panel");
    auto& title = kit::Label(panel, "Title", "artifactTitle", theme::HeadingSize, kit::Face::Title, theme::Amber);
    title.Box().Pin(Anchor::TopLeft, {40, 32}, {kSize.x - 80, 40});
    Node& frame = Frame(panel, "ArtifactFrame", Anchor::TopLeft, {40, 92}, {240, 240});
    auto& picture = Picture(frame, "ArtifactImage");
    picture.Box().Stretch(Insets::All(14));
    view.ui.ArtifactImage = picture;
    auto& words = kit::Caption(panel, "ArtifactText", "", theme::ReadingSize);
    words.Box().Pin(Anchor::TopLeft, {310, 92}, {kSize.x - 350, 240});
    view.ui.ArtifactText = words;
    auto& take = kit::PrimaryButton(panel, "GetArtifact", "artifactTake", HANDLER(view, GetArtifact));
    RectOf(take.GetNode()).Pin(Anchor::BottomRight, {-40, -30}, {240, theme::ButtonHeight});
    // Only the validating button is wired here, and it runs GetArtifact, which both closes the
    // popup and opens the result.
    popup.ValidateButton = take;
    view.ui.PopupArtifact = popup;
}

// Hangs from the screen, unlike the other two popups, which hang from the canvas. The holder fixes
// its place at the foot, and the popup is built inside it at the same size.
void EmissaryDialog(Node& screen, LandView& view) {
    constexpr glm::vec2 kSize{1120, 300};
    auto& holder = ui::Child(screen, "DialogHolder");
    holder.Pin(Anchor::Bottom, {0, -24}, kSize);
    auto& popup = kit::AddPopup<Popup>(holder.GetNode(), "PopupDialog", kSize, false);
    Node& panel = *popup.GetNode().FindChild("Panel");
    Node& alien = Frame(panel, "AlienFrame", Anchor::Left, {28, 0}, {230, 230});
    auto& alienFace = Picture(alien, "AlienPortrait");
    alienFace.Box().Stretch(Insets::All(10));
    view.ui.AlienPortrait = alienFace;
    Node& player = Frame(panel, "PlayerFrame", Anchor::Right, {-28, 0}, {230, 230});
    auto& playerFace = Picture(player, "PlayerPortrait");
    playerFace.Box().Stretch(Insets::All(18));
    view.ui.PlayerPortrait = playerFace;
    auto& name = kit::Caption(panel, "AlienRaceName", "", theme::HeadingSize, kit::Face::Title, theme::Amber);
    // Each face takes 28 + 230 = 258 from its side. The words begin at 290 and are 1120 - 580 =
    // 540 wide, ending 290 from the right, so they clear both faces.
    name.Box().Pin(Anchor::TopLeft, {290, 30}, {kSize.x - 580, 40});
    view.ui.AlienRaceName = name;
    auto& words = kit::Caption(panel, "AlienText", "", theme::ReadingSize);
    words.Box().Pin(Anchor::TopLeft, {290, 80}, {kSize.x - 580, 120});
    view.ui.AlienText = words;
    auto& done =
        kit::PrimaryButton(panel, "FinishEmissaryDialog", "emissaryWelcome", HANDLER(view, FinishEmissaryDialog));
    // The same 290 from the right lines the button up with the end of the words.
    RectOf(done.GetNode()).Pin(Anchor::BottomRight, {-290, -26}, {260, theme::ButtonHeight});
    popup.ValidateButton = done;
    view.ui.PopupDialog = popup;
}

} // namespace

// Builds the whole surface once under the canvas and leaves it switched off. The references
// gathered in view.ui are what the view's methods work through later, and those methods test most
// of them before use.
LandView& LandView::Build(Node& canvas) {
    auto& view = BuildGround<LandView>(canvas, "LandView", glm::vec2{0.38F, 0.9F});
    Node& screen = view.GetNode();

    // Comes before the two buttons, which are added to the parts it returns.
    auto parts = actions::ActionPanel(screen);
    view.ui.PanelButtons = parts.panel;
    view.ui.BodyName = parts.title;
    view.ui.BodyDescription = parts.description;
    actions::Add(parts, "ShowPopupDrill", "drill", HANDLER(view, ShowPopupDrill));
    actions::Add(parts, "ShowPopupTakeOff", "takeOff", HANDLER(view, ShowPopupTakeOff), true);
    EmissaryDialog(screen, view);
    // These two are children of the canvas, so switching the screen off does not reach them:
    // UnloadView hides them itself.
    TakeOffPopup(canvas, view);
    ArtifactPopup(canvas, view);
    // The watch too sits on a node of its own beside the screen, outside what is switched off
    // below.
    view.ui.Watch = canvas.AddChild("TakeOffLastChance").Add<LastChanceWatch>();
    screen.SetActive(false);
    // Without a View the surface is still built, but not registered. LoadView reads LandScreen
    // from here to prepare the ship screen's buttons.
    if (auto* registry = View::Instance.Get()) {
        registry->LandScreen = *screen.Get<ViewConfiguration>();
        registry->LandView = screen;
    }
    LandView::Instance = view;
    return view;
}

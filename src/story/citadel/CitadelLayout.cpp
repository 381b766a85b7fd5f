// The citadel's look: the round hall under its dome, a face badge on each seat as a people takes it (the pilot's
// seat apart and lower), the hall's name and how many are seated at the top left, and the notice of a first
// visit.

#include <array>

#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/helpers/CoverFit.h"
#include "screens/kit/Kit.h"
#include "screens/kit/Theme.h"
#include "screens/popup/Popup.h"
#include "screens/view/View.h"
#include "screens/view/ViewConfiguration.h"
#include "story/citadel/CitadelView.h"

using namespace engine;

namespace {

// The seats on the hall's picture, as fractions of it: the four delegates' and then the pilot's.
constexpr std::array<glm::vec2, 4> kSeats{{{555.0F / 1920, 450.0F / 1080},
                                           {825.0F / 1920, 390.0F / 1080},
                                           {1095.0F / 1920, 390.0F / 1080},
                                           {1365.0F / 1920, 450.0F / 1080}}};
constexpr glm::vec2 kPilotSeat{1565.0F / 1920, 640.0F / 1080};
// Inside the seat's round place at the canvas's height.
constexpr float kBadge = 88;

Image& Hall(Node& screen) {
    auto& rect = ui::Child(screen, "Hall");
    rect.Stretch();
    auto& image = rect.Add<Image>(Texture::Load("Texture/Backdrops/Citadel.png"));
    image.raycastTarget = false;
    rect.Add<CoverFit>().focus = {0.5F, 0.5F};
    return image;
}

/// A face on a seat's round place, where the hall's picture leaves room for it.
Image& Badge(Node& screen, Image& hall, const std::string& name, glm::vec2 seat) {
    auto& rect = ui::Child(screen, name);
    rect.SetSize({kBadge, kBadge});
    auto& place = rect.Add<OnPicture>();
    place.picture = hall;
    place.point = seat;
    auto& image = rect.Add<Image>();
    image.preserveAspect = true;
    image.raycastTarget = false;
    rect.GetNode().SetActive(false);
    return image;
}

Node& PilotBadge(Node& screen, Image& hall) {
    Image& face = Badge(screen, hall, "PlayerSlot", kPilotSeat);
    face.texture = Texture::Load("Texture/Icons/SpaceShip.png");
    face.color = theme::Amber;
    return face.GetNode();
}

void Heading(Node& screen, CitadelView& view) {
    auto& title = kit::Label(screen, "Title", "citadelTitle", theme::HeadingSize + 6, kit::Face::Title, theme::Ink);
    title.Box().Pin(Anchor::BottomLeft, {64, -84}, {640, 44});
    auto style = title.Style();
    style.capitals = true;
    title.SetStyle(style);
    auto& seats = kit::Caption(screen, "Seats", "", theme::ReadingSize, kit::Face::Reading, theme::QuietInk);
    seats.Box().Pin(Anchor::BottomLeft, {66, -46}, {640, 30});
    view.ui.Seats = seats;
}

Popup& FirstVisit(Node& canvas) {
    constexpr glm::vec2 kSize{660, 400};
    auto& popup = kit::AddPopup<Popup>(canvas, "FirstTimeCitadelPopup", kSize);
    Node& panel = *popup.GetNode().FindChild("Panel");
    auto& title = kit::Label(panel, "Title", "citadelTitle", theme::HeadingSize, kit::Face::Title, theme::Amber);
    title.Box().Pin(Anchor::TopLeft, {40, 32}, {kSize.x - 80, 40});
    auto& words = kit::Label(panel, "Description", "firstTimeCitadel", theme::ReadingSize);
    words.Box().Pin(Anchor::TopLeft, {40, 88}, {kSize.x - 80, 200});
    auto& ok = kit::PrimaryButton(panel, "Hide", "ok", HANDLER(popup, Hide));
    RectOf(ok.GetNode()).Pin(Anchor::BottomRight, {-40, -30}, {240, theme::ButtonHeight});
    popup.EscapeButton = ok;
    popup.ValidateButton = ok;
    return popup;
}

} // namespace

CitadelView& CitadelView::Build(Node& canvas) {
    auto& rect = ui::Child(canvas, "CitadelView");
    rect.Stretch();
    rect.GetNode().SetSiblingIndex(0);
    Node& screen = rect.GetNode();
    auto& view = rect.Add<CitadelView>();
    auto& configuration = rect.Add<ViewConfiguration>();
    ScreenTransition record;
    record.ShowBackground = false;
    configuration.ScreenTransitions.push_back(record);

    Image& hall = Hall(screen);
    for (size_t i = 0; i < kSeats.size(); ++i)
        view.ui.alienSlots.emplace_back(Badge(screen, hall, "AlienSlot" + std::to_string(i), kSeats[i]));
    view.ui.playerSlot = PilotBadge(screen, hall);
    Heading(screen, view);
    view.ui.FirstTimeCitadelPopup = FirstVisit(canvas);

    screen.SetActive(false);
    if (auto* registry = View::Instance.Get()) registry->CitadelScreen = configuration;
    Instance = view;
    return view;
}

// The ship chooser's look: the title, the ship's picture between two arrows with the lock over it and the line
// that says how to unlock it beneath, the spec bars and the three feed slots on the right, the cargo slots under
// the picture, and Cancel and OK along the foot.

#include "core/EnumNames.h"
#include "core/GameplayManager.h"
#include "core/catalogue/Data.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"
#include "frontend/menu/PopupChooseShip.h"
#include "screens/kit/Controls.h"
#include "screens/kit/Kit.h"
#include "screens/kit/Theme.h"
#include "screens/sound/PressButton.h"
#include "ship/CatalogueIcon.h"
#include "ship/cargo/CargoGrid.h"
#include "ship/screen/SpecPanel.h"

using namespace engine;

namespace {

constexpr glm::vec2 kSize{1000, 740};
constexpr float kMargin = 32;
constexpr float kControl = 56;
// The left column: the picture's stage above the cargo.
constexpr float kLeftWidth = 580;
constexpr glm::vec2 kStage{kLeftWidth, 240};
constexpr glm::vec2 kPicture{480, 240};
constexpr float kStageTop = 84;
constexpr float kCargoTop = kStageTop + kStage.y + 64;
constexpr float kRightLeft = kMargin + kLeftWidth + 24;
constexpr float kRightWidth = kSize.x - kRightLeft - kMargin;

// A square arrow in the look of the dark buttons, named after what it runs, taller than wide beside the picture.
void ArrowButton(Node& parent, const std::string& name, const std::string& picture, glm::vec2 anchor, float x,
                 Action<> action) {
    auto& icon = kit::IconButton(parent, name, Texture::Load(picture), 28, std::move(action));
    RectOf(*icon.GetNode().Parent()).Pin(anchor, {x, 0}, {kControl, kControl + 24});
}

void Stage(Node& panel, PopupChooseShip& popup) {
    auto& stage = ui::Child(panel, "Stage");
    stage.Pin(Anchor::TopLeft, {kMargin, kStageTop}, kStage);
    // A soft pool of light under the ship, so a locked one reads as a shape against it.
    auto& pool = ui::Child(stage.GetNode(), "Pool");
    pool.Pin(Anchor::Center, {0, 8}, {kStage.x - 120, kStage.y - 40});
    auto& light = pool.Add<Shape>();
    light.AddRoundedRect(90, theme::PanelEdge.WithAlpha(0.35F), 8);
    light.raycastTarget = false;

    auto& picture = ui::Child(stage.GetNode(), "SpaceShipImage");
    picture.SetAnchors({0, 0.5F}, {0, 0.5F}).SetPivot({0, 0.5F}).SetSize(kPicture).SetPosition({0, 0});
    auto& image = picture.Add<Image>();
    image.preserveAspect = true;
    image.raycastTarget = false;
    popup.spaceShipImage = image;

    auto& lock = ui::Child(stage.GetNode(), "Lock");
    lock.Pin(Anchor::Center, {0, 0}, {96, 96});
    auto& ring = ui::Child(lock.GetNode(), "Ring");
    ring.Stretch({-14, -14, -14, -14});
    auto& circle = ring.Add<Shape>();
    circle.AddRoundedRect(62, Color{1, 1, 1, 0.16F}, 10);
    circle.raycastTarget = false;
    auto& padlock = ui::Child(lock.GetNode(), "Padlock");
    padlock.Stretch({8, 8, 8, 8});
    auto& padlockImage = padlock.Add<Image>(Texture::Load("Texture/Icons/Lock.png"));
    padlockImage.preserveAspect = true;
    padlockImage.raycastTarget = false;
    popup.lockImage = lock.GetNode();

    ArrowButton(stage.GetNode(), "PreviousShip", "Texture/Icons/Previous.png", Anchor::Left, 0,
                HANDLER(popup, PreviousShip));
    ArrowButton(stage.GetNode(), "NextShip", "Texture/Icons/Next.png", Anchor::Right, 0, HANDLER(popup, NextShip));

    auto& locked = kit::Caption(panel, "LockedText", "", theme::ReadingSize, kit::Face::Reading, theme::Ink);
    locked.Box().Pin(Anchor::TopLeft, {kMargin, kStageTop + kStage.y + 6}, {kLeftWidth, 52});
    locked.SetAlign(HAlign::Center, VAlign::Middle);
    popup.lockedText = locked;
}

// The feed slots: the gauge's picture in a dashed frame, the resources that feed it beneath.
void Feeds(Node& panel, PopupChooseShip& popup, float top) {
    auto& box = kit::PanelBox(panel, "Maintenance");
    box.Pin(Anchor::TopLeft, {kRightLeft, top}, {kRightWidth, 180});
    const SpaceShipResourceType gauges[] = {SpaceShipResourceType::Fuel, SpaceShipResourceType::Oxygen,
                                            SpaceShipResourceType::Hull};
    const char* keys[] = {"fuel", "oxygen", "hull"};
    for (size_t i = 0; i < 3; ++i) {
        const std::string name = NameOf(gauges[i]);
        const float x = (static_cast<float>(i) + 0.5F) / 3;
        auto& label = kit::Label(box.GetNode(), name + "Label", keys[i], theme::SmallSize, kit::Face::Title);
        label.Box().SetAnchors({x, 0}, {x, 0}).SetPivot({0.5F, 0}).SetSize({110, 28}).SetPosition({0, 16});
        label.SetAlign(HAlign::Center, VAlign::Middle).SetWrap(false);
        auto style = label.Style();
        style.capitals = true;
        label.SetStyle(style);
        auto& gauge = ui::Child(box.GetNode(), "Gauge " + name);
        gauge.SetAnchors({x, 0}, {x, 0}).SetPivot({0.5F, 0}).SetSize({60, 60}).SetPosition({0, 50});
        auto& frame = gauge.Add<Shape>();
        frame.AddCutRect(8, TopLeftCorner | BottomRightCorner, theme::DeepSpace.WithAlpha(0.6F));
        frame.AddCutRectEdge(8, TopLeftCorner | BottomRightCorner, theme::EdgeWidth, theme::ControlEdge);
        frame.raycastTarget = false;
        auto& icon = ui::Child(gauge.GetNode(), "Picture");
        icon.Pin(Anchor::Center, {0, 0}, {34, 34});
        auto& image = icon.Add<Image>(Texture::Load("Texture/Icons/" + name + ".png"));
        image.preserveAspect = true;
        image.raycastTarget = false;
        image.color = theme::QuietInk;

        MaintenanceSlot slot;
        slot.SpaceShipResource = gauges[i];
        for (size_t k = 0; k < 2; ++k) {
            auto& resource = ui::Child(box.GetNode(), name + "Resource " + std::to_string(k));
            resource.SetAnchors({x, 0}, {x, 0})
                .SetPivot({0.5F, 0})
                .SetSize({40, 40})
                .SetPosition({static_cast<float>(k) * 46 - 23, 122});
            slot.ListResources[k] = CatalogueIcon::Fill(resource.GetNode(), 18);
        }
        popup.maintenanceSlots[i] = slot;
    }
}

void Ships(Node& panel, PopupChooseShip& popup) {
    auto& container = ui::Child(panel, "SpaceShipsContainer");
    container.Pin(Anchor::TopLeft, {kMargin, kCargoTop}, {kLeftWidth, kSize.y - kCargoTop - 124});
    popup.spaceShipsContainer = container.GetNode();
    // The scene's catalogue: built with the scene, it is not yet published.
    const Data* catalogue = panel.GetInParents<Data>();
    if (!catalogue) return;
    const glm::vec2 box{kLeftWidth, kSize.y - kCargoTop - 124};
    for (int value = static_cast<int>(SpaceShipType::Cube); value <= static_cast<int>(SpaceShipType::Myriad); ++value) {
        ShipModel* model = ShipModel::Build(container.GetNode(), static_cast<SpaceShipType>(value), *catalogue);
        if (!model || !model->Grid) continue;
        CargoGrid& grid = *model->Grid;
        // Hung from the top middle, so that the grid grows down and keeps centred whatever its size.
        RectOf(grid.GetNode()).Pin(Anchor::Top, {0, 0}, box);
        grid.Fit(box, 64);
        model->GetNode().SetActive(false);
    }
}

} // namespace

PopupChooseShip& PopupChooseShip::Build(Node& canvas) {
    auto& popup = kit::AddPopup<PopupChooseShip>(canvas, "PopupChooseShip", kSize);
    // The colours of the story lines, as their goals show on the map.
    popup.redEndingColor = Color::Hex("#FF6B5E");
    popup.greenEndingColor = Color::Hex("#5FD3A6");
    popup.blueEndingColor = Color::Hex("#5AA9FF");
    popup.yellowEndingColor = Color::Hex("#FFE066");
    Node& panel = *popup.GetNode().FindChild("Panel");

    auto& title = kit::Label(panel, "Title", "chooseShipTitle", theme::HeadingSize, kit::Face::Title, theme::Amber);
    title.Box().Pin(Anchor::TopLeft, {kMargin + 8, 30}, {kSize.x - 2 * kMargin, 40});

    Stage(panel, popup);
    auto& specs = SpecPanel::Build(panel, "Specs");
    RectOf(specs.GetNode()).Pin(Anchor::TopLeft, {kRightLeft, kStageTop}, {kRightWidth, 236});
    popup.currentShipSpecs = specs;
    Feeds(panel, popup, kStageTop + 236 + 20);
    Ships(panel, popup);

    auto& answers = ui::Child(panel, "Answers");
    answers.Pin(Anchor::Bottom, {0, -30}, {480, theme::ButtonHeight});
    answers.Add<Row>(Row::Options{.spacing = 20, .fillMain = true});
    auto& cancel = kit::Button(answers.GetNode(), "Cancel", "cancel", HANDLER(popup, Cancel));
    // A second press while the popup eases out starts nothing.
    auto& ok = kit::PrimaryButton(answers.GetNode(), "Apply", "ok", Action<>(popup, [&popup] {
                                      if (popup.IsVisible) popup.Apply();
                                  }));
    for (auto* button : {&cancel, &ok}) RectOf(button->GetNode()).SetSize({230, theme::ButtonHeight});
    popup.EscapeButton = cancel;
    popup.ValidateButton = ok;
    popup.okButton = ok;
    return popup;
}

// How the technology's detail popup looks: its panels down the left in a column, its three actions along the foot.

#include "engine/ui/Button.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/Text.h"
#include "screens/kit/Kit.h"
#include "screens/kit/Theme.h"
#include "ship/CatalogueIcon.h"
#include "ship/technology/PopupTechnologyOptions.h"

using namespace engine;

namespace {
// The column is as wide as the popup less both sides: 900 - 2 * 44 = 812. The 900 must agree with
// the popup's width in Build and with WidthAllOptions, which LoadInfo applies at each filling.
constexpr float kSide = 44, kInner = 900 - 2 * kSide, kActionWidth = 188, kActionHeight = 160;

// A panel of the column, of a fixed height.
RectTransform& ColumnPanel(Node& column, const std::string& name, float height) {
    // The texts of these panels sit on child nodes, so PanelHeight finds none on the panel itself
    // and reads back the height set here. LoadInfo writes it again through the LayoutElement, so
    // both are needed.
    auto& rect = ui::Child(column, name);
    rect.SetSize({kInner, height});
    rect.Add<LayoutElement>().Preferred(-1, height);
    return rect;
}

// A cost or give-back line under an action: up to `count` icons with their tons.
template <size_t N>
void CostIcons(Node& parent, std::array<Ref<CatalogueIcon>, N>& icons, std::array<Ref<Text>, N>* texts) {
    // N comes from the arrays, so the number of icons built follows the fields that LoadInfo later
    // fills.
    auto& row = ui::Child(parent, "Costs");
    row.Pin(Anchor::Top, {0, 40}, {kActionWidth, 48});
    for (size_t i = 0; i < N; ++i) {
        auto& icon = CatalogueIcon::Build(row.GetNode(), "Cost " + std::to_string(i), 44);
        // A step of 92 is an icon of 44, a gap of 4 and a number of 44: the first icon starts at
        // 8, the second at 100.
        RectOf(icon.GetNode()).Pin(Anchor::Left, {8 + 92 * static_cast<float>(i), 0}, {44, 44});
        icons[i] = icon;
        // Passing null for the texts builds the icons without numbers.
        if (!texts) continue;
        // The number is a child of its icon, so LoadInfo hides both by switching off the icon
        // alone.
        auto& quantity = kit::Caption(icon.GetNode(), "Quantity", "", theme::SmallSize, kit::Face::Title);
        quantity.Box().Pin(Anchor::Right, {48, 0}, {44, 28});
        quantity.SetAlign(HAlign::Left, VAlign::Middle).SetWrap(false);
        (*texts)[i] = quantity;
    }
}

// One action: its heading, what it costs or gives back, and its button.
RectTransform& ActionBox(Node& options, const std::string& name, const std::string& headingKey) {
    // From the top of the 160 the heading takes 0 to 32 and the costs 40 to 88, which leaves the
    // lowest 72 for the button that the caller pins to the bottom.
    auto& box = ui::Child(options, name);
    box.SetSize({kActionWidth, kActionHeight});
    auto& heading =
        kit::Label(box.GetNode(), "Heading", headingKey, theme::SmallSize, kit::Face::Title, theme::QuietInk);
    heading.Box().Pin(Anchor::Top, {0, 0}, {kActionWidth, 32});
    heading.SetAlign(HAlign::Center, VAlign::Middle);
    return box;
}
} // namespace

PopupTechnologyOptions& PopupTechnologyOptions::Build(Node& canvas) {
    auto& popup = kit::AddPopup<PopupTechnologyOptions>(canvas, "PopupTechnologyOptions", {900, 688});
    // The popup must already have its "Panel" child here, as the pointer is used unchecked;
    // everything below is built inside it.
    Node& panel = *popup.GetNode().FindChild("Panel");
    popup.ui.RecPopup = RectOf(panel);

    auto& column = ui::Child(panel, "Panels");
    // The column runs from 36 to 476 in the full popup of 688, and the actions start at 688 - 30 -
    // 160 = 498, so the two stay 22 apart. With all five panels shown, the four fixed ones and
    // their gaps take 80 + 34 + 48 + 34 + 4 * 20 = 276, which leaves 164 for the description.
    column.Pin(Anchor::Top, {0, 36}, {kInner, 440});
    column.Add<Column>(Column::Options{.spacing = 20});
    Node& panels = column.GetNode();

    auto& nameIcon = ColumnPanel(panels, "PanelNameIcon", 80);
    popup.ui.PanelNameIcon = nameIcon.GetNode();
    popup.ui.Icon = CatalogueIcon::Build(nameIcon.GetNode(), "Icon", 80);
    RectOf(popup.ui.Icon->GetNode()).Pin(Anchor::Left, {0, 0}, {80, 80});
    auto& name = kit::Caption(nameIcon.GetNode(), "Name", "", theme::HeadingSize, kit::Face::Title, theme::Amber);
    name.Box().Pin(Anchor::Left, {104, 0}, {kInner - 104, 80});
    name.SetAlign(HAlign::Left, VAlign::Middle);
    popup.ui.Name = name;

    auto& state = ColumnPanel(panels, "PanelState", 34);
    popup.ui.PanelState = state.GetNode();
    auto& stateText = kit::Caption(state.GetNode(), "State", "", theme::ReadingSize, kit::Face::Title);
    stateText.Box().Stretch();
    stateText.SetAlign(HAlign::Left, VAlign::Middle);
    popup.ui.State = stateText;

    // Built visible, like the upgrade panel; LoadInfo hides either when it has nothing to tell.
    auto& required = ColumnPanel(panels, "PanelRequired", 48);
    popup.ui.PanelRequired = required.GetNode();
    auto& requiredLabel = kit::Label(required.GetNode(), "RequiredLabel", "technologyUpgradeOf", theme::ReadingSize,
                                     kit::Face::Reading, theme::QuietInk);
    // The label takes the first 200, then the icon 200 to 244, and the name starts at 260 and
    // fills the rest of the column.
    requiredLabel.Box().Pin(Anchor::Left, {0, 0}, {200, 48});
    requiredLabel.SetAlign(HAlign::Left, VAlign::Middle);
    popup.ui.IconRequired = CatalogueIcon::Build(required.GetNode(), "IconRequired", 44);
    RectOf(popup.ui.IconRequired->GetNode()).Pin(Anchor::Left, {200, 0}, {44, 44});
    auto& requiredName = kit::Caption(required.GetNode(), "Required", "", theme::ReadingSize, kit::Face::Title);
    requiredName.Box().Pin(Anchor::Left, {260, 0}, {kInner - 260, 48});
    requiredName.SetAlign(HAlign::Left, VAlign::Middle);
    popup.ui.Required = requiredName;

    auto& upgrade = ColumnPanel(panels, "PanelUpgrade", 34);
    popup.ui.PanelUpgrade = upgrade.GetNode();
    auto& upgradeLabel = kit::Label(upgrade.GetNode(), "UpgradeLabel", "technologyImproves", theme::ReadingSize,
                                    kit::Face::Reading, theme::QuietInk);
    upgradeLabel.Box().Pin(Anchor::Left, {0, 0}, {200, 34});
    upgradeLabel.SetAlign(HAlign::Left, VAlign::Middle);
    auto& upgradeText = kit::Caption(upgrade.GetNode(), "Upgrade", "", theme::ReadingSize, kit::Face::Title);
    upgradeText.Box().Pin(Anchor::Left, {200, 0}, {kInner - 200, 34});
    upgradeText.SetAlign(HAlign::Left, VAlign::Middle);
    popup.ui.Upgrade = upgradeText;

    // Stands in the column directly, without a panel around it: the same node is the text that
    // PanelHeight measures and the panel that LoadInfo moves. Its LayoutElement starts bare
    // because the height is known only once the text is set; the 60 is just a starting size.
    auto& description = kit::Caption(panels, "Description", "", theme::ReadingSize);
    description.Box().SetSize({kInner, 60});
    description.GetNode().Add<LayoutElement>();
    popup.ui.Description = description;
    popup.ui.RecDescription = description.GetNode();

    // The actions along the foot, each above its button: repair, repair with Vexil, dismantle; then the close
    // button, which the short form keeps alone.
    auto& options = ui::Child(panel, "PanelOptions");
    // Three actions and two gaps make 3 * 188 + 2 * 20 = 604, so the row ends at 44 + 604 = 648.
    options.Pin(Anchor::BottomLeft, {kSide, -30}, {3 * kActionWidth + 2 * 20, kActionHeight});
    options.Add<Row>(Row::Options{.spacing = 20, .align = Anchor::BottomLeft});
    popup.ui.PanelOptions = options.GetNode();

    // LoadInfo switches this box and the Vexil one by themselves, hence the two fields.
    auto& repair = ActionBox(options.GetNode(), "PanelRepair", "technologyRepairHeading");
    popup.ui.PanelRepair = repair.GetNode();
    CostIcons(repair.GetNode(), popup.ui.ResourceQuantitiesRepair, &popup.ui.QuantitiesTextRepair);
    auto& repairButton =
        kit::PrimaryButton(repair.GetNode(), "OnRepairClick", "technologyRepair", HANDLER(popup, OnRepairClick));
    RectOf(repairButton.GetNode()).Pin(Anchor::Bottom, {0, 0}, {kActionWidth, theme::ButtonHeight});
    popup.ui.RepareButton = repairButton;

    auto& vexil = ActionBox(options.GetNode(), "PanelRepairVexil", "technologyRepairVexilHeading");
    popup.ui.PanelRepairVexil = vexil.GetNode();
    // Local arrays of one, as the popup keeps a single Vexil icon and no field for its number.
    std::array<Ref<CatalogueIcon>, 1> vexilIcon;
    std::array<Ref<Text>, 1> vexilText;
    CostIcons(vexil.GetNode(), vexilIcon, &vexilText);
    // Moves the icon from CostIcons' 8 to the middle of the box: (188 - 44) / 2 = 72.
    RectOf(vexilIcon[0]->GetNode()).Pin(Anchor::Left, {72, 0}, {44, 44});
    // Written once, because the price is a fixed ton; LoadInfo sets only the icon. Keep it in step
    // with RepareTechnologyWithVexil.
    vexilText[0]->Set("1");
    popup.ui.ResourceQuantitiesRepairVexil = vexilIcon[0];
    auto& vexilButton = kit::Button(vexil.GetNode(), "RepareTechnologyWithVexil", "technologyRepairVexil",
                                    HANDLER(popup, RepareTechnologyWithVexil));
    RectOf(vexilButton.GetNode()).Pin(Anchor::Bottom, {0, 0}, {kActionWidth, theme::ButtonHeight});
    popup.ui.RepareWithVexilButton = vexilButton;

    // No field is kept for this box: it shows and hides with PanelOptions as a whole.
    auto& dismantle = ActionBox(options.GetNode(), "PanelScavenge", "technologyScavengeHeading");
    CostIcons(dismantle.GetNode(), popup.ui.ResourceQuantitiesScavenge, &popup.ui.QuantitiesTextScavenge);
    // The button only asks; ScavangeTechnology runs from the confirmation.
    auto& dismantleButton = kit::Button(dismantle.GetNode(), "ShowPopupConfirmScavangeTechnolgy", "technologyDismantle",
                                        HANDLER(popup, ShowPopupConfirmScavangeTechnolgy));
    RectOf(dismantleButton.GetNode()).Pin(Anchor::Bottom, {0, 0}, {kActionWidth, theme::ButtonHeight});

    // A child of the panel, not of PanelOptions, so it outlives the hiding of the options, and
    // pinned to the bottom so that it follows the panel's height. It starts at 900 - 44 - 188 =
    // 668, the usual 20 after the actions.
    auto& close = kit::Button(panel, "Hide", "technologyClose", HANDLER(popup, Hide));
    RectOf(close.GetNode()).Pin(Anchor::BottomRight, {-kSide, -30}, {kActionWidth, theme::ButtonHeight});
    popup.EscapeButton = close;
    return popup;
}

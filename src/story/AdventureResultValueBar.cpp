// One line of the result screen: its look and its filling.

#include "story/AdventureResultValueBar.h"

#include "core/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "screens/kit/Kit.h"
#include "screens/kit/Theme.h"

using namespace engine;

namespace {
// The line, its LayoutElement and the split between the two captions all use this height, so a
// change here moves them together.
constexpr float kLineHeight = 60;
constexpr float kIcon = 52;
} // namespace

// Init writes through the refs filled here without checking them, so a bar has to come from this
// method before Init is called on it.
AdventureResultValueBar& AdventureResultValueBar::Build(Node& panel) {
    auto& line = ui::Child(panel, "AdventureResultValueBar");
    line.SetSize({560, kLineHeight});
    line.Add<LayoutElement>().Preferred(-1, kLineHeight);
    auto& bar = line.Add<AdventureResultValueBar>();

    auto& icon = ui::Child(line.GetNode(), "Image");
    icon.Pin(Anchor::Left, {0, 0}, {kIcon, kIcon});
    auto& image = icon.Add<Image>();
    image.preserveAspect = true;
    image.raycastTarget = false;
    bar._image = image;
    // The count, like the warning mark below, hangs from the icon's node and not from the line's,
    // so it is placed by the picture's corner and needs that node active to show.
    bar._text = kit::Caption(icon.GetNode(), "Text", "", theme::SmallSize, kit::Face::Title, theme::Amber);
    bar._text->Box().Pin(Anchor::BottomRight, {8, 4}, {48, 28});
    bar._text->SetAlign(HAlign::Right, VAlign::Bottom).SetWrap(false);
    auto& warning = ui::Child(icon.GetNode(), "WarningIcon");
    warning.Pin(Anchor::TopRight, {10, -8}, {24, 24});
    bar._warningIcon = warning.Add<Image>(Texture::Load("Texture/Icons/Warning.png"));
    bar._warningIcon->color = Color::Hex("#FF6B5E");
    bar._warningIcon->preserveAspect = true;
    bar._warningIcon->raycastTarget = false;

    bar._description =
        kit::Caption(line.GetNode(), "Description", "", theme::SmallSize, kit::Face::Reading, theme::QuietInk);
    // The inset 52 + 22 = 74 is the same for the value caption, which keeps both texts lined up
    // beside the icon when kIcon changes.
    bar._description->Box().Stretch({kIcon + 22, 2, 0, kLineHeight / 2});
    bar._description->SetWrap(false);
    bar._value = kit::Caption(line.GetNode(), "Value", "", theme::ReadingSize, kit::Face::Title);
    bar._value->Box().Stretch({kIcon + 22, kLineHeight / 2 - 4, 0, 0});
    bar._value->SetWrap(false);
    return bar;
}

void AdventureResultValueBar::Init(const std::string& resultText, const std::string& resultValue,
                                   std::shared_ptr<Sprite> resultIcon, int resultQuantity, bool showWarning) {
    _description->Set(resultText);
    _value->Set(resultValue);
    // A record whose picture is still to come keeps the place of its icon, so that the count still shows.
    const bool picture = resultIcon && resultIcon->Texture;
    // With no icon and a quantity of 5 the node stays on, the picture gets alpha 0 and the 5
    // shows; with no icon and -1 the node goes off.
    _image->GetNode().SetActive(resultIcon != nullptr || resultQuantity != -1);
    _image->texture = picture ? resultIcon->Texture : nullptr;
    _image->uv = picture ? resultIcon->Uv : engine::Rect{0, 0, 1, 1};
    _image->color.a = picture ? 1.0F : 0.0F;
    // Only -1 means no count: a quantity of 0 is still shown, as "0".
    _text->GetNode().SetActive(resultQuantity != -1);
    _text->Set(std::to_string(resultQuantity));
    _warningIcon->GetNode().SetActive(showWarning);
}

void AdventureResultValueBar::Destroy() {
    GetNode().SetActive(false);
    GetNode().Destroy();
}

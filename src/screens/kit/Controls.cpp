/*
 * Builds a plain centred icon and two controls around it: a square icon button and a row with a
 * check box. Both controls follow one pattern: a Shape on the root gives the tap area, a Button
 * runs the action moved into it, and a PressButton goes beside it. Both return the inner icon, not
 * the button, so that the caller can change or hide the picture. CheckRow itself keeps no checked
 * state.
 */
#include "screens/kit/Controls.h"

#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"
#include "screens/kit/Kit.h"
#include "screens/kit/Theme.h"
#include "screens/sound/PressButton.h"

using namespace engine;

namespace kit {

namespace {
void Tints(engine::Button& button) {
    button.tints.hover = Color{1.35F, 1.35F, 1.45F, 1};
    button.tints.pressed = Color{0.8F, 0.8F, 0.8F, 1};
}
} // namespace

Image& Icon(Node& parent, const std::string& name, std::shared_ptr<Texture> picture, float size, Color color) {
    auto& rect = ui::Child(parent, name);
    rect.Pin(Anchor::Center, {0, 0}, {size, size});
    auto& icon = rect.Add<Image>(std::move(picture));
    icon.color = color;
    icon.preserveAspect = true;
    // The icon lies over its control, so it must let taps through to the shape beneath.
    icon.raycastTarget = false;
    return icon;
}

Image& IconButton(Node& parent, const std::string& name, std::shared_ptr<Texture> picture, float iconSize,
                  Action<> action) {
    auto& rect = ui::Child(parent, name);
    rect.SetSize({ControlSize, ControlSize});
    // SetSize alone serves a parent without a layout; this gives a row or column the same size to
    // work with.
    rect.Add<LayoutElement>().Preferred(ControlSize, ControlSize);
    auto& body = rect.Add<Shape>();
    const uint8_t corners = TopLeftCorner | BottomRightCorner;
    body.AddCutRect(theme::CornerCut, corners, theme::PanelFill.WithAlpha(0.92F));
    body.AddCutRectEdge(theme::CornerCut, corners, theme::EdgeWidth, theme::ControlEdge);
    auto& button = rect.Add<engine::Button>(std::move(action));
    rect.Add<PressButton>().Type = ButtonType::Normal;
    button.target = body;
    Tints(button);
    return Icon(rect.GetNode(), "Icon", std::move(picture), iconSize, theme::Ink);
}

Image& CheckRow(Node& parent, const std::string& name, const std::string& key, float width, Action<> action) {
    auto& rect = ui::Child(parent, name);
    rect.SetSize({width, ControlSize});
    // All but invisible, so the whole row takes the tap and shows the hover.
    auto& body = rect.Add<Shape>();
    body.AddRoundedRect(4, theme::PanelFill.WithAlpha(0.01F));
    auto& button = rect.Add<engine::Button>(std::move(action));
    rect.Add<PressButton>().Type = ButtonType::Normal;

    auto& boxRect = ui::Child(rect.GetNode(), "Box");
    boxRect.Pin(Anchor::Left, {6, 0}, {40, 40});
    auto& box = boxRect.Add<Shape>();
    box.AddCutRect(6, TopLeftCorner | BottomRightCorner, theme::Space);
    box.AddCutRectEdge(6, TopLeftCorner | BottomRightCorner, theme::EdgeWidth, theme::ControlEdge);
    box.raycastTarget = false;
    // The tints go to the box, because on the row's own body, at 0.01 alpha, they would hardly
    // show.
    button.target = box;
    Tints(button);
    auto& mark = Icon(boxRect.GetNode(), "Check", Texture::Load("Texture/Icons/Check.png"), 30, {});

    auto& words = Label(rect.GetNode(), "Label", key, theme::ReadingSize, Face::Title);
    // The box ends at 6 + 40 = 46, so starting at 66 leaves a gap of 20 before the words.
    words.Box().Stretch({66, 0, 0, 0});
    words.SetAlign(HAlign::Left, VAlign::Middle).SetWrap(false);
    words.raycastTarget = false;
    return mark;
}

} // namespace kit

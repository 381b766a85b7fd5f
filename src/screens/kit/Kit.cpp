/*
 * Assembles text, buttons, panel bodies and popup animation out of engine components, with colours
 * and sizes mostly from the theme. Label is a Caption whose words come from the language
 * dictionary, and both kinds of button come from one builder steered by its `primary` flag. Popups
 * and the modal backdrop share one animator setup, whose triggers start the show and the hide and
 * whose events mark their ends. Both are built inactive and with zero alpha, so they aren't seen
 * until they are shown.
 */
#include "screens/kit/Kit.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Bind.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"
#include "screens/LanguageDictionaryItem.h"
#include "screens/RenderingReference.h"
#include "screens/kit/Theme.h"
#include "screens/popup/ModalPanel.h"
#include "screens/popup/Popup.h"
#include "screens/sound/PressButton.h"

using namespace engine;

namespace kit {

std::string FontOf(Face face) {
    const auto& look = RenderingReference::Look();
    return face == Face::Title ? look.NormalFont.Title : look.NormalFont.Reading;
}

Text& Caption(Node& parent, const std::string& name, const std::string& text, float size, Face face, Color color) {
    auto& rect = ui::Child(parent, name);
    TextStyle style;
    style.font = FontOf(face);
    style.size = size;
    // A colour equal to the default Color{} counts as none given and turns into Ink, so that exact
    // value can't be asked for.
    style.color = color == Color{} ? theme::Ink : color;
    return rect.Add<Text>(text, style);
}

Text& Label(Node& parent, const std::string& name, const std::string& key, float size, Face face, Color color) {
    auto& text = Caption(parent, name, "", size, face, color);
    text.GetNode().Add<LanguageDictionaryItem>(key);
    return text;
}

namespace {
// A button: a cut-corner body with an edge, its label centred in capitals, and state colours for hover, press
// and disabled.
engine::Button& MakeButton(Node& parent, const std::string& name, const std::string& key, Action<> action,
                           bool primary) {
    auto& rect = ui::Child(parent, name);
    rect.SetSize({340, theme::ButtonHeight});
    auto& body = rect.Add<Shape>();
    const uint8_t corners = TopLeftCorner | BottomRightCorner;
    if (primary) {
        body.AddCutRect(theme::CornerCut, corners, theme::Amber.WithAlpha(0.92F));
    } else {
        body.AddCutRect(theme::CornerCut, corners, theme::PanelFill.WithAlpha(0.92F));
        body.AddCutRectEdge(theme::CornerCut, corners, theme::EdgeWidth, theme::ControlEdge);
    }
    // The node's name also picks the press sound, by exact match: "Close" gets the closing sound,
    // while "CloseMenu" would get the normal one. Renaming a button can therefore change what is
    // heard.
    auto& button = rect.Add<engine::Button>(std::move(action));
    // Every press is heard; one that backs out or closes has a sound of its own.
    rect.Add<PressButton>().Type = name == "Cancel"                    ? ButtonType::Cancel
                                   : name == "Hide" || name == "Close" ? ButtonType::Close
                                                                       : ButtonType::Normal;
    // The tints are given the body alone as their target; the words are dimmed by `onState` below.
    button.target = body;
    button.tints.hover = primary ? Color{1.08F, 1.05F, 1, 1} : Color{1.35F, 1.35F, 1.45F, 1};
    button.tints.pressed = Color{0.8F, 0.8F, 0.8F, 1};
    button.tints.disabled = Color{0.55F, 0.55F, 0.6F, 0.45F};

    auto& label =
        Label(rect.GetNode(), "Label", key, theme::ButtonTextSize, Face::Title, primary ? theme::Space : theme::Ink);
    label.Box().Stretch({16, 0, 16, 0});
    label.SetAlign(HAlign::Center, VAlign::Middle).SetWrap(false);
    // Caption takes no setting for capitals, so the finished style is read back, changed and set
    // again.
    auto style = label.Style();
    style.capitals = true;
    label.SetStyle(style);
    // A button that can't be used says so with its words too, not only with its body.
    Ref<Text> words = label;
    // The handler holds a Ref and tests it at each change of state, in case the label is gone by
    // then. Every state but Disabled puts back the default tint.
    button.onState = Action<Selectable::State>(button, [words](Selectable::State state) {
        if (words) words->tint = state == Selectable::State::Disabled ? Color{1, 1, 1, 0.4F} : Color{};
    });
    return button;
}
} // namespace

engine::Button& PrimaryButton(Node& parent, const std::string& name, const std::string& key, Action<> action) {
    return MakeButton(parent, name, key, std::move(action), true);
}

// Inside this namespace the function's name hides the widget class, so the type has to be spelled
// engine::Button.
engine::Button& Button(Node& parent, const std::string& name, const std::string& key, Action<> action) {
    return MakeButton(parent, name, key, std::move(action), false);
}

RectTransform& PanelBox(Node& parent, const std::string& name) {
    auto& rect = ui::Child(parent, name);
    auto& body = rect.Add<Shape>();
    const uint8_t corners = TopLeftCorner | BottomRightCorner;
    // The cut takes 18 units off the corner, so the tick below, which starts at x 26, clears it by
    // 8 and runs 60 units to x 86.
    body.AddCutRect(18, corners, theme::PanelFill.WithAlpha(0.96F));
    body.AddCutRectEdge(18, corners, theme::EdgeWidth, theme::PanelEdge);
    // The amber tick along the top edge, after the cut corner.
    body.AddPolygon({{{0, 0}, {26, 0}}, {{0, 0}, {86, 0}}, {{0, 0}, {86, 4}}, {{0, 0}, {26, 4}}}, theme::Amber);
    return rect;
}

namespace {
// The one show and hide of the game's panels: a fade over a fifth of a second, with an optional slide of a few
// units, raising "LoadInfoExtern" once in place and "EndHide" once gone.
Animator& AddShowHide(Node& node, CanvasGroup& group, Ref<RectTransform> slider, Ease in, Ease out) {
    auto& animator = node.Add<Animator>();
    auto& layer = animator.Layer("Base");
    auto alpha = bind::Alpha(group);
    // Writes the whole position, x included, so the slider must rest at {0, 0} from its anchor, as
    // DressPopup pins it. Any other offset would be lost once the slide runs.
    auto slide = [slider](float y) {
        if (slider) slider->SetPosition({0, y});
    };
    const double t = theme::PopupSeconds;
    Clip show("Show", t), hide("Hide", t);
    show.Track(alpha, {{0, 0}, {t, 1}}, in).Event(t, "LoadInfoExtern");
    hide.Track(alpha, {{0, 1}, {t, 0}}, out).Event(t, "EndHide");
    // The backdrop passes no slider and only fades. A panel comes in from y 14 to 0 and leaves
    // from 0 to 10.
    if (slider) {
        show.Track(slide, {{0, 14}, {t, 0}}, in);
        hide.Track(slide, {{0, 0}, {t, 10}}, out);
    }
    layer.AddState(Clip("Hidden").Track(alpha, {{0, 0}}));
    layer.AddState(std::move(show));
    layer.AddState(std::move(hide));
    // Both triggers work from any state, so a hide can cut into a show that is still running. No
    // transition leads back to Hidden: after a hide the animator is left in Hide, whose last alpha
    // is 0 too.
    layer.AddAnyTransition("Show").OnTrigger("Show");
    layer.AddAnyTransition("Hide").OnTrigger("Hide");
    return animator;
}
} // namespace

namespace detail {
void DressPopup(Popup& popup, glm::vec2 size, bool modal) {
    popup.IsModal = modal;
    Node& node = popup.GetNode();
    auto& group = node.Add<CanvasGroup>();
    group.alpha = 0;
    // The panel has to exist before the animator is made, since it is the part that slides. The
    // fade works on the group at the popup's own node, and so takes in the panel and its contents.
    auto& panel = PanelBox(node, "Panel");
    panel.Pin(Anchor::Center, {0, 0}, size);
    popup._animator = AddShowHide(node, group, panel, Ease::OutCubic, Ease::InCubic);
    node.SetActive(false);
}
} // namespace detail

Panel& ModalBackdrop(Node& parent) {
    auto& rect = ui::Child(parent, "ModalPanelPopup");
    rect.Stretch();
    auto& group = rect.Add<CanvasGroup>();
    group.alpha = 0;
    rect.Add<Image>(theme::DeepSpace.WithAlpha(0.72F)); // catches every tap that misses the popup
    auto& backdrop = rect.Add<Panel>();
    rect.Add<ModalPanel>();
    backdrop._animator = AddShowHide(rect.GetNode(), group, nullptr, Ease::OutSine, Ease::InSine);
    rect.GetNode().SetActive(false);
    return backdrop;
}

} // namespace kit

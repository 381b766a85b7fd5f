/*
 * Draws one slot of a cargo grid and passes on its taps. `Draw` reads the slot's model and the
 * light and rebuilds the frame, the marks and the technology's picture in one go. `Refresh` may be
 * called as often as wanted, because it compares a short signature of that state with the one last
 * drawn and redraws only on a difference. Stacks are not drawn here: they have views of their own,
 * and the slot merely takes its empty mark away beneath them.
 */
#include "ship/cargo/SlotView.h"

#include <cctype>
#include <cmath>
#include <numbers>

#include "core/EnumNames.h"
#include "core/catalogue/Technology.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"
#include "screens/LanguageDictionary.h"
#include "screens/RenderingReference.h"
#include "screens/kit/Kit.h"
#include "screens/kit/Theme.h"
#include "ship/CatalogueIcon.h"
#include "ship/EmptySlot.h"
#include "ship/TechnologyItem.h"
#include "ship/cargo/CargoHandling.h"

using namespace engine;

namespace {

constexpr uint8_t kCorners = TopLeftCorner | BottomRightCorner;
const Color kSlotFill = Color::Hex("#0D1428");
const Color kTechnologyFill = Color::Hex("#1B2644");

// The warning mark: a small triangle with a bar and a dot, at the top right corner of the box.
void WarningMark(Shape& shape, Color color) {
    // The offsets are in pixels from the top right corner, so the mark keeps its size and place
    // whatever the size of the slot.
    const glm::vec2 tip{1, 0};
    auto at = [&](float x, float y) { return ShapePoint{tip, {x, y}}; };
    shape.AddPolygon({at(-24, 26), at(-13, 6), at(-2, 26)}, color);
    // Bar and dot come after the triangle because they are painted over it in the dark colour.
    shape.AddPolygon({at(-14, 12), at(-12, 12), at(-12, 19), at(-14, 19)}, theme::DeepSpace);
    shape.AddPolygon({at(-14, 21), at(-12, 21), at(-12, 23), at(-14, 23)}, theme::DeepSpace);
}

} // namespace

void SlotView::OnWake() {
    auto& frame = GetNode().Add<Shape>();
    frame_ = frame;
    auto& content = ui::Child(GetNode(), "Content");
    content.Stretch();
    content_ = content.GetNode();
    // Made after the content, so the marks lie over the technology's picture.
    auto& marks = ui::Child(GetNode(), "Marks");
    marks.Stretch();
    auto& shape = marks.Add<Shape>();
    shape.raycastTarget = false;
    marks_ = shape;
    // Draws nothing while no slot has been set; a later `Refresh` can do it.
    Draw();
}

glm::vec2 SlotView::Center() const { return RectOf(GetNode()).GetRect().Center(); }

// Only the width is read: the slot is taken to be square.
float SlotView::Side() const { return RectOf(GetNode()).GetRect().w; }

// A slot that already holds a stack counts too; a technology or a broken slot does not.
bool SlotView::TakesStacks() const {
    const SlotItem* item = Slot ? Slot->Item() : nullptr;
    return Slot && !Slot->IsBroken && (!item || item->AsResource());
}

// Without a cargo handling there is no lock to ask, so the slot can be tapped.
bool SlotView::Interactable() const { return !CargoHandling::Instance || CargoHandling::Instance->CanMove(); }

void SlotView::OnClick(const PointerEvent& event) {
    if (!Interactable()) return;
    // A tap that lands before the grid has followed a new ship reaches no slot of the old one.
    if (auto* hands = CargoHandling::Instance.Get()) hands->FollowShip();
    // Following a new ship may have taken this very slot off the screen, so it is checked after
    // that call.
    if (!IsActive()) return;
    // The handlers get only the view, so the event is kept where they can read it.
    Click = event;
    // A handler set on the slot itself replaces the shared one; the two are not both told.
    if (OnSlotClick)
        OnSlotClick(*this);
    else if (auto* hands = CargoHandling::Instance.Get())
        hands->OnSlotClick(*this);
}

void SlotView::SetLight(Light light) {
    if (light_ == light) return;
    light_ = light;
    Draw();
}

// Whatever `Draw` comes to depend on must be added here, or a change of it would not show until
// something else changed. With a light of value 0, a broken slot gives "0B", a slot with a stack
// "0S", and a working technology of type 3 without synergies "0T3w".
std::string SlotView::Signature() const {
    std::string s = std::to_string(static_cast<int>(light_));
    const SlotItem* item = Slot ? Slot->Item() : nullptr;
    if (Slot && Slot->IsBroken) s += "B";
    // The empty slot's mark goes under a stack and comes back when the stack leaves.
    if (item && item->AsResource()) s += "S";
    if (const auto* technology = item ? item->AsTechnology() : nullptr) {
        s += "T" + std::to_string(static_cast<int>(technology->Type())) + (technology->IsWorking ? "w" : "x");
        s += technology->SynergyIconShown ? "s" : "";
        // The slash keeps the angles apart: 9 and 0 must not read like 90.
        for (const auto& marker : technology->Synergy) s += "/" + std::to_string(marker.Angle);
    }
    return s;
}

void SlotView::Refresh() {
    if (Signature() != drawn_) Draw();
}

void SlotView::Draw() {
    if (!frame_ || !Slot) return;
    // Recorded before drawing, so the next `Refresh` compares with exactly this state.
    drawn_ = Signature();
    const auto& look = RenderingReference::Look();
    const SlotItem* item = Slot->Item();
    const TechnologyItem* technology = item ? item->AsTechnology() : nullptr;
    const bool broken = Slot->IsBroken;
    Shape& frame = *frame_;
    frame.Clear();
    Color fill = kSlotFill, edge = theme::PanelEdge;
    // A technology sets the colours even if its slot is broken; the crack is still drawn over it
    // further down.
    if (technology) {
        fill = technology->IsWorking ? kTechnologyFill : Color::Lerp(kTechnologyFill, look.ColorProblem, 0.16F);
        edge = technology->IsWorking ? theme::ControlEdge : look.ColorProblem;
    } else if (broken) {
        fill = theme::DeepSpace;
        edge = look.ColorProblem.WithAlpha(0.7F);
    }
    // The light comes last, so its amber edge replaces the problem colour while a stack can go
    // here. `Possible` changes the edge alone, `Target` also mixes 22% amber into the fill.
    if (light_ == Light::Possible) edge = theme::Amber.WithAlpha(0.75F);
    if (light_ == Light::Target) {
        fill = Color::Lerp(fill, theme::Amber, 0.22F);
        edge = theme::Amber;
    }
    frame.AddCutRect(theme::CornerCut, kCorners, fill.WithAlpha(0.94F));
    frame.AddCutRectEdge(theme::CornerCut, kCorners, light_ == Light::Target ? 3.0F : theme::EdgeWidth, edge);

    Shape& marks = *marks_;
    marks.Clear();
    showsEmpty_ = !item && !broken;
    if (showsEmpty_) {
        // An empty slot: a plus where a technology may be built, a small crate where only cargo goes.
        const Color quiet = theme::QuietInk.WithAlpha(0.3F);
        if (!Slot->IsNonConstructibleSlot) {
            // Two crossed bars of 22 by 3 pixels, anchored to the middle of the slot.
            marks.AddPolygon({{{0.5F, 0.5F}, {-11, -1.5F}},
                              {{0.5F, 0.5F}, {11, -1.5F}},
                              {{0.5F, 0.5F}, {11, 1.5F}},
                              {{0.5F, 0.5F}, {-11, 1.5F}}},
                             quiet);
            marks.AddPolygon({{{0.5F, 0.5F}, {-1.5F, -11}},
                              {{0.5F, 0.5F}, {1.5F, -11}},
                              {{0.5F, 0.5F}, {1.5F, 11}},
                              {{0.5F, 0.5F}, {-1.5F, 11}}},
                             quiet);
        } else {
            const glm::vec2 c{0.5F, 0.5F};
            // A closed box of 24 by 17 pixels; the second stroke is the lid's edge, 6 below the
            // top.
            marks.AddStroke({{c, {-12, -8}}, {c, {12, -8}}, {c, {12, 9}}, {c, {-12, 9}}}, 2, quiet, true);
            marks.AddStroke({{c, {-12, -2}}, {c, {12, -2}}}, 2, quiet);
        }
    }
    if (broken) {
        const Color crack = look.ColorProblem.WithAlpha(0.75F);
        // Given in fractions, so the crack spans a slot of any size. Its branch starts at the
        // second point of the main line.
        marks.AddStroke({{{0.22F, 0.2F}}, {{0.45F, 0.46F}}, {{0.38F, 0.58F}}, {{0.7F, 0.82F}}}, 2.5F, crack);
        marks.AddStroke({{{0.45F, 0.46F}}, {{0.66F, 0.4F}}}, 2, crack);
        WarningMark(marks, look.ColorProblem);
    }
    if (technology) {
        if (!technology->IsWorking) {
            WarningMark(marks, look.ColorProblem);
        } else {
            // The working dot; ringed while a neighbour takes a bonus from it.
            const glm::vec2 corner{1, 0};
            // Twelve points at steps of 30 degrees make a circle of radius 5, centred 14 pixels in
            // from the top and right edges. The ring below has the same centre and radius 9, which
            // leaves a gap around the dot.
            std::vector<ShapePoint> dot;
            for (int k = 0; k < 12; ++k) {
                const float a = static_cast<float>(k) * std::numbers::pi_v<float> / 6;
                dot.push_back({corner, {-14 + 5 * std::cos(a), 14 + 5 * std::sin(a)}});
            }
            marks.AddPolygon(dot, look.ColorNoProblem);
            if (technology->SynergyIconShown) {
                std::vector<ShapePoint> ring;
                for (int k = 0; k <= 12; ++k) {
                    const float a = static_cast<float>(k) * std::numbers::pi_v<float> / 6;
                    ring.push_back({corner, {-14 + 9 * std::cos(a), 14 + 9 * std::sin(a)}});
                }
                marks.AddStroke(ring, 1.5F, theme::Amber, true);
            }
        }
        // Each synergy: a small amber wedge on the edge toward the neighbour that gives it.
        for (const auto& marker : technology->Synergy) {
            // Angles are in degrees, counterclockwise from the right. For 90, `dir` is (0, -1) and
            // `at` is (0.5, 0), the middle of the top edge.
            const float a = static_cast<float>(marker.Angle) * std::numbers::pi_v<float> / 180;
            const glm::vec2 dir{std::cos(a), -std::sin(a)}; // up the grid is up the screen
            const glm::vec2 at{0.5F + dir.x * 0.5F, 0.5F + dir.y * 0.5F};
            const glm::vec2 side{-dir.y, dir.x};
            // The base is 14 pixels wide and lies 2 inside the edge; the tip reaches 7 out toward
            // the neighbour.
            marks.AddPolygon({{at, side * 7.0F - dir * 2.0F}, {at, dir * 7.0F}, {at, side * -7.0F - dir * 2.0F}},
                             theme::Amber);
        }
    }
    DrawContent();
}

// `Slot` must be set, which `Draw` has checked before it calls this.
void SlotView::DrawContent() {
    if (!content_) return;
    // Clearing comes before the checks, so the picture also goes when the technology has left the
    // slot.
    for (auto* child : content_->Children()) child->Destroy();
    const SlotItem* item = Slot->Item();
    const TechnologyItem* technology = item ? item->AsTechnology() : nullptr;
    if (!technology || !technology->Technology) return;
    const auto& look = RenderingReference::Look();
    const Color ink = technology->IsWorking ? theme::Ink : look.ColorProblem;
    // An icon whose texture is not there falls through to the initials below.
    if (auto sprite = technology->Technology->Icon.Reference(); sprite && sprite->Texture) {
        auto& rect = ui::Child(*content_, "Icon");
        rect.Stretch({14, 14, 14, 14});
        auto& image = rect.Add<Image>(sprite->Texture);
        image.uv = sprite->Uv;
        image.preserveAspect = true;
        image.raycastTarget = false;
        image.color = ink;
        return;
    }
    // The type's own name is the fallback; the dictionary's name replaces it only when there is a
    // dictionary and it has a text for this technology.
    std::string name = NameOf(technology->Type());
    if (LanguageDictionary::Instance)
        if (auto shown = LanguageDictionary::Instance->GetTechnologyName(technology->Technology->abbreviation);
            !shown.empty())
            name = shown;
    auto& text = kit::Caption(*content_, "Icon", CatalogueIcon::Initials(name), 24, kit::Face::Title, ink);
    text.Box().Stretch({6, 6, 6, 6});
    text.SetAlign(HAlign::Center, VAlign::Middle).SetWrap(false);
}

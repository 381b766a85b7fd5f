/*
 * Carries a stack's picture between slots and the moving layer as a small state machine. `Lift`
 * and the `Fly` methods take the view into the layer, `OnFixedStep` advances a flight, and
 * `Arrive` turns it into resting, feeding or fading. `MoveTo` places the view while it is in the
 * layer; `RestIn` gives it back to a slot. Pointer events are passed to `CargoHandling`, which is
 * looked up at each call and may be absent. Fading runs separately, in `OnFrame`.
 */
#include "ship/cargo/StackView.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "core/MathVastrine.h"
#include "core/catalogue/Data.h"
#include "core/catalogue/Resource.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"
#include "screens/RenderingReference.h"
#include "screens/kit/Kit.h"
#include "screens/kit/Theme.h"
#include "ship/CatalogueIcon.h"
#include "ship/EmptySlot.h"
#include "ship/SlotItem.h"
#include "ship/cargo/CargoGrid.h"
#include "ship/cargo/CargoHandling.h"
#include "ship/cargo/SlotView.h"

using namespace engine;

namespace {
// How far a resting stack keeps from its slot's edge, as a part of the slot.
constexpr float kInset = 0.08F;
/// The slot side from which the tons tag is drawn at its full size.
constexpr float kFullTagSide = 90;
constexpr double kAppearSeconds = 0.2;

void HexagonShadow(Shape& shape) {
    shape.AddPolygon(
        {{{0.5F, 0.02F}}, {{0.92F, 0.26F}}, {{0.92F, 0.74F}}, {{0.5F, 0.98F}}, {{0.08F, 0.74F}}, {{0.08F, 0.26F}}},
        Color{0, 0, 0, 0.75F});
}
} // namespace

void StackView::OnWake() {
    GetNode().Add<CanvasGroup>();
    auto& shadow = ui::Child(GetNode(), "Shadow");
    shadow.Stretch({10, 16, -10, -16});
    auto& shape = shadow.Add<Shape>();
    shape.raycastTarget = false;
    HexagonShadow(shape);
    shadow.GetNode().SetActive(false);
    shadow_ = shadow.GetNode();
    auto& picture = ui::Child(GetNode(), "Picture");
    picture.Stretch();
    picture_ = picture.GetNode();
    auto& tag = ui::Child(GetNode(), "Tag");
    tag.SetAnchors({1, 1}, {1, 1}).SetPivot({1, 1}).SetSize({38, 26}).SetPosition({4, 4});
    tag.Add<Shape>().AddCutRect(5, TopLeftCorner, theme::Ink).raycastTarget = false;
    tag_ = tag.GetNode();
    auto& tons = kit::Caption(tag.GetNode(), "Tons", "", 20, kit::Face::Title, theme::Space);
    tons.Box().Stretch();
    tons.SetAlign(HAlign::Center, VAlign::Middle).SetWrap(false);
    tonsText_ = tons;
    auto& drop = ui::Child(GetNode(), "DropIcon");
    drop.SetAnchors({0, 0}, {0, 0}).SetPivot({0.5F, 0.5F}).SetSize({30, 30}).SetPosition({6, 6});
    auto& cross = drop.Add<Shape>();
    cross.raycastTarget = false;
    const auto& look = RenderingReference::Look();
    cross.AddRoundedRect(15, look.ColorProblem, 4);
    cross.AddStroke({{{0.3F, 0.3F}}, {{0.7F, 0.7F}}}, 3, theme::Ink);
    cross.AddStroke({{{0.7F, 0.3F}}, {{0.3F, 0.7F}}}, 3, theme::Ink);
    drop.GetNode().SetActive(false);
    dropIcon_ = drop.GetNode();
    leaveStart_ = World::Current().Now(); // the appearance fades in from here
}

namespace {
// A passenger shows the face of its people; every other stack its resource's icon.
const ResourceReferenceSprite& PictureOf(const ResourceItem& item, const Resource& resource) {
    // An unknown people, or a catalogue not yet there, falls back to the resource's icon.
    const Data* catalogue = Data::Instance.Get();
    if (resource.Type != ResourceType::Alien || !catalogue || item.AlienId < 0 ||
        item.AlienId >= static_cast<int>(catalogue->AlienRaces.size()))
        return resource.Icon;
    return catalogue->AlienRaces[static_cast<size_t>(item.AlienId)].ResourceSlotSprite;
}
} // namespace

// Links view and slot both ways. Type and people are copied so that they outlive the stack; only
// the tons are read again later. `home.Slot` must already be set, since `Refresh` reads its index
// for the node's name.
void StackView::Bind(ResourceItem& item, SlotView& home) {
    Item = &item;
    type_ = item.Type();
    alienId_ = item.AlienId;
    tons_ = item.Tons;
    Home = home;
    home.Stack = *this;
    side_ = home.Side();
    RestIn(home);
    Draw();
}

void StackView::Draw() {
    // The picture node is made in `OnWake`; before that there is nothing to draw on.
    if (!picture_) return;
    const ResourceItem* item = Item;
    const Resource* resource = item ? item->Resource : nullptr;
    auto& icon = CatalogueIcon::Fill(*picture_, std::max(20.0F, side_ * 0.3F));
    icon.GetNode().SetActive(resource != nullptr);
    if (resource) icon.ShowResource(*resource, PictureOf(*item, *resource));
    Refresh();
}

void StackView::Refresh() {
    // Once the stack is gone, `tons_` keeps its last value. It is read before `MoveTo` below,
    // which sizes a pouring stack by it.
    if (Item && !Item->IsDestroyed) tons_ = Item->Tons;
    if (state_ == State::Feeding) MoveTo(point_);
    if (tonsText_) tonsText_->Set(std::to_string(tons_));
    // Passengers are counted by the group, never by the ton.
    if (tag_) tag_->SetActive(type_ != ResourceType::Alien || tons_ > 1);
    FitTag();
    if (Home && state_ != State::Leaving) {
        CargoGrid* grid = Home->Grid.Get();
        GetNode().SetName((grid ? grid->Prefix : std::string()) + "Stack " + std::to_string(Home->Slot->Index));
    }
}

// A side of 72 gives a scale of 0.8, so a tag of 30.4 by 20.8 with text of size 16. Below a side
// of 54 the scale stays at 0.6.
void StackView::FitTag() {
    // In a small hold the tag shrinks with the stack, so that the resource's symbol still shows beside it.
    const float scale = std::clamp(side_ / kFullTagSide, 0.6F, 1.0F);
    if (tag_) RectOf(*tag_).SetSize(glm::vec2{38, 26} * scale).SetPosition(glm::vec2{4, 4} * scale);
    if (tonsText_) tonsText_->SetSize(20 * scale);
}

glm::vec2 StackView::Center() const { return RectOf(GetNode()).GetRect().Center(); }

// Works only while the view is a child of the moving layer; in a slot the call does nothing, as
// the slot's stretch sets the place. For a slot side of 100 the view is 84 wide in flight and
// about 95.8 when lifted. Pouring, it shrinks toward 0.6 of its size: with 5 of 10 tons left the
// factor is 0.8, so 67.2.
void StackView::MoveTo(glm::vec2 center) {
    Node* layer = CargoHandling::Instance ? CargoHandling::Instance->MovingLayer.Get() : nullptr;
    if (!layer || GetNode().Parent() != layer) return;
    float side = side_ * (state_ == State::Lifted ? LiftScale : 1.0F) * (1 - 2 * kInset);
    if (state_ == State::Feeding && feedTons_ > 0)
        side *= 0.6F + 0.4F * static_cast<float>(tons_) / static_cast<float>(feedTons_);
    const Rect canvas = RectOf(*layer).GetRect();
    RectOf(GetNode()).Pin(Anchor::TopLeft, center - glm::vec2{canvas.x, canvas.y} - side / 2, {side, side});
}

void StackView::IntoMovingLayer() {
    Node* layer = CargoHandling::Instance ? CargoHandling::Instance->MovingLayer.Get() : nullptr;
    if (!layer) return;
    // The centre is taken before the parent changes, while the view is still laid out in its slot,
    // so that it does not jump on screen.
    const glm::vec2 at = Center();
    if (GetNode().Parent() != layer) GetNode().SetParent(*layer);
    MoveTo(at);
}

// Also serves to lay out a view already resting here, as the hover handlers do. With a side of 100
// the inset is 8, or 4 under the mouse. The state is set before `Refresh`, which would otherwise
// still treat the view as pouring.
void StackView::RestIn(SlotView& slot) {
    if (GetNode().Parent() != &slot.GetNode()) GetNode().SetParent(slot.GetNode());
    side_ = slot.Side();
    // Under the mouse a resting stack rises a little toward the hand.
    const float inset = side_ * (hovered_ ? kInset / 2 : kInset);
    RectOf(GetNode()).SetPivot({0.5F, 0.5F}).Stretch({inset, inset, inset, inset});
    if (shadow_) shadow_->SetActive(false);
    state_ = State::Resting;
    Refresh();
}

void StackView::Lift() {
    // Set before the move into the layer, so that `MoveTo` already applies `LiftScale`.
    state_ = State::Lifted;
    IntoMovingLayer();
    if (shadow_) shadow_->SetActive(true);
    MoveTo(Center());
}

void StackView::FlyTo(SlotView& target) {
    // The old slot is released only if it still points to this view; another stack may have taken
    // it meanwhile. The target is claimed at take-off, not on landing.
    if (Home && Home.Get() != &target && Home->Stack.Get() == this) Home->Stack.Reset();
    Home = target;
    target.Stack = *this;
    toPoint_ = false;
    afterFlight_ = State::Resting;
    StartFlight(target.Center());
}

void StackView::FlyAwayTo(glm::vec2 point) {
    if (Home && Home->Stack.Get() == this) Home->Stack.Reset();
    toPoint_ = true;
    point_ = point;
    afterFlight_ = State::Leaving;
    StartFlight(point);
}

// Unlike the other flights, this one leaves the home slot's claim in place, so that `Snap` can
// bring the stack back to it.
void StackView::FlyToFeed(glm::vec2 point) {
    toPoint_ = true;
    point_ = point;
    afterFlight_ = State::Feeding;
    StartFlight(point);
}

void StackView::StartFlight(glm::vec2 target) {
    if (shadow_) shadow_->SetActive(false);
    // Read before the state changes, because the change is what makes `MoveTo` drop the lifted
    // size.
    const bool wasLifted = state_ == State::Lifted;
    state_ = State::Flying;
    IntoMovingLayer();
    if (wasLifted) MoveTo(Center());
    from_ = Center();
    flightStart_ = World::Current().FixedNow();
    // The duration is fixed by the distance at take-off: 400 units take half a second, even if the
    // slot moves on the way.
    flightDuration_ = glm::length(target - from_) / Speed;
}

glm::vec2 StackView::FlightTarget() const {
    if (toPoint_ || !Home) return point_;
    return Home->Center();
}

void StackView::OnFixedStep() {
    if (state_ != State::Flying) return;
    // The slot's place is read at every step, so a flight bends toward a slot that moves or changes.
    const glm::vec2 target = FlightTarget();
    const double elapsed = World::Current().FixedNow() - flightStart_;
    // A flight of no length counts as finished at once, which also avoids dividing by zero.
    const float p = flightDuration_ <= 0 ? 1.0F : std::clamp(static_cast<float>(elapsed / flightDuration_), 0.0F, 1.0F);
    MoveTo(from_ + (target - from_) * MathVastrine::EaseOutExpo(p));
    if (p >= 1) Arrive();
}

void StackView::Arrive() {
    dropShown_ = false;
    if (dropIcon_) dropIcon_->SetActive(false);
    switch (afterFlight_) {
    case State::Leaving:
        Leave();
        break;
    case State::Feeding:
        state_ = State::Feeding;
        // The full load is noted on arrival, so the stack starts pouring at full size and shrinks
        // from there.
        feedTons_ = tons_;
        MoveTo(point_);
        break;
    default:
        if (Home)
            RestIn(*Home);
        else
            Leave();
        break;
    }
}

// A resting view is left alone and a fading one goes at once. In the other states the view returns
// home if it still has both stack and home; otherwise it is destroyed.
void StackView::Snap() {
    switch (state_) {
    case State::Resting:
        return;
    case State::Leaving:
        GetNode().Destroy();
        return;
    default:
        break;
    }
    dropShown_ = false;
    if (dropIcon_) dropIcon_->SetActive(false);
    if (Item && Home) {
        RestIn(*Home);
        return;
    }
    GetNode().Destroy();
}

void StackView::Leave() {
    // A second call must not restart the fade.
    if (state_ == State::Leaving) return;
    if (Home && Home->Stack.Get() == this) Home->Stack.Reset();
    // Dropping the stack makes `Refresh` keep the last tons while the view fades.
    Item = nullptr;
    state_ = State::Leaving;
    leaveStart_ = World::Current().Now();
}

void StackView::ShowDropIcon(bool shown) {
    // The icon cannot change in flight: one shown before take-off stays until `Arrive` or `Snap`
    // hides it.
    if (state_ == State::Flying) return;
    dropShown_ = shown;
    if (dropIcon_) dropIcon_->SetActive(shown);
}

// `leaveStart_` times both fades: it is set on waking for the appearance and again by `Leave`. A
// tenth of a second into leaving, the opacity is 0.6; after `LeaveSeconds` the node is destroyed.
void StackView::OnFrame() {
    auto* group = Get<CanvasGroup>();
    if (!group) return;
    const double now = World::Current().Now();
    if (state_ == State::Leaving) {
        const double t = (now - leaveStart_) / LeaveSeconds;
        group->alpha = static_cast<float>(std::clamp(1 - t, 0.0, 1.0));
        if (t >= 1) GetNode().Destroy();
        return;
    }
    group->alpha = static_cast<float>(std::clamp((now - leaveStart_) / kAppearSeconds, 0.0, 1.0));
}

void StackView::OnPointerEnter(const PointerEvent& /*event*/) {
    hovered_ = true;
    if (state_ == State::Resting && Home && Interactable()) RestIn(*Home);
}

void StackView::OnPointerExit(const PointerEvent& /*event*/) {
    hovered_ = false;
    // Unlike on entering, `Interactable` is not asked, so a raised stack sinks back even if
    // handling has been barred meanwhile.
    if (state_ == State::Resting && Home) RestIn(*Home);
}

void StackView::StartMaintenance(SpaceShipResourceType gauge) {
    if (auto* hands = CargoHandling::Instance.Get()) hands->StartMaintenance(*this, gauge);
}

bool StackView::SendToCargo() {
    auto* hands = CargoHandling::Instance.Get();
    return hands && hands->SendToCargo(*this);
}

bool StackView::Interactable() const {
    auto* hands = CargoHandling::Instance.Get();
    // A lifted stack stays interactable whatever `CanMove` says, while one flying, pouring or
    // fading takes no pointer.
    return state_ == State::Lifted || (state_ == State::Resting && (!hands || hands->CanMove()));
}

void StackView::OnPointerDown(const PointerEvent& event) {
    if (auto* hands = CargoHandling::Instance.Get()) hands->Press(*this, event);
}

void StackView::OnPointerUp(const PointerEvent& event) {
    if (auto* hands = CargoHandling::Instance.Get()) hands->Release(*this, event);
}

// The first drag event already carries a position, so it is handled like those that follow.
void StackView::OnBeginDrag(const PointerEvent& event) { OnDrag(event); }

void StackView::OnDrag(const PointerEvent& event) {
    if (auto* hands = CargoHandling::Instance.Get()) hands->Drag(*this, event);
}

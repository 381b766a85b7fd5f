/*
 * Turns a ship's cargo slots into slot views and lays them out. Show refreshes the views while
 * they still match the holder's slots and otherwise has Build replace them, and Build ends in
 * Place, which computes the cell size and positions from the last box given to Fit. Refresh calls
 * Place again only when the caravan row appears or goes.
 */
#include "ship/cargo/CargoGrid.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "ship/SpaceShip.h"
#include "ship/cargo/SlotView.h"

using namespace engine;

namespace {
// The space between two cells, and the extra space above the caravan row, as parts of a cell.
constexpr float kGap = 0.1F;
constexpr float kCaravanGap = 0.3F;
} // namespace

bool CargoGrid::Follows(const SpaceShip& holder) const {
    // Slots are compared by address and in order, without reading the old ones, which may be gone.
    // The same ship object with new slots therefore counts as not followed.
    if (holder_ != &holder || type_ != holder.Type) return false;
    const auto slots = holder.GetCargoSlots(true);
    return std::equal(slots.begin(), slots.end(), shown_.begin(), shown_.end());
}

void CargoGrid::Show(SpaceShip& holder) {
    if (Follows(holder) && !slots_.empty()) return Refresh();
    holder_ = &holder;
    type_ = holder.Type;
    Build();
}

void CargoGrid::Clear() {
    holder_ = nullptr;
    Build();
}

void CargoGrid::Build() {
    for (auto& slot : slots_)
        if (slot) slot->GetNode().Destroy();
    slots_.clear();
    shown_.clear();
    if (!holder_) return;
    for (EmptySlot* slot : holder_->GetCargoSlots(true)) {
        shown_.push_back(slot);
        // Prefix is read here, so changing it later renames no slot until the next build.
        auto& rect = ui::Child(GetNode(), Prefix + "Slot " + std::to_string(slot->Index));
        auto& view = rect.Add<SlotView>();
        view.Slot = slot;
        view.Grid = *this;
        view.OnSlotClick = OnSlotClick;
        slots_.emplace_back(view);
    }
    caravanShown_ = holder_->IsCaravanShown();
    Place();
}

glm::vec2 CargoGrid::Fit(glm::vec2 box, float maxCell) {
    box_ = box;
    maxCell_ = maxCell;
    Place();
    const Rect rect = RectOf(GetNode()).GetRect();
    return {rect.w, rect.h};
}

void CargoGrid::Place() {
    // Starting at one column keeps `across` above zero for the division below, even with no slots.
    int columns = 1, rows = 0, caravanColumns = 0;
    for (auto& slot : slots_) {
        if (!slot) continue;
        const EmptySlot& model = *slot->Slot;
        if (model.IsCaravanSlot)
            caravanColumns = std::max(caravanColumns, model.IndexX + 1);
        else {
            columns = std::max(columns, model.IndexX + 1);
            rows = std::max(rows, model.IndexY + 1);
        }
    }
    const bool caravan = caravanShown_ && caravanColumns > 0;
    const float widthCells = static_cast<float>(std::max(columns, caravan ? caravanColumns : 0));
    const float across = widthCells + kGap * (widthCells - 1);
    // Sizes are in cells: 5 columns and 4 rows make 5.4 across and 4.3 down, or 5.7 down with the
    // caravan row. A box of 600 by 400 then gives min(111.1, 70.2), a cell of 70.2.
    const float down = static_cast<float>(rows) + kGap * static_cast<float>(std::max(rows - 1, 0)) +
                       (caravan ? 1 + kCaravanGap + kGap : 0);
    // The lower bound of 24 wins over the box, so the grid can outgrow a very small one.
    // `maxCell_` must not be below 24, as std::clamp needs its bounds in order.
    cell_ = std::clamp(std::min(box_.x / across, box_.y / std::max(down, 1.0F)), 24.0F, maxCell_);
    const float step = cell_ * (1 + kGap);
    // The narrower of the two blocks is centred: 3 caravan columns under 5 main ones start one
    // step in.
    const float mainLeft = (widthCells - static_cast<float>(columns)) * step / 2;
    const float caravanLeft = (widthCells - static_cast<float>(caravanColumns)) * step / 2;
    const float caravanTop = static_cast<float>(rows) * step + cell_ * kCaravanGap;
    for (auto& slot : slots_) {
        if (!slot) continue;
        const EmptySlot& model = *slot->Slot;
        const bool shown = !model.IsCaravanSlot || caravan;
        // A hidden caravan slot keeps its view and is only switched off; Slots leaves it out by
        // this same flag.
        slot->GetNode().SetActive(shown);
        const glm::vec2 at = model.IsCaravanSlot
                                 ? glm::vec2{caravanLeft + static_cast<float>(model.IndexX) * step, caravanTop}
                                 : glm::vec2{mainLeft + static_cast<float>(model.IndexX) * step,
                                             static_cast<float>(model.IndexY) * step};
        RectOf(slot->GetNode()).Pin(Anchor::TopLeft, at, {cell_, cell_});
    }
    RectOf(GetNode()).SetSize({across * cell_, down * cell_});
}

std::vector<SlotView*> CargoGrid::Slots() const {
    std::vector<SlotView*> shown;
    for (auto& slot : slots_)
        if (slot && slot->GetNode().ActiveSelf()) shown.push_back(slot.Get());
    return shown;
}

SlotView* CargoGrid::ViewOf(const EmptySlot* slot) const {
    for (auto& view : slots_)
        if (view && view->Slot == slot) return view.Get();
    return nullptr;
}

void CargoGrid::Refresh() {
    if (!holder_) return;
    if (holder_->IsCaravanShown() != caravanShown_) {
        caravanShown_ = holder_->IsCaravanShown();
        Place();
    }
    for (auto& slot : slots_)
        if (slot) slot->Refresh();
}

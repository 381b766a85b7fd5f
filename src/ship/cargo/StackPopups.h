#pragma once

#include "screens/popup/Popup.h"

namespace engine {
class Text;
}

/// The popups that act on the stack being handled. Each shows a copy of the stack (its picture and tons), its
/// name (for passengers, their people's name) and a line of text; each is filled from the selected stack when it
/// shows.
class PopupResourceItem : public Popup {
public:
    engine::Ref<engine::Node> ResourceItem;
    engine::Ref<engine::Text> ResourceType, Tons;

    void Show() override;

protected:
    /// The selected stack's name and picture; false when none is selected.
    bool Fill();
};

/// Offered on a quick tap: jettison the stack, split it, or leave it. The split is offered only for a stack of
/// more than a ton whose ship has an empty slot.
class PopupSplitOrDrop final : public PopupResourceItem {
public:
    engine::Ref<engine::Node> SplitButton;

    void Show() override;
};

/// Sets how a stack splits: `LeftPart` tons stay, `RightPart` go into a new stack; each keeps at least a ton.
class PopupSplit final : public PopupResourceItem {
public:
    int LeftPart = 0;
    int RightPart = 0;

    void Show() override;
    void Refresh();
    /// One more ton to the new stack, one fewer.
    void Add();
    void Subtract();
};

#pragma once

#include <functional>

#include "engine/scene/Action.h"
#include "engine/scene/Node.h"

/// Offers the last chance for a move and notices when the player turns it down, so that the screen that asked can
/// bring back what it put away for the question. Won or lost, the move itself is called as the rules decide.
class LastChanceWatch final : public engine::Component {
public:
    /// Offers the last chance for `move`; `onCancel` runs if the popup goes without an answer.
    void Offer(std::function<void(bool)> move, engine::Action<> onCancel);
    [[nodiscard]] bool IsWatching() const { return watching_; }

protected:
    void OnFrame() override;

private:
    engine::Action<> onCancel_;
    bool watching_ = false;
};

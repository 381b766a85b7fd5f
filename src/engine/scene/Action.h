#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Ref.h"

namespace engine {

/// A callback tied to an owner: calling it does nothing once the owner is gone. It may be replaced or cleared
/// while it runs, since each call holds its own share of the function.
template <class... Args>
class Action {
public:
    Action() = default;
    Action(std::nullptr_t) {}

    /// An action with no owner lives as long as the function does: for callers that own nothing.
    template <class F>
        requires(std::is_invocable_v<F, Args...> && !std::is_same_v<std::decay_t<F>, Action>)
    Action(F&& function) : function_(std::make_shared<std::function<void(Args...)>>(std::forward<F>(function))) {}

    template <class F>
    Action(const Object& owner, F&& function) : Action(std::forward<F>(function)) {
        owner_ = owner.Life();
    }

    explicit operator bool() const { return function_ && (!owner_ || owner_->alive); }

    void operator()(Args... args) const {
        if (!*this) return;
        auto keep = function_;
        (*keep)(args...);
    }

    void Clear() {
        function_.reset();
        owner_.reset();
    }

private:
    std::shared_ptr<std::function<void(Args...)>> function_;
    std::shared_ptr<Liveness> owner_;
};

} // namespace engine

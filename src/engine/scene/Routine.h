#pragma once

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/scene/Node.h"

namespace engine {

/// The shared state of one routine: its coroutine frame and what it waits for.
struct RoutineState {
    std::coroutine_handle<> handle;
    Ref<Component> owner;
    bool running = false;
    bool stopped = false;
    bool done = false;
    // What wakes it; the first that holds resumes it.
    double wakeTime = 0.0;
    uint64_t wakeFrame = 0;
    std::function<bool()> until;
    std::shared_ptr<RoutineState> waitingOn;

    [[nodiscard]] bool Finished() const { return done || stopped; }
    [[nodiscard]] bool ReadyToResume() const;
    void Stop();
    void DestroyFrame();
};

void AdoptRoutine(Component& owner, const std::shared_ptr<RoutineState>& state);
void Suspend(const std::shared_ptr<RoutineState>& state);

/// A C++20 coroutine that belongs to a component: any member function of a component that returns Routine, or a
/// free function whose first parameter is a component. It runs at once up to its first co_await, and ends
/// unfinished when its handle is stopped or its component is disabled, deactivated or destroyed, even by itself.
class Routine {
public:
    struct promise_type {
        std::shared_ptr<RoutineState> state = std::make_shared<RoutineState>();

        template <class Self, class... A>
            requires std::derived_from<std::remove_cvref_t<Self>, Component>
        explicit promise_type(Self& owner, A&&... /*unused*/) { state->owner = static_cast<Component&>(owner); }
        template <class Self, class... A>
            requires std::derived_from<std::remove_cvref_t<Self>, Component>
        explicit promise_type(Self* owner, A&&... /*unused*/) { state->owner = static_cast<Component*>(owner); }

        Routine get_return_object();
        std::suspend_never initial_suspend() noexcept { return {}; }
        // The frame frees itself at the end; the state outlives it for whoever holds the handle.
        std::suspend_never final_suspend() noexcept {
            state->done = true;
            state->running = false;
            state->handle = nullptr;
            return {};
        }
        void return_void() {}
        [[noreturn]] void unhandled_exception();
    };

    Routine() = default;
    void Stop() const {
        if (state_) state_->Stop();
    }
    [[nodiscard]] bool IsRunning() const { return state_ && !state_->Finished(); }

    // Awaiting a routine waits until it finishes or is stopped.
    [[nodiscard]] bool await_ready() const { return !IsRunning(); }
    void await_suspend(std::coroutine_handle<promise_type> waiter) const;
    void await_resume() const {}

private:
    explicit Routine(std::shared_ptr<RoutineState> state) : state_(std::move(state)) {}
    std::shared_ptr<RoutineState> state_;
};

/// co_await Seconds(t): resumes on the first frame whose game time has passed t seconds from now.
struct Seconds {
    double seconds;
    [[nodiscard]] bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> handle) const;
    void await_resume() const {}
};

/// co_await NextFrame(): resumes on the next frame.
struct NextFrame {
    [[nodiscard]] bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> handle) const;
    void await_resume() const {}
};

/// co_await Until(condition): resumes on the first frame where the condition holds.
struct Until {
    std::function<bool()> condition;
    [[nodiscard]] bool await_ready() const { return condition(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> handle) const;
    void await_resume() const {}
};

} // namespace engine

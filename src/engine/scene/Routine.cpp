/*
 * Suspends routines and decides when they may go on. Each awaitable clears the previous wait
 * through Prepare, records its own condition in the shared RoutineState and passes that to
 * Suspend; ReadyToResume later tests the condition. Stop frees a suspended frame at once.
 */
#include "engine/scene/Routine.h"

#include <exception>

#include "engine/Log.h"
#include "engine/scene/World.h"

namespace engine {

bool RoutineState::ReadyToResume() const {
    if (Finished()) return false;
    auto& world = World::Current();
    // Prepare leaves one condition set at a time, so these tests pick the kind of wait; time is
    // the fallback.
    if (waitingOn) return waitingOn->Finished();
    if (until) return until();
    if (wakeFrame != 0) return world.FrameCount() >= wakeFrame;
    return world.Now() >= wakeTime;
}

void RoutineState::Stop() {
    if (Finished()) return;
    stopped = true;
    // A routine that stops itself finishes its current step; the world frees its frame when it next suspends.
    if (!running) DestroyFrame();
}

void RoutineState::DestroyFrame() {
    if (!handle) return;
    auto frame = handle;
    // Cleared first so that a nested call finds nothing to destroy. The destroy comes last,
    // through a local, because it releases the promise's share of this state, possibly the final
    // one.
    handle = nullptr;
    waitingOn.reset();
    until = nullptr;
    frame.destroy();
}

Routine Routine::promise_type::get_return_object() {
    state->handle = std::coroutine_handle<promise_type>::from_promise(*this);
    state->running = true; // it runs at once, up to its first co_await
    // Lets the component stop the routine when it is disabled or destroyed.
    if (auto* owner = state->owner.Get()) AdoptRoutine(*owner, state);
    return Routine(state);
}

void Routine::promise_type::unhandled_exception() {
    Log::Error("A routine threw an exception");
    std::terminate();
}

namespace {
RoutineState& Prepare(std::coroutine_handle<Routine::promise_type> handle) {
    auto& state = *handle.promise().state;
    state.wakeTime = 0.0;
    state.wakeFrame = 0;
    state.until = nullptr;
    state.waitingOn.reset();
    return state;
}
} // namespace

void Routine::await_suspend(std::coroutine_handle<promise_type> waiter) const {
    Prepare(waiter).waitingOn = state_;
    Suspend(waiter.promise().state);
}

void Seconds::await_suspend(std::coroutine_handle<Routine::promise_type> handle) const {
    // With Now() at 12.5, Seconds(2) waits until Now() is at least 14.5.
    Prepare(handle).wakeTime = World::Current().Now() + seconds;
    Suspend(handle.promise().state);
}

void NextFrame::await_suspend(std::coroutine_handle<Routine::promise_type> handle) const {
    // The 1 added also keeps wakeFrame from being 0, which means no frame wait.
    Prepare(handle).wakeFrame = World::Current().FrameCount() + 1;
    Suspend(handle.promise().state);
}

void Until::await_suspend(std::coroutine_handle<Routine::promise_type> handle) const {
    Prepare(handle).until = condition;
    Suspend(handle.promise().state);
}

} // namespace engine

/*
 * Runs a tween as a component on the owner's node: Start adds the runner, its constructor sets the
 * start value, and OnFrame moves it on until it destroys itself. The Tween is only a handle to
 * that runner, so dropping it does not stop the change.
 */
#include "engine/anim/Tween.h"

#include "engine/scene/World.h"

namespace engine {

Tween Tween::Start(Component& owner, double duration, std::function<void(float)> apply, Ease ease, Action<> onDone) {
    Tween tween;
    tween.runner_ = owner.GetNode().Add<TweenRunner>(owner, duration, std::move(apply), ease, std::move(onDone));
    return tween;
}

void Tween::Stop() {
    if (auto* runner = runner_.Get()) runner->Destroy();
}

bool Tween::IsRunning() const { return static_cast<bool>(runner_); }

TweenRunner::TweenRunner(Component& owner, double duration, std::function<void(float)> apply, Ease ease,
                         Action<> onDone)
    : owner_(owner), duration_(duration), apply_(std::move(apply)), ease_(ease), onDone_(std::move(onDone)) {
    apply_(0);
}

void TweenRunner::OnFrame() {
    // The owner can go while its node, and so this runner, lives on; onDone is then not run.
    if (!owner_) {
        Destroy();
        return;
    }
    elapsed_ += DeltaTime();
    // Frame lengths rarely sum to the duration exactly; within a hair of it the tween is done.
    const bool ended = elapsed_ >= duration_ - 1e-9;
    const float progress = ended ? 1.0F : static_cast<float>(elapsed_ / duration_);
    apply_(Eased(ease_, progress));
    if (!ended) return;
    // Taken out first, so the callback does not depend on the runner's members after Destroy.
    auto done = std::move(onDone_);
    Destroy();
    done();
}

} // namespace engine

#pragma once

#include <functional>
#include <type_traits>

#include "engine/anim/Clip.h"
#include "engine/scene/Action.h"
#include "engine/scene/Node.h"

namespace engine {

class TweenRunner;

/// A one-off eased change of a value, for what needs no animator: a gauge sliding to its new level, a label
/// fading out. It belongs to an owner component and dies with it, and pauses while the owner's node is hidden.
/// It sets the start value at once and the end value, exactly, on the frame its time is up; then `onDone` runs.
///
///     Tween::To(*this, 0.25, 1.0F, 0.0F, bind::Alpha(group), Ease::OutSine, Action<>(*this, [this] { Close(); }));
class Tween {
public:
    Tween() = default;

    template <class T>
    static Tween To(Component& owner, double duration, T from, T to, std::type_identity_t<Setter<T>> setter,
                    Ease ease = Ease::Linear, Action<> onDone = nullptr) {
        auto apply = [from, to, setter = std::move(setter)](float progress) {
            if (setter) setter(Mix(from, to, progress));
        };
        return Start(owner, duration, std::move(apply), ease, std::move(onDone));
    }

    /// Leaves the value where it is; `onDone` does not run.
    void Stop();
    [[nodiscard]] bool IsRunning() const;

private:
    static Tween Start(Component& owner, double duration, std::function<void(float)> apply, Ease ease, Action<> onDone);

    Ref<TweenRunner> runner_;
};

/// The component that plays a tween, added beside its owner.
class TweenRunner final : public Component {
public:
    TweenRunner(Component& owner, double duration, std::function<void(float)> apply, Ease ease, Action<> onDone);

protected:
    void OnFrame() override;

private:
    Ref<Component> owner_;
    double duration_;
    double elapsed_ = 0;
    std::function<void(float)> apply_;
    Ease ease_;
    Action<> onDone_;
};

} // namespace engine

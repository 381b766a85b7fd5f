#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Curve.h"

namespace engine {

template <class T>
using Setter = std::function<void(T)>;

/// A named moment of a clip; the animator raises it when its playback passes the time.
struct ClipEvent {
    double time = 0;
    std::string name;
};

/// What one state of an animator plays: a few tracks, each an eased curve that drives one property through a
/// setter, and events at given times. It reads as it is built:
///
///     Clip("Show", 0.2).Track(bind::Alpha(group), {{0, 0}, {0.2, 1}}, Ease::OutCubic).Event(0.2, "LoadInfoExtern")
///
/// Its length is the given duration, or its last key or event when that comes later. A clip of length zero holds
/// its pose: a resting state.
class Clip {
public:
    explicit Clip(std::string name, double duration = 0) : name_(std::move(name)), duration_(duration) {}

    Clip& Track(Setter<float> setter, std::vector<Key<float>> keys, Ease ease = Ease::Linear);
    Clip& Track(Setter<glm::vec2> setter, std::vector<Key<glm::vec2>> keys, Ease ease = Ease::Linear);
    Clip& Track(Setter<glm::vec3> setter, std::vector<Key<glm::vec3>> keys, Ease ease = Ease::Linear);
    Clip& Track(Setter<Color> setter, std::vector<Key<Color>> keys, Ease ease = Ease::Linear);
    /// Events at the same time are raised in the order they were added.
    Clip& Event(double time, std::string name);
    /// A looping clip starts over at its end, raising its events once in every round.
    Clip& Loop(bool loop = true);

    [[nodiscard]] const std::string& Name() const { return name_; }
    [[nodiscard]] double Duration() const { return duration_; }
    [[nodiscard]] bool Loops() const { return loop_ && duration_ > 0; }
    [[nodiscard]] const std::vector<ClipEvent>& Events() const { return events_; }
    /// Sets every track to its value at `time` (clip time, 0..Duration()).
    void Apply(double time) const;

private:
    template <class T>
    Clip& AddTrack(Setter<T> setter, std::vector<Key<T>> keys, Ease ease);

    std::string name_;
    double duration_ = 0;
    bool loop_ = false;
    std::vector<std::function<void(double)>> tracks_;
    std::vector<ClipEvent> events_;
};

} // namespace engine

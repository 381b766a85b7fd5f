/*
 * Fills a clip as a chain of calls. Each typed track is reduced to a function of time alone, so
 * one list holds them whatever they drive, and keys and events can only lengthen the clip.
 */
#include "engine/anim/Clip.h"

#include <algorithm>

namespace engine {

template <class T>
Clip& Clip::AddTrack(Setter<T> setter, std::vector<Key<T>> keys, Ease ease) {
    Curve<T> curve(std::move(keys), ease);
    // Read the end time before the curve is moved into the lambda. A 0.2 second clip with a last
    // key at 0.5 becomes 0.5 long.
    duration_ = std::max(duration_, curve.EndTime());
    tracks_.emplace_back([curve = std::move(curve), setter = std::move(setter)](double time) {
        if (setter) setter(curve.Sample(time));
    });
    return *this;
}

Clip& Clip::Track(Setter<float> setter, std::vector<Key<float>> keys, Ease ease) {
    return AddTrack(std::move(setter), std::move(keys), ease);
}

Clip& Clip::Track(Setter<glm::vec2> setter, std::vector<Key<glm::vec2>> keys, Ease ease) {
    return AddTrack(std::move(setter), std::move(keys), ease);
}

Clip& Clip::Track(Setter<glm::vec3> setter, std::vector<Key<glm::vec3>> keys, Ease ease) {
    return AddTrack(std::move(setter), std::move(keys), ease);
}

Clip& Clip::Track(Setter<Color> setter, std::vector<Key<Color>> keys, Ease ease) {
    return AddTrack(std::move(setter), std::move(keys), ease);
}

Clip& Clip::Event(double time, std::string name) {
    duration_ = std::max(duration_, time);
    // Keeps events_ sorted by time; upper_bound puts a newcomer behind its equals.
    auto at =
        std::upper_bound(events_.begin(), events_.end(), time, [](double t, const ClipEvent& e) { return t < e.time; });
    events_.insert(at, ClipEvent{time, std::move(name)});
    return *this;
}

Clip& Clip::Loop(bool loop) {
    loop_ = loop;
    return *this;
}

void Clip::Apply(double time) const {
    // Tracks run in the order added, so the later of two on one property wins.
    for (auto& track : tracks_) track(time);
}

} // namespace engine

#pragma once

#include <cstdint>

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

namespace engine {

/// Sizes its own node from the node's hints, about the pivot: a box that grows with its text, a column of
/// unknown length inside a scroll area. The height is measured at the box's width, so wrapped text grows down.
/// Inside a layout group it does nothing: the group sizes its children from the same hints.
class ContentSizeFitter final : public Component {
public:
    enum class Fit { None, Min, Preferred };
    struct Options {
        Fit width = Fit::None;
        Fit height = Fit::Preferred;
    };

    ContentSizeFitter() = default;
    explicit ContentSizeFitter(const Options& options) : options_(options) {}
    [[nodiscard]] const Options& Get() const { return options_; }
    ContentSizeFitter& Set(const Options& options);

    /// Resizes now if a hint or the parent's box changed; the box does this itself when asked.
    void Update();

private:
    Options options_;
    uint64_t generation_ = 0;
    Rect parentRect_;
    bool busy_ = false;
};

} // namespace engine

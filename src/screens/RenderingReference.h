#pragma once

#include <memory>

#include "engine/scene/Node.h"
#include "screens/RenderingReferenceData.h"

/// Publishes the shared look data of the scene as `Instance`. Unless the scene gave it data of its own, it reads
/// Data/Rendering.json when it wakes.
class RenderingReference final : public engine::Component {
public:
    static constexpr const char* kAsset = "Data/Rendering.json";

    std::shared_ptr<const RenderingReferenceData> RenderingData;

    static inline engine::Ref<RenderingReference> Instance;

    /// The look data in force: the published instance's, or, while a scene is still being built and nothing is
    /// published yet, the file's, read once.
    [[nodiscard]] static const RenderingReferenceData& Look();

protected:
    void OnWake() override;
    void OnEnable() override;
};

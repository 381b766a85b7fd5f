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

protected:
    void OnWake() override;
    void OnEnable() override;
};

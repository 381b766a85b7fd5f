/*
 * Resolves the look data in two ways: a component that wakes without data reads the file for
 * itself, while callers of Look with no usable instance share one copy, read on first use. The
 * component enabled last is the one published.
 */
#include "screens/RenderingReference.h"

#include "core/ContentReport.h"

namespace {
std::shared_ptr<const RenderingReferenceData> ReadLook() {
    ContentReport report(RenderingReference::kAsset);
    auto look = RenderingReferenceData::Load(RenderingReference::kAsset, report);
    // Mistakes were logged; the defaults keep the game drawable meanwhile.
    return look ? look : std::make_shared<RenderingReferenceData>();
}

const std::shared_ptr<const RenderingReferenceData>& FileLook() {
    static const auto look = ReadLook();
    return look;
}
} // namespace

void RenderingReference::OnWake() {
    if (!RenderingData) RenderingData = ReadLook();
}

const RenderingReferenceData& RenderingReference::Look() {
    return Instance && Instance->RenderingData ? *Instance->RenderingData : *FileLook();
}

void RenderingReference::OnEnable() { Instance = this; }

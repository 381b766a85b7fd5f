#include "screens/RenderingReference.h"

#include "core/ContentReport.h"

void RenderingReference::OnWake() {
    if (RenderingData) return;
    ContentReport report(kAsset);
    RenderingData = RenderingReferenceData::Load(kAsset, report);
    // Mistakes were logged; the defaults keep the game drawable meanwhile.
    if (!RenderingData) RenderingData = std::make_shared<RenderingReferenceData>();
}

void RenderingReference::OnEnable() { Instance = this; }

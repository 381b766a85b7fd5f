#pragma once

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

/// The colour-correction curves of a camera, switched per screen: while enabled, its camera's layer passes through
/// `curves`; disabled, the layer is drawn as it is.
class ColorCorrectionEffect final : public engine::Component {
public:
    engine::ColorCurves curves;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

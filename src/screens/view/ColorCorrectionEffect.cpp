/*
 * Copies the curves to its node's camera when enabled and clears them when disabled; later edits
 * to `curves` need another enable.
 */
#include "screens/view/ColorCorrectionEffect.h"

#include "engine/render/Camera.h"

void ColorCorrectionEffect::OnEnable() {
    if (auto* camera = Get<engine::Camera>()) camera->colorCurves = curves;
}

void ColorCorrectionEffect::OnDisable() {
    if (auto* camera = Get<engine::Camera>()) camera->colorCurves.reset();
}

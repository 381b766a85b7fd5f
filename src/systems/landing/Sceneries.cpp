/*
 * Turns the landing backgrounds named by the planet looks into object templates and keeps at most
 * one of them standing for a screen. SetShown registers the looks just before it instantiates, and
 * the template then picks the picture file or the drawn Fallback. The caller owns the `shown`
 * reference, which is the only record of whether a scenery is up.
 */
#include "systems/landing/Sceneries.h"

#include <cmath>

#include "core/ResourceReferenceTemplate.h"
#include "engine/files/Assets.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shape.h"
#include "galaxy/PlanetTexture.h"
#include "screens/helpers/CoverFit.h"

using namespace engine;

namespace {

constexpr std::string_view kPrefix = "Surface.";

// Without its picture the scenery is still a surface: a sky graded to the horizon and ridges fading into it, in
// the colour the ship takes there.
void Fallback(Node& root, Color light) {
    // Points are fractions of the screen with y running down. The sky can stop at 0.7 because the
    // farthest ridge's crest lies no lower than 0.5 + 0.05 + 0.025 = 0.575 and its body reaches
    // down to 1.
    auto& sky = ui::Child(root, "Sky");
    sky.Stretch();
    auto& shape = sky.Add<Shape>();
    shape.raycastTarget = false;
    const Color top{0.03F, 0.04F, 0.09F, 1};
    constexpr int kBands = 28;
    for (int band = 0; band < kBands; ++band) {
        const float y0 = static_cast<float>(band) / kBands * 0.7F, y1 = static_cast<float>(band + 1) / kBands * 0.7F;
        const Color c = Color::Lerp(top, light * Color{0.45F, 0.42F, 0.5F, 1}, static_cast<float>(band) / kBands);
        // The extra 0.002 laps each band over the next so that no seam shows, and the alpha is
        // forced to 1 whatever the light's colour carries.
        shape.AddPolygon({{{0, y0}}, {{1, y0}}, {{1, y1 + 0.002F}}, {{0, y1 + 0.002F}}}, c.WithAlpha(1));
    }
    // Five ridges, far and pale to near and dark.
    for (int ridge = 0; ridge < 5; ++ridge) {
        // Ridge 0 has depth 0 and base 0.5, ridge 4 has depth 1 and base 0.94. Drawing in this
        // order lets the nearer ridges cover the farther ones.
        const float depth = static_cast<float>(ridge) / 4;
        const float base = 0.5F + 0.11F * static_cast<float>(ridge);
        const Color c = Color::Lerp(light * Color{0.5F, 0.48F, 0.55F, 1}, Color{0.06F, 0.05F, 0.07F, 1}, depth);
        constexpr int kSteps = 24;
        for (int k = 0; k < kSteps; ++k) {
            auto height = [&](int s) {
                const float x = static_cast<float>(s) / kSteps;
                return base -
                       0.05F * std::sin(x * (5.0F + static_cast<float>(ridge)) + static_cast<float>(ridge) * 1.7F) -
                       0.025F * std::sin(x * 17.0F + static_cast<float>(ridge));
            };
            const float x0 = static_cast<float>(k) / kSteps, x1 = static_cast<float>(k + 1) / kSteps;
            shape.AddPolygon({{{x0, height(k)}}, {{x1 + 0.001F, height(k + 1)}}, {{x1 + 0.001F, 1}}, {{x0, 1}}},
                             c.WithAlpha(1));
        }
    }
}

} // namespace

namespace sceneries {

void Register(const PlanetTexture& looks) {
    for (const auto& look : looks.Looks)
        for (const auto& surface : look.Surfaces) {
            const std::string name = surface.BackgroundTemplate.Path;
            // Makes repeated calls harmless, and when several surfaces share a background the
            // first one's light is kept.
            if (name.empty() || ObjectTemplates::Contains(name)) continue;
            const std::string picture =
                "Texture/Surfaces/" + (name.starts_with(kPrefix) ? name.substr(kPrefix.size()) : name) + ".png";
            const Color light = surface.ColorStarShip;
            // The name, path and light are captured by value because the template runs long after
            // this loop's variables are gone.
            ObjectTemplates::Register(name, [name, picture, light](Node& parent) -> Node& {
                auto& rect = ui::Child(parent, name);
                rect.Stretch();
                if (Assets::Exists(picture)) {
                    auto& image = rect.Add<Image>(Texture::Load(picture));
                    image.raycastTarget = false;
                    rect.Add<CoverFit>();
                } else {
                    Fallback(rect.GetNode(), light);
                }
                return rect.GetNode();
            });
        }
}

void SetShown(engine::Ref<engine::Node>& shown, engine::Node* layer, const SurfacePlanet* surface, bool visible,
              bool keepAsLeft) {
    if (keepAsLeft && visible == (shown.Get() != nullptr)) return;
    if (!visible) {
        if (auto* scenery = shown.Get()) {
            scenery->SetActive(false);
            scenery->Destroy();
        }
        shown = nullptr;
        return;
    }
    // A scenery already standing stays even if `surface` is another one, so changing it takes a
    // call with `visible` false first.
    if (shown || !surface || !layer) return;
    // The looks are read as the scene starts, after the screens are built: their sceneries are known from here.
    if (PlanetTexture::Instance) Register(*PlanetTexture::Instance);
    if (engine::Node* scenery = surface->BackgroundTemplate.Instantiate(*layer)) shown = scenery;
}

} // namespace sceneries

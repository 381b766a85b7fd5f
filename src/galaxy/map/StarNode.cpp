#include "galaxy/map/StarNode.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "core/catalogue/Data.h"
#include "engine/render/Sprite.h"
#include "engine/scene/World.h"
#include "galaxy/Star.h"

void StarNode::ShowStarSprite(float ratioDiscovered, bool blackHoleMode) {
    if (!Info || !Sprite || !Data::Instance) return;
    for (const auto& record : Data::Instance->SolarSystems)
        if (record.Type == Info->Type) {
            if (auto picture = record.Icon.Reference()) {
                Sprite->texture = picture->Texture;
                Sprite->uv = picture->Uv;
            }
            break;
        }
    const bool blackHole = Info->Type == SolarSystemType::BlackHole;
    // A black hole lies in the star plane, so that its turn shows; the others always face the camera.
    Sprite->billboard = !blackHole;
    Sprite->color = blackHole ? kBlackHoleColor : engine::Color{1, 1, 1, 1};
    spin_ = blackHole ? kBlackHoleSpin : 0;
    if (!blackHole) GetNode().rotation = glm::quat(1, 0, 0, 0);
    GetNode().scale = glm::vec3(blackHole ? kBlackHoleScale : Info->StarSize * ratioDiscovered);
    SetInverted(blackHole && blackHoleMode);
}

void StarNode::SetInverted(bool inverted) {
    if (!Sprite) return;
    // A black hole is dark at its heart: added light would lose it, so it is laid over what lies behind.
    const bool blackHole = Info && Info->Type == SolarSystemType::BlackHole;
    Sprite->blend = inverted ? engine::Blend::Invert : blackHole ? engine::Blend::Alpha : engine::Blend::Additive;
}

void StarNode::OnFrame() {
    if (spin_ == 0) return;
    const double turned = std::fmod(GetNode().GetWorld().Now() * spin_, 360.0);
    GetNode().rotation = glm::angleAxis(static_cast<float>(turned * 3.14159265358979 / 180), glm::vec3{0, 0, 1});
}

#include "galaxy/map/StarNode.h"

#include "core/catalogue/Data.h"
#include "engine/render/Sprite.h"
#include "galaxy/Star.h"

void StarNode::ShowStarSprite(float ratioDiscovered) {
    if (!Info || !Sprite || !Data::Instance) return;
    for (const auto& record : Data::Instance->SolarSystems)
        if (record.Type == Info->Type) {
            if (auto picture = record.Icon.Reference()) Sprite->texture = picture->Texture;
            break;
        }
    GetNode().scale = glm::vec3(Info->StarSize * ratioDiscovered);
}

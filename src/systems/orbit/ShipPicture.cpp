/*
 * Looks up the picture for the type of ship the player is flying and puts it on the given image,
 * whose node is active only while a texture was found.
 */
#include "systems/orbit/ShipPicture.h"

#include "core/EnumNames.h"
#include "core/GameplayManager.h"
#include "engine/files/Assets.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "ship/SpaceShip.h"

using namespace engine;

namespace ship {

void Show(Image& picture, Color tint) {
    const auto* manager = GameplayManager::Instance.Get();
    const auto* ship = manager ? manager->Player.SpaceShip.get() : nullptr;
    const std::string path = ship ? "Texture/Ships/" + NameOf(ship->Type) + ".png" : "";
    // Without a manager or a ship the path is empty, so the texture is null and the node goes
    // inactive below.
    picture.texture = !path.empty() && Assets::Exists(path) ? Texture::Load(path) : nullptr;
    picture.color = tint.WithAlpha(1);
    picture.GetNode().SetActive(picture.texture != nullptr);
}

} // namespace ship

#pragma once

#include "core/EnumNames.h"
#include "core/Enums.h"
#include "engine/files/Assets.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

/// A small button that shows one ship, with a mark while it is the one chosen. The chooser browses with arrows
/// instead, so nothing places it yet; it keeps the little it needs to show a ship.
class SpaceShipSelectionButton final : public engine::Component {
public:
    engine::Ref<engine::Image> SpaceshipImage;
    engine::Ref<engine::Node> selectionIndicator;
    ::SpaceShipType SpaceShipType = ::SpaceShipType::Nomad;

    void LoadWithSpaceShipType(::SpaceShipType type) {
        SpaceShipType = type;
        if (auto* image = SpaceshipImage.Get()) {
            const std::string path = "Texture/Ships/" + NameOf(type) + ".png";
            image->texture = engine::Assets::Exists(path) ? engine::Texture::Load(path) : nullptr;
        }
        ShowAsNotSelected();
    }
    void ShowAsSelected() {
        if (auto* indicator = selectionIndicator.Get()) indicator->SetActive(true);
    }
    void ShowAsNotSelected() {
        if (auto* indicator = selectionIndicator.Get()) indicator->SetActive(false);
    }
    void Select() {}
};

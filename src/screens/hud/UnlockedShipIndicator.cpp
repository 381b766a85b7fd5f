/*
 * Fills the notice and times it: Show switches the node on and restarts the clock, and OnFrame
 * adds up frame time until it passes TimeToDisplay, then calls Hide.
 */
#include "screens/hud/UnlockedShipIndicator.h"

#include <cctype>
#include <string>

#include "core/EnumNames.h"
#include "engine/files/Assets.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/LanguageDictionary.h"

void UnlockedShipIndicator::Show(SpaceShipType type) {
    GetNode().SetActive(true);
    // A second Show while the notice is still up gives the new ship the full time again.
    _timeSinceShown = 0;
    std::string name(NameOf(type));
    // The capitals are for the dictionary key only; the picture's path below keeps the name's own
    // case.
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (shipImage) {
        // Not every ship has its picture yet; the line says all that matters without it.
        const auto picture = "Texture/Ships/" + std::string(NameOf(type)) + ".png";
        const bool drawn = engine::Assets::Exists(picture);
        if (drawn) shipImage->texture = engine::Texture::Load(picture);
        shipImage->GetNode().SetActive(drawn);
    }
    if (unlockText && LanguageDictionary::Instance) {
        auto line = LanguageDictionary::Instance->GetInterfaceDesc("unlockedShip", {});
        const auto ship = LanguageDictionary::Instance->GetInterfaceDesc(name, {});
        // Replaces the first tag only, 6 being its length; a line without the tag is shown
        // unchanged.
        if (auto at = line.find("[SHIP]"); at != std::string::npos) line.replace(at, 6, ship);
        unlockText->Set(line);
    }
}

void UnlockedShipIndicator::Hide() { GetNode().SetActive(false); }

void UnlockedShipIndicator::OnFrame() {
    _timeSinceShown += engine::DeltaTime();
    if (_timeSinceShown > TimeToDisplay) Hide();
}

#include "core/AssetLoaders.h"

#include <filesystem>

#include "core/ContentReport.h"
#include "core/ResourceReference.h"
#include "core/SpriteSheetLayout.h"
#include "engine/files/Assets.h"
#include "engine/render/Texture.h"

#include <nlohmann/json.hpp>

void InstallAssetLoaders() {
    AssetLoader<engine::Texture>::Installed() = [](const std::string& path) -> std::shared_ptr<engine::Texture> {
        // A missing asset leaves its handle empty without a report, and a later use tries again.
        if (!engine::Assets::Exists(path)) return nullptr;
        return engine::Texture::Load(path);
    };
    AssetLoader<SpriteSheet>::Installed() = ReadSpriteSheetFile;
}

std::shared_ptr<SpriteSheet> ReadSpriteSheetFile(const std::string& path) {
    const std::string picture = path + ".png";
    if (!engine::Assets::Exists(picture)) return nullptr;
    auto texture = engine::Texture::Load(picture);
    if (!texture) return nullptr;
    auto sheet = std::make_shared<SpriteSheet>();
    const std::string layout = path + ".json";
    if (!engine::Assets::Exists(layout)) {
        sheet->Sprites.push_back(WholePictureSprite(std::filesystem::path(path).filename().string(), texture,
                                                    texture->Width(), texture->Height()));
        return sheet;
    }
    ContentReport report(layout);
    if (auto document = engine::Assets::ReadJson(layout))
        sheet->Sprites = ReadSpriteLayout(*document, texture, texture->Width(), texture->Height(), report);
    return sheet;
}

/*
 * Installs the functions that turn an asset path into a texture, a sprite sheet or a sound clip.
 * The texture and sound readers are supplied by the caller and wrapped so that a path with no file
 * yields null. The sheet reader fetches the installed texture reader on each call, so textures
 * must be installed before a sheet can load.
 */
#include "core/AssetLoaders.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "core/ContentReport.h"
#include "core/SpriteSheetLayout.h"
#include "engine/files/Assets.h"
#include "engine/render/Texture.h"

void InstallAssetLoaders(AssetLoader<engine::Texture>::Function readTexture,
                         AssetLoader<const engine::SoundClip>::Function readSound) {
    AssetLoader<engine::Texture>::Installed() =
        [read = std::move(readTexture)](const std::string& path) -> std::shared_ptr<engine::Texture> {
        // A missing asset leaves its handle empty without a report, and a later use tries again.
        if (!read || !engine::Assets::Exists(path)) return nullptr;
        return read(path);
    };
    AssetLoader<SpriteSheet>::Installed() = ReadSpriteSheetFile;
    AssetLoader<const engine::SoundClip>::Installed() =
        [read = std::move(readSound)](const std::string& path) -> std::shared_ptr<const engine::SoundClip> {
        if (!read || !engine::Assets::Exists(path)) return nullptr;
        return read(path);
    };
}

std::shared_ptr<SpriteSheet> ReadSpriteSheetFile(const std::string& path) {
    const auto& readTexture = AssetLoader<engine::Texture>::Installed();
    const std::string picture = path + ".png";
    // Null here means no reader has been installed yet or the picture isn't there.
    if (!readTexture || !engine::Assets::Exists(picture)) return nullptr;
    auto texture = readTexture(picture);
    if (!texture) return nullptr;
    auto sheet = std::make_shared<SpriteSheet>();
    const std::string layout = path + ".json";
    if (!engine::Assets::Exists(layout)) {
        // The name is the last part of the path: "Texture/Ship" gives a sprite named "Ship".
        sheet->Sprites.push_back(WholePictureSprite(std::filesystem::path(path).filename().string(), texture,
                                                    texture->Width(), texture->Height()));
        return sheet;
    }
    ContentReport report(layout);
    // When the layout gives no document, the sheet is still returned, with no sprites.
    if (auto document = engine::Assets::ReadJson(layout))
        sheet->Sprites = ReadSpriteLayout(*document, texture, texture->Width(), texture->Height(), report);
    return sheet;
}

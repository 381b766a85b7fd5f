#pragma once

#include <memory>
#include <string>

#include "core/ResourceReference.h"

namespace engine {
class SoundClip;
class Texture;
} // namespace engine
struct SpriteSheet;

/// Installs the readers that handles use to load their assets from the asset folder: pictures through
/// `readTexture` (the game passes engine::Texture::Load), and sprite sheets as a picture with its layout. The game
/// calls it once when it starts, before anything is shown. A path that names no file gives no asset and no report.
void InstallAssetLoaders(AssetLoader<engine::Texture>::Function readTexture,
                         AssetLoader<const engine::SoundClip>::Function readSound = nullptr);

/// The sheet at `path`: the picture "{path}.png", read through the installed picture reader, cut by the layout
/// "{path}.json"; with no layout, one sprite of the whole picture named after the file. None when there is no
/// picture.
[[nodiscard]] std::shared_ptr<SpriteSheet> ReadSpriteSheetFile(const std::string& path);

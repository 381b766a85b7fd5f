#pragma once

#include <memory>
#include <string>

struct SpriteSheet;

/// Installs the readers that handles use to load their assets from the asset folder: pictures through the
/// engine's textures, and sprite sheets as a picture with its layout. The game calls it once when it starts,
/// before anything is shown.
void InstallAssetLoaders();

/// The sheet at `path`: "{path}.png" cut by the layout "{path}.json", or, with no layout, one sprite named after
/// the file. None when there is no picture.
[[nodiscard]] std::shared_ptr<SpriteSheet> ReadSpriteSheetFile(const std::string& path);

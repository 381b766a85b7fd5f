#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/ResourceReference.h"
#include "core/Sprite.h"

/// A sprite named by its sheet's path and its name in that sheet. Every sprite of every sheet touched is kept in
/// one cache for the life of the game, so a sheet is read from storage once and then served from memory.
///
/// A sheet is a picture and, beside it, a layout of named rectangles: "Texture/Icons/Resources" is
/// Texture/Icons/Resources.png with Texture/Icons/Resources.json. A picture with no layout is a sheet of one
/// sprite named after the file.
class ResourceReferenceSprite : public ResourceReference<Sprite> {
public:
    using ResourceReference::ResourceReference;

    /// From the cache under "{Path}.{Name}"; otherwise reads the whole sheet, enters each of its sprites that the
    /// cache lacks, and takes the last one named `Name`. A name missing from the sheet leaves the handle empty, and
    /// the next use reads the sheet again.
    void LoadAsset() const override;

    /// Sprites by "{sheet path}.{sprite name}", shared by every handle. It only grows.
    static inline std::map<std::string, std::shared_ptr<Sprite>> dicSprites;
};

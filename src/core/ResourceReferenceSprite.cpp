/*
 * Resolves a sprite handle from the shared cache, reading the whole sheet on a miss so that its
 * siblings are cached too.
 */
#include "core/ResourceReferenceSprite.h"

void ResourceReferenceSprite::LoadAsset() const {
    const std::string key = Path + "." + Name;
    if (auto cached = dicSprites.find(key); cached != dicSprites.end()) {
        _reference = cached->second;
        return;
    }
    // Cleared before the early returns, so a failed load cannot leave an older sprite in the
    // handle.
    _reference = nullptr;
    const auto& load = AssetLoader<SpriteSheet>::Installed();
    if (!load || Path.empty()) return;
    auto sheet = load(Path);
    if (!sheet) return;
    for (const auto& sprite : sheet->Sprites) {
        if (!sprite) continue;
        dicSprites.try_emplace(Path + "." + sprite->Name, sprite);
        if (sprite->Name == Name) _reference = sprite;
    }
}

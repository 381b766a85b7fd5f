/*
 * Puts the face of a catalogue race on the image, and makes the image transparent when the race or
 * its texture is missing.
 */
#include "story/AlienRaceIndicator.h"

#include "core/catalogue/Data.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"

void AlienRaceIndicator::LoadWithAlienRace(int alienId) {
    auto* face = alienFace.Get();
    if (!face) return;
    const Data* catalogue = Catalogue ? Catalogue : Data::Instance.Get();
    const bool known = catalogue && alienId >= 0 && static_cast<size_t>(alienId) < catalogue->AlienRaces.size();
    const auto sprite =
        known ? catalogue->AlienRaces[static_cast<size_t>(alienId)].ResourceSlotSprite.Reference() : nullptr;
    if (!known) engine::Log::Error("No alien race {} to show", alienId);
    face->texture = sprite ? sprite->Texture : nullptr;
    // Without a sprite the old uv may stay, since the texture is null and the alpha becomes 0.
    if (sprite) face->uv = sprite->Uv;
    // A face still to be drawn keeps its place rather than show a blank square.
    face->color.a = face->texture ? 1.0F : 0.0F;
}

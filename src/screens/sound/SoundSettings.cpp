#include "screens/sound/SoundSettings.h"

#include "core/GameplayManager.h"
#include "core/save/Parameters.h"

namespace {
const Parameters* used = nullptr;
}

const Parameters& SoundSettings::Get() {
    static const Parameters defaults;
    if (used) return *used;
    // In the game the settings are the published manager's, the ones the player chose.
    if (GameplayManager::Instance) return GameplayManager::Instance->Parameters;
    return defaults;
}

void SoundSettings::Use(const Parameters* parameters) { used = parameters; }

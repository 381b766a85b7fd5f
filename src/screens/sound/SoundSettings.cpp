#include "screens/sound/SoundSettings.h"

#include "core/save/Parameters.h"

namespace {
const Parameters* used = nullptr;
}

const Parameters& SoundSettings::Get() {
    static const Parameters defaults;
    return used ? *used : defaults;
}

void SoundSettings::Use(const Parameters* parameters) { used = parameters; }

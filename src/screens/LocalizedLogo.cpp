/*
 * Sets the default picture first and then overrides it, so a language with no entry of its own
 * shows the default.
 */
#include "screens/LocalizedLogo.h"

#include "engine/ui/Image.h"
#include "screens/LanguageDictionary.h"

void LocalizedLogo::RefreshLanguage() {
    auto* image = Get<engine::Image>();
    if (!image) return;
    image->texture = defaultLogo;
    // The last entry for the language wins.
    for (auto& entry : LocalizedLogos)
        if (entry.lang == LanguageDictionary::CurrentLanguage()) image->texture = entry.logo;
}

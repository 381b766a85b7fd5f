/*
 * Keeps labels in step with the current language by polling: a label rereads its text from the
 * published dictionary each time its countdown runs out. Fonts go by a separate path, a recursive
 * walk over a subtree that runs when called and not on the timer.
 */
#include "screens/LanguageDictionaryItem.h"

#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "screens/LanguageDictionary.h"
#include "screens/RenderingReference.h"

void LanguageDictionaryItem::OnWake() {
    _text = Get<engine::Text>();
    RefreshLanguage();
}

void LanguageDictionaryItem::OnFrame() {
    refreshDelay -= static_cast<float>(engine::DeltaTime());
    if (refreshDelay > 0) return;
    refreshDelay = REF_DELAY;
    // Blanked first, so that with no dictionary published the label ends up empty instead of
    // keeping its old text.
    if (_text) _text->Set("");
    RefreshLanguage();
}

void LanguageDictionaryItem::RefreshLanguage() {
    if (_text && LanguageDictionary::Instance) _text->Set(LanguageDictionary::Instance->GetInterfaceDesc(Key, {}));
}

namespace {
const Font& LanguageFont(const RenderingReferenceData& look) {
    switch (LanguageDictionary::CurrentLanguage()) {
    case Language::ru:
        return look.RussianFont;
    case Language::cn:
        return look.ChineseFont;
    default:
        return look.NormalFont;
    }
}

void ApplyBelow(engine::Node& node, const RenderingReferenceData& look, const Font& chosen) {
    if (auto* text = node.Get<engine::Text>()) {
        const auto& face = text->Style().font;
        // The role is read from the face in use now, so a face that is none of the three title
        // faces is replaced by the reading face.
        const bool title =
            face == look.NormalFont.Title || face == look.RussianFont.Title || face == look.ChineseFont.Title;
        const auto& wanted = title ? chosen.Title : chosen.Reading;
        if (face != wanted) text->SetFont(wanted);
    }
    for (auto* child : node.Children()) ApplyBelow(*child, look, chosen);
}
} // namespace

void AutoFontSetter::Apply(engine::Node& node) {
    const auto& look = RenderingReference::Look();
    ApplyBelow(node, look, LanguageFont(look));
}

#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {
class Text;
}

/// On a label: shows the interface text `Key` in the current language, taking it when first activated and again
/// every four seconds, so a change of language reaches every label without a list of them.
class LanguageDictionaryItem final : public engine::Component {
public:
    static constexpr float REF_DELAY = 4;

    explicit LanguageDictionaryItem(std::string key) : Key(std::move(key)) {}

    std::string Key;
    float refreshDelay = REF_DELAY;

    void RefreshLanguage();

protected:
    void OnWake() override;
    void OnFrame() override;

private:
    engine::Ref<engine::Text> _text;
};

/// On a text block: gives it, and every text below it, the font that can draw the current language.
class AutoFontSetter final : public engine::Component {
public:
    /// Applies the current language's font to every text at and below `node`.
    static void Apply(engine::Node& node);

protected:
    void OnWake() override { Apply(GetNode()); }
};

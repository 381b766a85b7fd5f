#pragma once

#include <string>

#include "engine/scene/Node.h"

class Data;
class Player;

/// The alien language. When the game scene starts, every word of the catalogue and every race gets a spelling made
/// of random two-letter syllables; the spellings are never saved, so a continued run hears new ones while the words
/// it learnt stay learnt. Texts name a word by its key in square brackets, and `TranslateGamePhrase` shows each one
/// in the player's language once learnt and in its alien spelling until then.
///
/// One lives in the game scene and publishes itself as `Instance` when enabled. It reads the published catalogue
/// and the words known by the player of the game manager in charge, unless given others.
class AlienDictionnary final : public engine::Component {
public:
    static inline engine::Ref<AlienDictionnary> Instance;

    Data* Catalogue = nullptr;
    const ::Player* Player = nullptr;

    /// Six letters for each word, eight for each race name; one spelling in seven carries a hyphen before its
    /// next-to-last syllable.
    void InitializeDictionary();
    /// `countSyllable` + 1 syllables, all drawn from the game's dice.
    [[nodiscard]] static std::string GenerateAlienWord(int countSyllable);
    /// Every "[KEY]" of a catalogue word becomes the word in the player's language when it is known, else its
    /// spelling; other brackets stay as written.
    [[nodiscard]] std::string TranslateGamePhrase(const std::string& gamePhrase) const;
    /// Through the published dictionary; unchanged while there is none, outside the game scene.
    [[nodiscard]] static std::string Translate(const std::string& gamePhrase);

protected:
    void OnEnable() override { Instance = this; }
    void OnFirstFrame() override { InitializeDictionary(); }

private:
    [[nodiscard]] Data* Words() const;
};

/*
 * Makes up random spellings for the catalogue's words and races, and rewrites the bracketed words
 * of game texts with them. InitializeDictionary stores the spellings in the catalogue records
 * themselves and TranslateGamePhrase reads them back, so it has to run first, or an unknown word
 * shows whatever its record held before. Catalogue and player are looked up again at each call,
 * those given to the component ahead of the published ones.
 */
#include "story/AlienDictionnary.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/DebugMode.h"
#include "core/Dice.h"
#include "core/GameplayManager.h"
#include "core/Player.h"
#include "core/catalogue/Data.h"
#include "screens/LanguageDictionary.h"

namespace {

// Repeats are separate entries, so some syllables come up more often than others.
constexpr std::array<std::string_view, 100> kSyllables{
    "AC", "TT", "SR", "FK", "MA", "MN", "LK", "LG", "LA", "EL", "UR", "AN", "SA", "MT", "LS", "MA", "OE",
    "SU", "AZ", "LC", "RZ", "CB", "RR", "XA", "GA", "BA", "SU", "EN", "EL", "BA", "TA", "DA", "RI", "BI",
    "KE", "GU", "RY", "BR", "UR", "AL", "AL", "AM", "DK", "SS", "VC", "RM", "MN", "GT", "RC", "ON", "AN",
    "EP", "IN", "AN", "RB", "IL", "ON", "AN", "IS", "BA", "MA", "DU", "AD", "AR", "RO", "UR", "UR", "IL",
    "AR", "LA", "AR", "AM", "ND", "LA", "AC", "MK", "SS", "RA", "RI", "TA", "FE", "IN", "HO", "MA", "FE",
    "TA", "AL", "RO", "FI", "ME", "BR", "LT", "GA", "SE", "XE", "AN", "AM", "HF", "RA", "GA",
};

// The search resumes behind the inserted text, so a replacement that contains `from` can't loop
// forever. `from` must not be empty, since an empty string is found at every position.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

} // namespace

std::string AlienDictionnary::GenerateAlienWord(int countSyllable) {
    const int hyphen = Dice::Range(0, 7);
    std::string word;
    for (int i = 0; i <= countSyllable; ++i) {
        // With countSyllable 2 the loop writes three syllables and the hyphen falls before the
        // second, as in "MA-LKUR"; with 3 it falls before the third, as in "MALK-URAN".
        if (hyphen == 0 && i == countSyllable - 1) word += '-';
        word += kSyllables[static_cast<size_t>(Dice::Range(0, static_cast<int>(kSyllables.size())))];
    }
    return word;
}

Data* AlienDictionnary::Words() const { return Catalogue ? Catalogue : Data::Instance.Get(); }

void AlienDictionnary::InitializeDictionary() {
    Data* catalogue = Words();
    if (!catalogue) return;
    // Running this again overwrites every spelling, so texts translated earlier no longer match
    // the new ones.
    for (auto& word : catalogue->Words) word.Alien = GenerateAlienWord(2);
    for (auto& race : catalogue->AlienRaces) race.RaceName = GenerateAlienWord(3);
}

std::string AlienDictionnary::TranslateGamePhrase(const std::string& gamePhrase) const {
    const Data* catalogue = Words();
    if (gamePhrase.empty() || !catalogue) return gamePhrase;
    std::string phrase = gamePhrase;
    const LanguageDictionary* dictionary = LanguageDictionary::Instance.Get();
    // With neither a given player nor a manager this stays null, and then no word counts as known
    // unless the debug switch decodes them all.
    const ::Player* player = Player ? Player : GameplayManager::Instance ? &GameplayManager::Instance->Player : nullptr;
    for (const auto& word : catalogue->Words) {
        // The brackets are part of the search, so the key "STAR" doesn't match inside "[STARS]".
        const std::string token = "[" + word.Human + "]";
        if (phrase.find(token) == std::string::npos) continue;
        const bool known =
            DebugMode::Read(&DebugSwitches::DecodeAlienLanguage) ||
            (player && std::ranges::find(player->ListKnownWords, word.Human) != player->ListKnownWords.end());
        // Without a dictionary a known word shows by its key, which is still readable.
        ReplaceAll(phrase, token, known ? (dictionary ? dictionary->GetWord(word.Human) : word.Human) : word.Alien);
    }
    return phrase;
}

std::string AlienDictionnary::Translate(const std::string& gamePhrase) {
    const AlienDictionnary* published = Instance.Get();
    return published ? published->TranslateGamePhrase(gamePhrase) : gamePhrase;
}

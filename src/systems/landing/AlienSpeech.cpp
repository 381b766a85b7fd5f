/*
 * Rebuilds a phrase from left to right, copying plain text as it stands and replacing each closed
 * bracket pair by its word.
 */
#include "systems/landing/AlienSpeech.h"

#include <algorithm>

#include "core/GameplayManager.h"
#include "story/AlienDictionnary.h"

namespace landing {

std::string AlienSpeech(const std::string& phrase, const std::string& raceName) {
    const auto* manager = GameplayManager::Instance.Get();
    // Each word on its own: the ones the player has learnt read plainly, the others stay in amber, alien.
    std::string shown;
    size_t at = 0;
    while (at < phrase.size()) {
        const size_t open = phrase.find('[', at);
        // A bracket that never closes ends the search, and the rest is kept as written.
        const size_t close = open == std::string::npos ? open : phrase.find(']', open);
        if (close == std::string::npos) {
            shown += phrase.substr(at);
            break;
        }
        shown += phrase.substr(at, open - at);
        const std::string token = phrase.substr(open, close + 1 - open);
        const std::string key = token.substr(1, token.size() - 2);
        // Without a manager no word counts as learnt.
        const auto& words = manager ? manager->Player.ListKnownWords : std::vector<std::string>{};
        // The known words are matched without brackets, "MOI", while the dictionary is asked with
        // them, "[MOI]".
        const bool known = key == "raceName" || std::ranges::find(words, key) != words.end();
        const std::string word = key == "raceName" ? raceName : AlienDictionnary::Translate(token);
        shown += known ? word : "<color=#FFB547>" + word + "</color>";
        at = close + 1;
    }
    return shown;
}

} // namespace landing

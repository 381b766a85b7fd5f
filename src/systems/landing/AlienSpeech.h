#pragma once

#include <string>

/// What an alien says, as the player reads it: each bracketed word of `phrase` in the player's language once it
/// is learnt and in its alien spelling until then, the unlearnt ones set apart in amber. "[raceName]" is the name
/// of the people speaking, which nobody has to learn.
namespace landing {
[[nodiscard]] std::string AlienSpeech(const std::string& phrase, const std::string& raceName);
}

#pragma once

#include <string>

/// A word of the alien language.
struct Word {
    /// Its text key, translated through the dictionary; story texts name the word by it.
    std::string Human;
    /// Its written alien form, made anew when the game scene starts.
    std::string Alien;
    /// May be drawn when a story teaches a random word.
    bool CanLearnRandomly = true;
    /// Never added to the words the player knows.
    bool DynamiclyReplaced_CannotBeLearned = false;
};

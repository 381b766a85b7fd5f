#pragma once

#include <string>

/// One gain or loss to apply and show on the result screen. `Action` is the verb ("get", "lose", "hit", "heal",
/// "learn", "break", "destroy", "forget", "warp"), `Key` what it acts on, `Value` an integer, two integers joined by
/// ";" (a draw in that range, the upper bound excluded), "rand" or a word key. Applying writes `ResultName`: what
/// took place, empty when nothing did.
struct Result {
    std::string Action;
    std::string Key;
    std::string Value;
    std::string ResultName;
};

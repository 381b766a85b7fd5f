#pragma once

#include <string>

#include "core/Enums.h"

/// An achievement and its ids on the platforms' game services.
struct Achievement {
    AchievementType Type = AchievementType::None;
    std::string AppleID;
    std::string GoogleID;
};

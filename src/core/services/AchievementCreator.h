#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/Achievement.h"
#include "engine/scene/Node.h"

/// The records of every achievement, 1 to 64, made afresh when enabled: the Game Center id is the store's
/// identifier, a dot and the number in three digits; the Google Play Games id is the line of `GoogleIDs` for it.
/// It replaces the records of the catalogue that its node holds.
class AchievementCreator final : public engine::Component {
public:
    static constexpr int kCount = 64;

    /// One Google Play Games id a line, for achievements 1, 2, 3 and on; empty lines are skipped.
    std::string GoogleIDs = DefaultGoogleIDs();

    [[nodiscard]] static std::string DefaultGoogleIDs();
    [[nodiscard]] static std::vector<Achievement> Create(std::string_view storeIdentifier, std::string_view googleIds);

protected:
    void OnEnable() override;
};

/*
 * Holds the enum name tables to a one-to-one match between names and values, then pins particular
 * numbers. The typed test runs once for each enum in the list and walks its whole table, looking
 * up both ways. The plain tests cover what a table walk cannot: text that matches no name, values
 * without one, and numbers that must not move.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/EnumNames.h"

namespace {

template <class E>
class EnumNamesTest : public testing::Test {};

using NamedEnums =
    testing::Types<ResourceType, TechnologyType, SpaceShipType, SpaceShipResourceType, SpatialObjectType,
                   SolarSystemType, PlanetType, GameOverType, Language, TechnologyCompetenceType, AchievementType>;
// An enum added to the list above gets the round-trip test with no further code.
TYPED_TEST_SUITE(EnumNamesTest, NamedEnums);

} // namespace

TYPED_TEST(EnumNamesTest, EveryNameLeadsBackToItsOwnValue) {
    std::set<int> values;
    std::set<std::string_view> names;
    for (const auto& entry : EnumNames<TypeParam>()) {
        // The insert reports false for a repeat, so two names for one number fail here, as one
        // name for two numbers does on the next line.
        EXPECT_TRUE(values.insert(static_cast<int>(entry.value)).second) << entry.name;
        EXPECT_TRUE(names.insert(entry.name).second) << entry.name;
        EXPECT_EQ(NameOf(entry.value), entry.name);
        EXPECT_EQ(EnumFromName<TypeParam>(entry.name), entry.value);
    }
    // An empty table would pass the loop above without a single check.
    EXPECT_FALSE(EnumNames<TypeParam>().empty());
    EXPECT_FALSE(EnumNoun<TypeParam>().empty());
}

TEST(EnumNames, NamesMatchExactlyAndANumberWithoutANameIsWrittenAsANumber) {
    EXPECT_EQ(EnumFromName<ResourceType>("Iron"), ResourceType::Iron);
    EXPECT_EQ(EnumFromName<ResourceType>("iron"), std::nullopt);
    // Nothing is trimmed: one trailing space is enough to lose the match.
    EXPECT_EQ(EnumFromName<ResourceType>("Iron "), std::nullopt);
    EXPECT_EQ(EnumFromName<ResourceType>(""), std::nullopt);
    EXPECT_EQ(NameOf(ResourceType::undef), "undef");
    EXPECT_EQ(NameOf(static_cast<SpaceShipType>(0)), "0");
    EXPECT_EQ(NameOf(static_cast<GameOverType>(4)), "4");
}

// Saves, story texts and the achievement services use these numbers.
TEST(EnumNames, TheNumbersThatOtherDataNamesStayPut) {
    const auto achievements = EnumNames<AchievementType>();
    ASSERT_EQ(achievements.size(), 65U);
    // Each value equals its position, so the 65 entries run from 0 to 64 without gaps; an
    // achievement inserted in the middle would shift those after it and fail.
    for (size_t i = 0; i < achievements.size(); ++i) EXPECT_EQ(static_cast<size_t>(achievements[i].value), i);
    EXPECT_EQ(NameOf(static_cast<AchievementType>(64)), "Meet30Aliens");

    EXPECT_EQ(EnumNames<ResourceType>().size(), 18U);
    EXPECT_EQ(static_cast<int>(ResourceType::Cocoon), 16);
    EXPECT_EQ(static_cast<int>(TechnologyType::SymbioticExt), 26);
    EXPECT_EQ(static_cast<int>(TechnologyType::None), 100);
    EXPECT_EQ(static_cast<int>(SpaceShipType::Myriad), 13);
    EXPECT_EQ(static_cast<int>(SolarSystemType::BlackHole), 8);
    // The ending scenes write these.
    EXPECT_EQ(static_cast<int>(GameOverType::BlueEnding), 5);
    EXPECT_EQ(static_cast<int>(GameOverType::GreenEnding), 6);
    EXPECT_EQ(static_cast<int>(GameOverType::RedEnding), 7);
    // The endings skip 8, so this number does not follow on from the red one.
    EXPECT_EQ(static_cast<int>(GameOverType::YellowEnding), 9);
    EXPECT_EQ(static_cast<int>(GameOverType::OrangeEnding), 10);
}

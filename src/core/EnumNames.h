#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/Enums.h"

// Names of the enumerations that content files, saves and logs write by name. A value's name is exactly its
// identifier in Enums.h, case included.

template <class E>
struct EnumName {
    E value;
    std::string_view name;
};

/// Every named value of E, in value order.
template <class E>
[[nodiscard]] std::span<const EnumName<E>> EnumNames();

/// What a value of E is called in a mistake report: "unknown technology 'Foo'".
template <class E>
[[nodiscard]] std::string_view EnumNoun();

// The enumerations that have names; EnumNames.cpp holds their tables.
#define VV_DECLARE_ENUM_NAMES(E)                                                                                       \
    template <>                                                                                                        \
    std::span<const EnumName<E>> EnumNames<E>();                                                                       \
    template <>                                                                                                        \
    std::string_view EnumNoun<E>();
VV_DECLARE_ENUM_NAMES(ResourceType)
VV_DECLARE_ENUM_NAMES(TechnologyType)
VV_DECLARE_ENUM_NAMES(SpaceShipType)
VV_DECLARE_ENUM_NAMES(SpaceShipResourceType)
VV_DECLARE_ENUM_NAMES(SpatialObjectType)
VV_DECLARE_ENUM_NAMES(SolarSystemType)
VV_DECLARE_ENUM_NAMES(PlanetType)
VV_DECLARE_ENUM_NAMES(GameOverType)
VV_DECLARE_ENUM_NAMES(Language)
VV_DECLARE_ENUM_NAMES(TechnologyCompetenceType)
VV_DECLARE_ENUM_NAMES(AchievementType)
#undef VV_DECLARE_ENUM_NAMES

/// The value's name; a number that names no value is written in decimal, as a save would show it.
template <class E>
[[nodiscard]] std::string NameOf(E value) {
    for (const auto& entry : EnumNames<E>())
        if (entry.value == value) return std::string(entry.name);
    return std::to_string(static_cast<int>(value));
}

/// The value of that exact name, or none.
template <class E>
[[nodiscard]] std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& entry : EnumNames<E>())
        if (entry.name == name) return entry.value;
    return std::nullopt;
}

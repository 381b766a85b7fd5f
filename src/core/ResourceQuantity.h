#pragma once

#include <vector>

#include "core/Enums.h"

/// A stock of one resource on a body, or one line of a mining result. `Tons` falls as the stock is mined;
/// `InitialTons` is what was generated, to which the stock returns when the ship leaves the system.
struct ResourceQuantity {
    ResourceQuantity() = default;
    /// Both amounts start at `tons`.
    ResourceQuantity(::ResourceType type, int tons) : ResourceType(type), Tons(tons), InitialTons(tons) {}

    ::ResourceType ResourceType = ::ResourceType::undef;
    int Tons = 0;
    int InitialTons = 0;
};

/// A body that holds a resource stock: stars and planets.
class IHasResources {
public:
    virtual ~IHasResources() = default;

    [[nodiscard]] virtual std::vector<ResourceQuantity>& ListResourceQuantity() = 0;
    [[nodiscard]] virtual const std::vector<ResourceQuantity>& ListResourceQuantity() const = 0;
    /// True when the stock's tons add up to more than 0.
    [[nodiscard]] bool HasResources() const {
        int tons = 0;
        for (const auto& quantity : ListResourceQuantity()) tons += quantity.Tons;
        return tons > 0;
    }
};

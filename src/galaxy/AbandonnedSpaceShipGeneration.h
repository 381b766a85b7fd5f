#pragma once

#include <array>
#include <memory>

#include "core/Enums.h"
#include "galaxy/AbandonnedSpaceShipInfo.h"
#include "galaxy/StarSystemSources.h"

/// The technologies that a derelict may carry, in the order they are offered to its free slots. Life seeds,
/// wormhole generators, embryos and symbiotic extensions are never found on derelicts.
inline constexpr std::array<TechnologyType, 23> kAbandonedSpaceShipOffer = {
    TechnologyType::HydrogenProbe,
    TechnologyType::InterplanetaryReactor,
    TechnologyType::Drill,
    TechnologyType::SpaceFolder,
    TechnologyType::ShieldGenerator,
    TechnologyType::Ansible,
    TechnologyType::Interferometer,
    TechnologyType::Telescope,
    TechnologyType::GravitationalLens,
    TechnologyType::Ultraprobe,
    TechnologyType::SolarSails,
    TechnologyType::GravitationalSails,
    TechnologyType::ThermalResonanceGenerator,
    TechnologyType::VoidFluctuationProjector,
    TechnologyType::SupraConductorsProtection,
    TechnologyType::GravitationalWellGenerator,
    TechnologyType::TauStasis,
    TechnologyType::SubspaceReactor,
    TechnologyType::Cryonics,
    TechnologyType::SharedCryonics,
    TechnologyType::PlanetaryExpansion,
    TechnologyType::GeoScan,
    TechnologyType::DeathSeed,
};

/// A new derelict: the ark ship while its distress call is due, else a type drawn among all but the player's own
/// and the Nomad. Gauges full; a Puce carries its three fixed technologies; any other type gets its broken slots
/// on constructible slots, then one chance per offered technology on the lowest free slot, and an ark fills what
/// is left with 20 t stacks of Humans and has 80 hull. Nothing is made while the player has no ship or when the
/// catalogue has no template for the drawn type.
[[nodiscard]] std::unique_ptr<AbandonnedSpaceShipInfo> CreateAbandonnedSpaceShip(const StarSystemSources& sources);

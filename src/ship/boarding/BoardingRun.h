#pragma once

#include <string>

/// What boarding asks of the run's embryos and of the cemetery of earlier runs' ships, in one place.
namespace boarding_run {

/// A new embryo made aboard a derelict; its id, empty when the run has no embryos. Where it waits is recorded
/// apart, once the derelict carries it.
std::string NewEmbryo();
/// The embryo ends.
void EndEmbryo(const std::string& id);
/// The ship carrying the embryo is flown by the player now.
void EmbryoFlies(const std::string& id);
/// The ship carrying the embryo waits at the star of that index.
void EmbryoWaits(const std::string& id, int starIndex);
/// A ship of an earlier run has been boarded: the cemetery no longer offers it at that star.
void LeaveCemetery(int starIndex);

} // namespace boarding_run

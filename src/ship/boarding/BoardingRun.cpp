#include "ship/boarding/BoardingRun.h"

namespace boarding_run {

std::string NewEmbryoWaiting(int /*starIndex*/) { return {}; }
void EndEmbryo(const std::string& /*id*/) {}
void EmbryoFlies(const std::string& /*id*/) {}
void EmbryoWaits(const std::string& /*id*/, int /*starIndex*/) {}
void LeaveCemetery(int /*starIndex*/) {}

} // namespace boarding_run

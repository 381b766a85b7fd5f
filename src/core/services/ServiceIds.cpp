/*
 * Defines the build-given ids from VV_ macros, which must be set at compile time.
 */
#include "core/services/ServiceIds.h"

namespace service_ids {

const std::string_view AnalyticsId = VV_ANALYTICS_ID;
const std::string_view NormalBoard = VV_NORMAL_BOARD;
const std::string_view EasyBoard = VV_EASY_BOARD;

} // namespace service_ids

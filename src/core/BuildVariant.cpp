/*
 * Hands the build's compile-time macros to the program as function results.
 */
#include "core/BuildVariant.h"

namespace build_variant {

bool IsDevelopment() { return VV_DEVELOPMENT != 0; }

std::string_view StoreIdentifier() { return VV_STORE_IDENTIFIER; }

} // namespace build_variant

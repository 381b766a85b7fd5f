#pragma once

#include <string_view>

/// What a build is made for, as its CMake settings say. Only BuildVariant.cpp sees those settings, so that
/// changing one rebuilds one file.
namespace build_variant {

/// A development build keeps the developer switches enabled at their defaults, shows the developer button and
/// the frame-time overlay.
[[nodiscard]] bool IsDevelopment();
/// The store's identifier of the application: the achievements' Game Center ids are made from it, and the
/// menu's outside links tell the store builds apart by it.
[[nodiscard]] std::string_view StoreIdentifier();

} // namespace build_variant

#pragma once

#include <string_view>

/// The ids that the outside services know the game by. Those given by the build come from its settings.
namespace service_ids {

/// The analytics application id: a GUID in its 36-character text form.
extern const std::string_view AnalyticsId;
/// The Google Play Games boards of normal and easy runs.
extern const std::string_view NormalBoard;
extern const std::string_view EasyBoard;
/// The Game Center boards of normal and easy runs.
inline constexpr std::string_view GameCenterNormalBoard = "vexil01";
inline constexpr std::string_view GameCenterEasyBoard = "easy_01";

} // namespace service_ids

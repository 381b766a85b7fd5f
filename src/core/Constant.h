#pragma once

/// Names and factors that every part of the game agrees on.
namespace Constant {

inline constexpr const char* SPLASH_SCREEN_SCENE = "1_SplashScreen";
inline constexpr const char* MAIN_MENU_SCENE = "2_MainMenuConsole";
inline constexpr const char* INTRO_ID_SCENE_MOBILE = "4_IntroSceneVideoMobile";
inline constexpr const char* INTRO_ID_SCENE_PC = "4_IntroSceneVideo";
/// The animated captioned intro; no road leads to it yet.
inline constexpr const char* INTRO_ID_SCENE_CANVAS = "4_IntroSceneCanvas";
inline constexpr const char* GAME_CHOICE_SCENE = "5_GameChoice";
inline constexpr const char* LOADING_SCENE = "5_LoadingScene";
inline constexpr const char* LOADING_ID_SCENE = "5_LoadingScene";
inline constexpr const char* GAME_SCENE = "6_GameScene";

/// Turns a map distance into the distance of the travel-cost formulas.
inline constexpr double DistanceToFuel = 0.024;

} // namespace Constant

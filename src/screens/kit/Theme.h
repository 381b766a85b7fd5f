#pragma once

#include "engine/render/Color.h"

/// The look of every screen, defined once: a screen-printed travel poster seen through a working ship's
/// instruments. Colours are straight from the palette; sizes are canvas units (the canvas is 800 high).
namespace theme {

inline const engine::Color Space = engine::Color::Hex("#0B1020");
inline const engine::Color DeepSpace = engine::Color::Hex("#060912");
inline const engine::Color PanelFill = engine::Color::Hex("#121A30");
inline const engine::Color PanelEdge = engine::Color::Hex("#2F3E66");
inline const engine::Color ControlEdge = engine::Color::Hex("#6476A6");
inline const engine::Color Ink = engine::Color::Hex("#F2EBDD");
inline const engine::Color QuietInk = engine::Color::Hex("#9AA5BF");
inline const engine::Color Amber = engine::Color::Hex("#FFB547");

// Type sizes: reading text never under 20, buttons 64 high and never under 56.
inline constexpr float ReadingSize = 22;
inline constexpr float SmallSize = 20;
inline constexpr float ButtonTextSize = 23;
inline constexpr float HeadingSize = 30;
inline constexpr float ButtonHeight = 64;
inline constexpr float CornerCut = 12;
inline constexpr float EdgeWidth = 2;

// Motion: nothing appears or vanishes without easing, and nothing makes the player wait for decoration.
inline constexpr double PopupSeconds = 0.2;
inline constexpr double FadeSeconds = 0.25;

} // namespace theme

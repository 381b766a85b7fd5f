#pragma once

#include <nlohmann/json.hpp>

class Application;

/// What is on screen, as the playtest driver answers it: the scene, the current screen, the visible popups oldest
/// first, every control that a tap would reach with its rectangle in pixels, every visible text, and the run.
[[nodiscard]] nlohmann::json ReportScreen(Application& game);

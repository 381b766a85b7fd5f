#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/render/Color.h"

class ContentReport;

/// A font of the interface: a face for titles, buttons and numbers, and a face for reading, by asset path.
struct Font {
    /// Texts compare fonts by this name.
    std::string Name;
    std::string Title;
    std::string Reading;
};

/// { "Name": ..., "Title": ..., "Reading": ... }, all required.
bool ReadValue(const nlohmann::json& value, const std::string& key, ContentReport& report, Font& field);

/// The shared look of the game: type sizes, scales, fonts and colours. Read from Data/Rendering.json and published
/// through RenderingReference.
struct RenderingReferenceData {
    int FontSizeMobile = 35;
    int FontSizeComputer = 25;
    float ScaleComputer = 0.5F;
    float ScaleMobile = 1;
    Font NormalFont;
    Font RussianFont;
    Font ChineseFont;
    /// Gauges, floating values, spec bars and sliders: all is well, running low, in trouble, out of use.
    engine::Color ColorNoProblem;
    engine::Color ColorWarning;
    engine::Color ColorProblem;
    engine::Color ColorDeactivate;
    engine::Color Green;
    engine::Color Red;
    engine::Color Grey;

    /// The look data in `asset`; mistakes are reported with their key, and a file with any gives none.
    [[nodiscard]] static std::shared_ptr<RenderingReferenceData> Load(std::string_view asset, ContentReport& report);
};

/*
 * Reads the look data from JSON, letting a ContentReport gather the mistakes of all the fields
 * before the result is judged. Nested fonts go through the ReadValue overload here.
 */
#include "screens/RenderingReferenceData.h"

#include "core/ContentReader.h"
#include "engine/files/Assets.h"

// Fills a local font and moves it into `field` only once the reader is content, so a failed read
// leaves the caller's font as it was.
bool ReadValue(const nlohmann::json& value, const std::string& key, ContentReport& report, Font& field) {
    ObjectReader reader(value, key, report);
    if (!reader.IsObject()) return false;
    Font font;
    reader.Required("Name", font.Name);
    reader.Required("Title", font.Title);
    reader.Required("Reading", font.Reading);
    if (!reader.Ok()) return false;
    field = std::move(font);
    return true;
}

std::shared_ptr<RenderingReferenceData> RenderingReferenceData::Load(std::string_view asset, ContentReport& report) {
    auto document = engine::Assets::ReadJson(asset);
    if (!document) {
        report.FileMistake("missing or not JSON");
        return nullptr;
    }
    auto data = std::make_shared<RenderingReferenceData>();
    {
        // The reader's scope ends before the report is asked for its verdict. The four optional
        // numbers have defaults in the struct; the fonts and colours have none there.
        ObjectReader r(*document, "", report);
        r.Optional("FontSizeMobile", data->FontSizeMobile);
        r.Optional("FontSizeComputer", data->FontSizeComputer);
        r.Optional("ScaleComputer", data->ScaleComputer);
        r.Optional("ScaleMobile", data->ScaleMobile);
        r.Required("NormalFont", data->NormalFont);
        r.Required("RussianFont", data->RussianFont);
        r.Required("ChineseFont", data->ChineseFont);
        r.Required("ColorNoProblem", data->ColorNoProblem);
        r.Required("ColorWarning", data->ColorWarning);
        r.Required("ColorProblem", data->ColorProblem);
        r.Required("ColorDeactivate", data->ColorDeactivate);
        r.Required("Green", data->Green);
        r.Required("Red", data->Red);
        r.Required("Grey", data->Grey);
    }
    // The report decides, so each load should get a fresh one, as ReadLook gives it.
    return report.Ok() ? data : nullptr;
}

/*
 * Builds the achievement records by number and puts them into a catalogue. Create pairs number n
 * with the nth non-empty line of the id text, so the order of the lines decides which id an
 * achievement gets. OnEnable stores the result and warns about each record left without a Google
 * id.
 */
#include "core/services/AchievementCreator.h"

#include <fmt/format.h>

#include "core/BuildVariant.h"
#include "core/EnumNames.h"
#include "core/catalogue/Data.h"
#include "core/services/ServiceIds.h"
#include "engine/Log.h"

std::string AchievementCreator::DefaultGoogleIDs() {
    std::string lines;
    for (int n = 1; n <= kCount; ++n) lines += "vexil.achievement." + NameOf(static_cast<AchievementType>(n)) + "\n";
    return lines;
}

std::vector<Achievement> AchievementCreator::Create(std::string_view storeIdentifier, std::string_view googleIds) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start <= googleIds.size()) {
        size_t end = googleIds.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = googleIds.size();
        // "\r\n" yields an empty piece between its two characters, skipped here like a blank line.
        // A blank line therefore can't hold a place: "a", blank, "b" gives "b" to achievement 2.
        if (end > start) lines.emplace_back(googleIds.substr(start, end - start));
        start = end + 1;
    }
    std::vector<Achievement> records;
    for (int n = 1; n <= kCount; ++n) {
        Achievement record;
        record.Type = static_cast<AchievementType>(n);
        // Number 7 ends in ".007".
        record.AppleID = fmt::format("{}.{:03}", storeIdentifier, n);
        // With fewer lines than achievements, the later records keep an empty id.
        if (static_cast<size_t>(n - 1) < lines.size()) record.GoogleID = lines[static_cast<size_t>(n - 1)];
        records.push_back(std::move(record));
    }
    return records;
}

void AchievementCreator::OnEnable() {
    Data* data = GetNode().Get<Data>();
    // A catalogue on the same node is preferred to the global one.
    if (!data) data = Data::Instance.Get();
    if (!data) return;
    data->Achievements = Create(build_variant::StoreIdentifier(), GoogleIDs);
    for (const auto& record : data->Achievements)
        if (record.GoogleID.empty())
            engine::Log::Warning("Achievement {} has no Google Play Games id", NameOf(record.Type));
}

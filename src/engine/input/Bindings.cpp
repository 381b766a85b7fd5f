/*
 * Builds the button and axis tables from JSON, dropping bad entries one at a time so that the rest
 * still load. FromJson hands ReadEntries a reader for each group; the reader checks the field
 * names first, then fills in the binding. A reader refuses an entry by returning false after
 * logging why, while JSON type errors are thrown and caught in ReadEntries.
 */
#include "engine/input/Bindings.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace engine {

namespace {

// Every field a table entry may have, so that a misspelt one is reported rather than quietly unbound.
bool OnlyKnownFields(const nlohmann::json& entry, std::initializer_list<std::string_view> known,
                     std::string_view source, const std::string& name) {
    for (auto& [field, value] : entry.items()) {
        if (std::find(known.begin(), known.end(), field) != known.end()) continue;
        Log::Error("{}: input {} has an unknown field {}", source, name, field);
        return false;
    }
    return true;
}

// Walks one named group and appends the entries that read accepts. A missing group is no error and
// leaves the list empty.
template <class Entry, class Read>
void ReadEntries(const nlohmann::json& json, const char* group, std::string_view source, std::vector<Entry>& into,
                 Read read) {
    if (!json.contains(group)) return;
    if (!json[group].is_object()) {
        Log::Error("{}: {} must be an object of named entries", source, group);
        return;
    }
    for (auto& [name, entry] : json[group].items()) {
        // The try sits inside the loop so that a malformed entry costs only itself; the
        // half-filled result is discarded with it.
        try {
            Entry result;
            result.name = name;
            if (read(entry, result)) into.push_back(std::move(result));
        } catch (const nlohmann::json::exception& e) {
            Log::Error("{}: input {} is malformed: {}", source, name, e.what());
        }
    }
}

// A missing field gives an empty list, but one that is present with the wrong type, such as a bare
// string, throws and ends up in the handler of ReadEntries.
std::vector<std::string> Names(const nlohmann::json& entry, const char* field) {
    return entry.value(field, std::vector<std::string>{});
}

} // namespace

Bindings Bindings::FromJson(const nlohmann::json& json, std::string_view source) {
    Bindings bindings;
    ReadEntries(json, "buttons", source, bindings.buttons, [&](const nlohmann::json& entry, ButtonBinding& b) {
        if (!OnlyKnownFields(entry, {"keys", "pad"}, source, b.name)) return false;
        b.keys = Names(entry, "keys");
        b.pad = Names(entry, "pad");
        return true;
    });
    ReadEntries(json, "axes", source, bindings.axes, [&](const nlohmann::json& entry, AxisBinding& a) {
        if (!OnlyKnownFields(entry,
                             {"negative", "positive", "padNegative", "padPositive", "stick", "invert", "deadZone"},
                             source, a.name))
            return false;
        a.negative = Names(entry, "negative");
        a.positive = Names(entry, "positive");
        a.padNegative = Names(entry, "padNegative");
        a.padPositive = Names(entry, "padPositive");
        a.stick = entry.value("stick", std::string());
        a.invert = entry.value("invert", false);
        a.deadZone = entry.value("deadZone", 0.2F);
        // Zero is allowed and 1 is not; an entry outside the range is dropped whole rather than
        // clamped.
        if (a.deadZone < 0 || a.deadZone >= 1) {
            Log::Error("{}: axis {} needs a dead zone from 0 to below 1, not {}", source, a.name, a.deadZone);
            return false;
        }
        return true;
    });
    return bindings;
}

} // namespace engine

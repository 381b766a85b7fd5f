#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/ContentReport.h"
#include "core/EnumNames.h"

namespace engine {
struct Color;
}
template <class T>
class ResourceReference;
class ResourceReferenceSprite;

// Reading content files into records. Each ReadValue checks one JSON value against the field it fills and reports
// a mistake under `key` when it doesn't fit, leaving the field as it was; it answers whether the value was taken.
// Records supply their own ReadValue, written with an ObjectReader.

bool ReadValue(const nlohmann::json& value, const std::string& key, ContentReport& report, bool& field);
bool ReadValue(const nlohmann::json& value, const std::string& key, ContentReport& report, int& field);
/// An integer from 0 to 255.
bool ReadValue(const nlohmann::json& value, const std::string& key, ContentReport& report, uint8_t& field);
bool ReadValue(const nlohmann::json& value, const std::string& key, ContentReport& report, float& field);
bool ReadValue(const nlohmann::json& value, const std::string& key, ContentReport& report, std::string& field);
/// "#RRGGBB" or "#RRGGBBAA".
bool ReadValue(const nlohmann::json& value, const std::string& key, ContentReport& report, engine::Color& field);
/// { "Path": "Texture/Icons/Resources", "Name": "Iron" }.
bool ReadValue(const nlohmann::json& value, const std::string& key, ContentReport& report,
               ResourceReferenceSprite& field);
/// A handle on any other asset is its path.
template <class T>
bool ReadValue(const nlohmann::json& value, const std::string& key, ContentReport& report,
               ResourceReference<T>& field) {
    std::string path;
    if (!ReadValue(value, key, report, path)) return false;
    field.Path = std::move(path);
    field.EmptyAsset();
    return true;
}

/// An enumeration by the exact name of its value.
template <class E>
    requires std::is_enum_v<E>
bool ReadValue(const nlohmann::json& value, const std::string& key, ContentReport& report, E& field) {
    if (!value.is_string()) {
        report.Mistake(key, fmt::format("expected the name of a {}", EnumNoun<E>()));
        return false;
    }
    const auto& name = value.get_ref<const std::string&>();
    auto parsed = EnumFromName<E>(name);
    if (!parsed) {
        report.Mistake(key, fmt::format("unknown {} '{}'", EnumNoun<E>(), name));
        return false;
    }
    field = *parsed;
    return true;
}

/// A list keeps its authored order; an element that doesn't fit is reported and left out.
template <class T>
bool ReadValue(const nlohmann::json& value, const std::string& key, ContentReport& report, std::vector<T>& field) {
    if (!value.is_array()) {
        report.Mistake(key, "expected a list");
        return false;
    }
    std::vector<T> items;
    bool ok = true;
    for (size_t i = 0; i < value.size(); ++i) {
        T item{};
        if (ReadValue(value[i], fmt::format("{}[{}]", key, i), report, item))
            items.push_back(std::move(item));
        else
            ok = false;
    }
    field = std::move(items);
    return ok;
}

/// Reads the members of one JSON object into the fields of a record. A member that no field asked for is reported
/// as unknown when the reader goes, so a misspelt key can't pass for a default.
class ObjectReader {
public:
    ObjectReader(const nlohmann::json& value, std::string key, ContentReport& report);
    ~ObjectReader();
    ObjectReader(const ObjectReader&) = delete;
    ObjectReader& operator=(const ObjectReader&) = delete;

    /// False when the value is no object; every read then does nothing.
    [[nodiscard]] bool IsObject() const { return object_ != nullptr; }
    /// A member that may be left out; the field keeps its default then.
    template <class T>
    bool Optional(std::string_view name, T& field) {
        const auto* member = Find(name);
        return member && Take(*member, name, field);
    }
    /// A member that must be there.
    template <class T>
    bool Required(std::string_view name, T& field) {
        const auto* member = Find(name);
        if (!member) {
            if (object_) report_.Mistake(KeyOf(name), "missing");
            return false;
        }
        return Take(*member, name, field);
    }
    /// A number that must lie within [min, max]: a value outside it is reported and not taken.
    template <class T>
    bool OptionalWithin(std::string_view name, T& field, T min, T max) {
        T value = field;
        if (!Optional(name, value)) return false;
        if (value < min || value > max) {
            Mistake(name, fmt::format("{} is outside {} to {}", value, min, max));
            return false;
        }
        field = value;
        return true;
    }

    /// A mistake in the member `name` that its value alone doesn't show; the record is not taken.
    void Mistake(std::string_view name, std::string_view what) {
        report_.Mistake(KeyOf(name), what);
        ok_ = false;
    }

    [[nodiscard]] std::string KeyOf(std::string_view name) const;
    [[nodiscard]] ContentReport& Report() const { return report_; }
    [[nodiscard]] bool Ok() const { return ok_; }

private:
    const nlohmann::json* Find(std::string_view name);
    template <class T>
    bool Take(const nlohmann::json& member, std::string_view name, T& field) {
        const bool taken = ReadValue(member, KeyOf(name), report_, field);
        ok_ = ok_ && taken;
        return taken;
    }

    const nlohmann::json* object_ = nullptr;
    std::string key_;
    ContentReport& report_;
    std::set<std::string, std::less<>> asked_;
    bool ok_ = true;
};

/*
 * Checks JSON values before they reach the fields of content records. Each ReadValue tests the
 * kind and range first, and writes the field only once the value has passed. ObjectReader does
 * this for whole objects: it notes each name asked for, passes the member to the matching
 * ReadValue, and on destruction reports the members nobody asked for.
 */
#include "core/ContentReader.h"

#include <limits>

#include "core/ResourceReferenceSprite.h"
#include "engine/render/Color.h"

using nlohmann::json;

bool ReadValue(const json& value, const std::string& key, ContentReport& report, bool& field) {
    if (!value.is_boolean()) {
        report.Mistake(key, "expected true or false");
        return false;
    }
    field = value.get<bool>();
    return true;
}

bool ReadValue(const json& value, const std::string& key, ContentReport& report, int& field) {
    // Unsigned values are compared as uint64_t, because 18446744073709551615 read as int64_t
    // becomes -1 and would pass both signed limits.
    const bool fits = value.is_number_integer() && value.get<int64_t>() >= std::numeric_limits<int>::min() &&
                      (value.is_number_unsigned() ? value.get<uint64_t>() <= std::numeric_limits<int>::max()
                                                  : value.get<int64_t>() <= std::numeric_limits<int>::max());
    if (!fits) {
        report.Mistake(key, "expected an integer");
        return false;
    }
    field = value.get<int>();
    return true;
}

bool ReadValue(const json& value, const std::string& key, ContentReport& report, uint8_t& field) {
    if (!value.is_number_integer() || value.get<int64_t>() < 0 || value.get<int64_t>() > 255) {
        report.Mistake(key, "expected an integer from 0 to 255");
        return false;
    }
    field = static_cast<uint8_t>(value.get<int>());
    return true;
}

bool ReadValue(const json& value, const std::string& key, ContentReport& report, float& field) {
    if (!value.is_number()) {
        report.Mistake(key, "expected a number");
        return false;
    }
    field = value.get<float>();
    return true;
}

bool ReadValue(const json& value, const std::string& key, ContentReport& report, std::string& field) {
    if (!value.is_string()) {
        report.Mistake(key, "expected a text");
        return false;
    }
    field = value.get<std::string>();
    return true;
}

bool ReadValue(const json& value, const std::string& key, ContentReport& report, engine::Color& field) {
    std::string text;
    if (value.is_string()) text = value.get<std::string>();
    // A value that is no string leaves the text empty, which fails the length test before text[0]
    // is read.
    const bool wellFormed = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                            text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    if (!wellFormed) {
        report.Mistake(key, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        return false;
    }
    field = engine::Color::Hex(text);
    return true;
}

bool ReadValue(const json& value, const std::string& key, ContentReport& report, ResourceReferenceSprite& field) {
    ObjectReader reader(value, key, report);
    // This check has to come first: Ok stays true for a value that is no object.
    if (!reader.IsObject()) return false;
    ResourceReferenceSprite sprite;
    reader.Required("Path", sprite.Path);
    reader.Required("Name", sprite.Name);
    if (!reader.Ok()) return false;
    field = std::move(sprite);
    return true;
}

// The reader keeps a pointer to the value and a reference to the report, so both must outlive it.
ObjectReader::ObjectReader(const json& value, std::string key, ContentReport& report)
    : key_(std::move(key)), report_(report) {
    if (value.is_object())
        object_ = &value;
    else
        report_.Mistake(key_.empty() ? "(top)" : key_, "expected an object");
}

// Unknown members are reported only now, after the record was taken or refused, so they don't
// change Ok.
ObjectReader::~ObjectReader() {
    if (!object_) return;
    for (const auto& [name, member] : object_->items())
        if (!asked_.contains(name)) report_.Mistake(KeyOf(name), "unknown field");
}

std::string ObjectReader::KeyOf(std::string_view name) const {
    return key_.empty() ? std::string(name) : fmt::format("{}.{}", key_, name);
}

const json* ObjectReader::Find(std::string_view name) {
    // Noted before the lookup, so a member whose value is refused isn't reported as unknown too.
    asked_.emplace(name);
    if (!object_) return nullptr;
    auto member = object_->find(name);
    return member == object_->end() ? nullptr : &*member;
}

#pragma once

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/ContentReader.h"

/// Reads a record with `fill`, which names its members through the reader. The record is taken only when every
/// member fits; otherwise the field keeps what it held, and the report says why.
template <class T, class Fill>
bool ReadRecord(const nlohmann::json& value, const std::string& key, ContentReport& report, T& field, Fill fill) {
    ObjectReader reader(value, key, report);
    if (!reader.IsObject()) return false;
    T record{};
    fill(reader, record);
    if (!reader.Ok()) return false;
    field = std::move(record);
    return true;
}

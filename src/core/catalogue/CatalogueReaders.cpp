/*
 * Turns parsed JSON into the catalogue's structs, with one ReadValue overload for each type. The
 * record overloads give ReadRecord a function that names the members; it fills a fresh record and
 * assigns it only when all members fit, so a mistake leaves the target untouched. Curves and
 * gradients share ReadKeys, and a ship's text rows become slots through ReadGrid. Checks that
 * compare two members come after both have been read.
 */
#include "core/catalogue/CatalogueReaders.h"

#include <limits>

#include "core/ContentReader.h"
#include "core/catalogue/Data.h"
#include "core/catalogue/ReadRecord.h"

using nlohmann::json;

namespace {

/// Keys are [time, value] pairs whose times rise.
template <class Key, class ReadKey>
bool ReadKeys(const json& value, const std::string& key, ContentReport& report, std::vector<Key>& keys,
              ReadKey readKey) {
    if (!value.is_array()) {
        report.Mistake(key, "expected a list of [time, value] keys");
        return false;
    }
    // Gathered apart from `keys`, so that a mistake halfway leaves the caller's list whole. An
    // empty array is accepted and gives an empty list.
    std::vector<Key> read;
    for (size_t i = 0; i < value.size(); ++i) {
        // With key `Red`, the third pair is reported as `Red[2]`, its time as `Red[2][0]` and its
        // value as `Red[2][1]`.
        const std::string itemKey = fmt::format("{}[{}]", key, i);
        const json& item = value[i];
        if (!item.is_array() || item.size() != 2) {
            report.Mistake(itemKey, "expected [time, value]");
            return false;
        }
        float time = 0;
        if (!ReadValue(item[0], itemKey + "[0]", report, time)) return false;
        // Equal times pass, which allows a sudden step: 0, 0.5, 0.5, 1 is accepted, while 0, 0.5,
        // 0.4 fails at index 2. The empty test guards `back()` for the first key.
        if (!read.empty() && time < read.back().first) {
            report.Mistake(itemKey, "times must rise");
            return false;
        }
        // The key goes in with a default value, which `readKey` then fills in place; if that
        // fails, the unfinished key is dropped with `read`.
        read.emplace_back(time, typename Key::second_type{});
        if (!readKey(item[1], itemKey + "[1]", read.back().second)) return false;
    }
    keys = std::move(read);
    return true;
}

/// Rows of a ship's grid, one character a column: '#' a slot for anything, '+' a cargo-only slot, '.' none.
void ReadGrid(ObjectReader& r, std::string_view name, const std::vector<std::string>& rows,
              std::vector<SlotData>& slots) {
    slots.clear();
    // Slots are listed row by row, left to right, and a '.' takes no place in the list. Rows "#+"
    // and ".#" give (0,0), (1,0) cargo-only and (1,1). Changing a '.' into a slot therefore shifts
    // the list position of all slots after it. Rows may differ in length.
    for (size_t y = 0; y < rows.size(); ++y) {
        for (size_t x = 0; x < rows[y].size(); ++x) {
            const char c = rows[y][x];
            if (c == '.') continue;
            if (c != '#' && c != '+') {
                // Goes on after a bad character, so that one load reports all of them.
                r.Mistake(name, fmt::format("row {} column {}: '{}' is none of '#', '+' and '.'", y, x, c));
                continue;
            }
            slots.push_back({static_cast<int>(x), static_cast<int>(y), c == '+'});
        }
    }
}

} // namespace

bool ReadValue(const json& value, const std::string& key, ContentReport& report, glm::vec2& field) {
    // The types are checked first because `get<float>()` throws on a value that is not a number.
    // Whole numbers are fine: [3, 4.5] is accepted.
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
        report.Mistake(key, "expected [x, y]");
        return false;
    }
    field = {value[0].get<float>(), value[1].get<float>()};
    return true;
}

bool ReadValue(const json& value, const std::string& key, ContentReport& report, Curve& field) {
    std::vector<std::pair<float, float>> keys;
    // ReadValue is overloaded, so its bare name cannot be passed as a template argument; the
    // lambda settles on the float version.
    auto readValue = [&](const json& v, const std::string& k, float& out) { return ReadValue(v, k, report, out); };
    if (!ReadKeys(value, key, report, keys, readValue)) return false;
    // Reached only after all keys have been read, so a faulty curve keeps its old keys.
    field.Keys.clear();
    for (auto [time, v] : keys) field.Keys.emplace_back(time, v);
    return true;
}

bool ReadValue(const json& value, const std::string& key, ContentReport& report, Gradient& field) {
    auto readColor = [&](const json& v, const std::string& k, engine::Color& out) {
        return ReadValue(v, k, report, out);
    };
    return ReadKeys(value, key, report, field.Keys, readColor);
}

bool ReadValue(const json& value, const std::string& key, ContentReport& report, ResourceReferenceTemplate& field) {
    std::string name;
    if (!ReadValue(value, key, report, name)) return false;
    field.Path = std::move(name);
    field.EmptyAsset();
    return true;
}

bool ReadValue(const json& value, const std::string& key, ContentReport& report, Resource& field) {
    // `x` is a new Resource and not `field`, so a member left out takes the struct's default,
    // never the value held before: without `Rarity` the result is 100, even if `field` had 40.
    return ReadRecord(value, key, report, field, [](ObjectReader& r, Resource& x) {
        r.Required("Type", x.Type);
        r.Required("abbreviation", x.abbreviation);
        r.Optional("IsRare", x.IsRare);
        r.Optional("Rarity", x.Rarity);
        r.OptionalWithin<uint8_t>("Gas", x.Gas, 0, 100);
        r.OptionalWithin<uint8_t>("Rocky", x.Rocky, 0, 100);
        r.OptionalWithin<uint8_t>("Garden", x.Garden, 0, 100);
        r.OptionalWithin<uint8_t>("Star", x.Star, 0, 100);
        r.Optional("Icon", x.Icon);
        r.Optional("IconBuild", x.IconBuild);
        r.Optional("IconMaintenance", x.IconMaintenance);
    });
}

bool ReadValue(const json& value, const std::string& key, ContentReport& report, ResourceComposition& field) {
    return ReadRecord(value, key, report, field, [](ObjectReader& r, ResourceComposition& x) {
        r.Required("ResourceType", x.ResourceType);
        // Zero or negative tons are a mistake; an absent quantity means one ton.
        r.OptionalWithin("Quantity", x.Quantity, 1, std::numeric_limits<int>::max());
    });
}

bool ReadValue(const json& value, const std::string& key, ContentReport& report, ResourceMaintenance& field) {
    return ReadRecord(value, key, report, field, [](ObjectReader& r, ResourceMaintenance& x) {
        // Both ends of the pairing must be written, since the defaults would quietly stand for
        // Fuel and `undef`.
        r.Required("Maintenance", x.Maintenance);
        r.Required("Resource", x.Resource);
        r.Optional("Unit", x.Unit);
        r.Optional("Hide", x.Hide);
    });
}

bool ReadValue(const json& value, const std::string& key, ContentReport& report, Synergy& field) {
    return ReadRecord(value, key, report, field, [](ObjectReader& r, Synergy& x) {
        r.Required("Technology", x.Technology);
        r.Required("Competence", x.Competence);
        r.Optional("Bonus", x.Bonus);
    });
}

bool ReadValue(const json& value, const std::string& key, ContentReport& report, Technology& field) {
    return ReadRecord(value, key, report, field, [](ObjectReader& r, Technology& x) {
        r.Required("Type", x.Type);
        r.Required("abbreviation", x.abbreviation);
        r.Optional("Icon", x.Icon);
        r.OptionalWithin("ProbaAbandonedSpaceShip", x.ProbaAbandonedSpaceShip, 0, 100);
        r.Optional("IsUpgradeOf", x.IsUpgradeOf);
        r.Optional("CanForget", x.CanForget);
        r.Optional("TelescopeRange", x.TelescopeRange);
        r.Optional("SpaceFolderRange", x.SpaceFolderRange);
        // The multipliers left out stay 0, which means no effect.
        r.Optional("Tcc", x.Tcc);
        r.Optional("Res", x.Res);
        r.Optional("Trv", x.Trv);
        r.Optional("Drill", x.Drill);
        r.Optional("Synergies", x.Synergies);
        r.Optional("ToBuild", x.ToBuild);
        r.Optional("ToRepair", x.ToRepair);
        r.Optional("ToScavenge", x.ToScavenge);
    });
}

bool ReadValue(const json& value, const std::string& key, ContentReport& report, Word& field) {
    return ReadRecord(value, key, report, field, [](ObjectReader& r, Word& x) {
        r.Required("Human", x.Human);
        r.Optional("Alien", x.Alien);
        r.Optional("CanLearnRandomly", x.CanLearnRandomly);
        r.Optional("DynamiclyReplaced_CannotBeLearned", x.DynamiclyReplaced_CannotBeLearned);
    });
}

// No member is required, so `{}` is a valid race and still takes a place in the list. Places
// matter because a race's id is its position: a record left out for a mistake would shift the ids
// of those after it.
bool ReadValue(const json& value, const std::string& key, ContentReport& report, AlienRace& field) {
    return ReadRecord(value, key, report, field, [](ObjectReader& r, AlienRace& x) {
        r.Optional("RaceName", x.RaceName);
        r.Optional("Portrait", x.Portrait);
        r.Optional("ResourceSlotSprite", x.ResourceSlotSprite);
    });
}

bool ReadValue(const json& value, const std::string& key, ContentReport& report, Artifact& field) {
    return ReadRecord(value, key, report, field, [](ObjectReader& r, Artifact& x) {
        // Required because artifacts are looked up by this number; the default 0 would pass for a
        // real one.
        r.Required("Id", x.Id);
        r.Optional("Image", x.Image);
    });
}

bool ReadValue(const json& value, const std::string& key, ContentReport& report, SolarSystemComposition& field) {
    return ReadRecord(value, key, report, field, [](ObjectReader& r, SolarSystemComposition& x) {
        // A cumulative threshold, not a weight: with 30, 70 and 100 in that order, a draw of 45
        // takes the second composition.
        r.OptionalWithin("Probability", x.Probability, 0, 100);
        r.Optional("Composition", x.Composition);
    });
}

bool ReadValue(const json& value, const std::string& key, ContentReport& report, Playlist& field) {
    return ReadRecord(value, key, report, field, [](ObjectReader& r, Playlist& x) { r.Optional("Musics", x.Musics); });
}

// `CurrentMusicIndex` is playing state and is not read from the file; since the whole record is
// replaced, a successful read sets it back to 0.
bool ReadValue(const json& value, const std::string& key, ContentReport& report, SolarSystem& field) {
    return ReadRecord(value, key, report, field, [](ObjectReader& r, SolarSystem& x) {
        r.Required("Type", x.Type);
        // List order counts: a record whose threshold is not above those of all earlier records is
        // never drawn.
        r.OptionalWithin("Probability", x.Probability, 0, 100);
        r.Optional("Icon", x.Icon);
        r.Optional("Orbit", x.Orbit);
        r.Optional("Ramp", x.Ramp);
        r.Optional("MainColor", x.MainColor);
        r.Optional("ColorStartShip", x.ColorStartShip);
        r.Optional("Saturation", x.Saturation);
        r.Optional("Red", x.Red);
        r.Optional("Green", x.Green);
        r.Optional("Blue", x.Blue);
        r.Optional("StarSizeMin", x.StarSizeMin);
        r.Optional("StarSizeMax", x.StarSizeMax);
        r.Optional("Playlist", x.Playlist);
        r.Optional("Compositions", x.Compositions);
        // Defaults count too: a file that gives only a `StarSizeMin` of 80 fails, because the
        // maximum stays 60. Equal sizes pass.
        if (x.StarSizeMax < x.StarSizeMin) r.Mistake("StarSizeMax", "is below StarSizeMin");
    });
}

bool ReadValue(const json& value, const std::string& key, ContentReport& report, NebularLayer& field) {
    return ReadRecord(value, key, report, field, [](ObjectReader& r, NebularLayer& x) {
        r.Optional("LayerID", x.LayerID);
        r.Optional("Textures", x.Textures);
        r.Optional("CountInLayer", x.CountInLayer);
        r.Optional("Dispersion", x.Dispersion);
        r.Optional("SpaceBetweenNebula", x.SpaceBetweenNebula);
        r.Optional("SizeMin", x.SizeMin);
        r.Optional("SizeMax", x.SizeMax);
        r.Optional("Color", x.Color);
    });
}

bool ReadValue(const json& value, const std::string& key, ContentReport& report, StartingTechnology& field) {
    return ReadRecord(value, key, report, field, [](ObjectReader& r, StartingTechnology& x) {
        r.Required("Technology", x.Technology);
        // -1 means no slot of its own, the same as leaving the member out.
        r.OptionalWithin("Slot", x.Slot, -1, std::numeric_limits<int>::max());
        r.Optional("TutorialTechnology", x.TutorialTechnology);
    });
}

bool ReadValue(const json& value, const std::string& key, ContentReport& report, SpaceShipData& field) {
    return ReadRecord(value, key, report, field, [](ObjectReader& r, SpaceShipData& x) {
        r.Required("Type", x.Type);
        r.Optional("SpaceShipTemplate", x.SpaceShipTemplate);
        r.Optional("MiniSpaceShipTemplate", x.MiniSpaceShipTemplate);
        r.Optional("Power", x.Power);
        r.Optional("Ecosystem", x.Ecosystem);
        r.Optional("Resistance", x.Resistance);
        r.Optional("ListResourceMaintenance", x.ListResourceMaintenance);
        r.Optional("ResourceBrokenSlot", x.ResourceBrokenSlot);
        r.OptionalWithin("CountBrokenSlotMin", x.CountBrokenSlotMin, 0, std::numeric_limits<int>::max());
        r.OptionalWithin("CountBrokenSlotMax", x.CountBrokenSlotMax, 0, std::numeric_limits<int>::max());
        r.Optional("CargoScaleMobile", x.CargoScaleMobile);
        r.Optional("CargoScaleProbeMobile", x.CargoScaleProbeMobile);
        r.Optional("CargoScalePC", x.CargoScalePC);
        // The ship has no text field for its grid, so the rows are read into a local list and then
        // turned into `Slots`.
        std::vector<std::string> grid;
        if (r.Optional("Grid", grid)) ReadGrid(r, "Grid", grid, x.Slots);
        std::string caravan;
        // The caravan is a single string, wrapped as a list of one row, so its slots all have
        // `IndexY` 0.
        if (r.Optional("Caravan", caravan)) ReadGrid(r, "Caravan", {caravan}, x.CaravanSlots);
        r.Optional("StartingTechnologies", x.StartingTechnologies);
        r.Optional("StartingCargo", x.StartingCargo);
        // Both ends are included, so equal counts pass. A minimum of 1 without a maximum fails, as
        // the maximum defaults to 0.
        if (x.CountBrokenSlotMax < x.CountBrokenSlotMin) r.Mistake("CountBrokenSlotMax", "is below CountBrokenSlotMin");
    });
}

bool ReadValue(const json& value, const std::string& key, ContentReport& report, Achievement& field) {
    return ReadRecord(value, key, report, field, [](ObjectReader& r, Achievement& x) {
        r.Required("Type", x.Type);
        r.Optional("AppleID", x.AppleID);
        r.Optional("GoogleID", x.GoogleID);
    });
}

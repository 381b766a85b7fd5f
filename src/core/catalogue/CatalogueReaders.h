#pragma once

#include <string>

#include <glm/vec2.hpp>
#include <nlohmann/json_fwd.hpp>

class ContentReport;
struct Curve;
struct Gradient;
struct Resource;
struct ResourceComposition;
struct ResourceMaintenance;
struct Synergy;
struct Technology;
struct Word;
struct AlienRace;
struct Artifact;
struct SolarSystemComposition;
struct Playlist;
struct SolarSystem;
struct NebularLayer;
struct SpaceShipData;
struct StartingTechnology;
struct Achievement;
class ResourceReferenceTemplate;

// How each catalogue record is written in its file: a JSON object whose members are the record's fields under
// their own names. A field left out keeps its default; the fields that say what a record is (its type, its
// abbreviation) must be there.

bool ReadValue(const nlohmann::json& value, const std::string& key, ContentReport& report, glm::vec2& field);
/// [[time, value], ...], times rising.
bool ReadValue(const nlohmann::json& value, const std::string& key, ContentReport& report, Curve& field);
/// [[time, "#RRGGBB"], ...], times rising.
bool ReadValue(const nlohmann::json& value, const std::string& key, ContentReport& report, Gradient& field);
/// A template's registered name.
bool ReadValue(const nlohmann::json& value, const std::string& key, ContentReport& report,
               ResourceReferenceTemplate& field);

bool ReadValue(const nlohmann::json& value, const std::string& key, ContentReport& report, Resource& field);
bool ReadValue(const nlohmann::json& value, const std::string& key, ContentReport& report, ResourceComposition& field);
bool ReadValue(const nlohmann::json& value, const std::string& key, ContentReport& report, ResourceMaintenance& field);
bool ReadValue(const nlohmann::json& value, const std::string& key, ContentReport& report, Synergy& field);
bool ReadValue(const nlohmann::json& value, const std::string& key, ContentReport& report, Technology& field);
bool ReadValue(const nlohmann::json& value, const std::string& key, ContentReport& report, Word& field);
bool ReadValue(const nlohmann::json& value, const std::string& key, ContentReport& report, AlienRace& field);
bool ReadValue(const nlohmann::json& value, const std::string& key, ContentReport& report, Artifact& field);
bool ReadValue(const nlohmann::json& value, const std::string& key, ContentReport& report,
               SolarSystemComposition& field);
bool ReadValue(const nlohmann::json& value, const std::string& key, ContentReport& report, Playlist& field);
bool ReadValue(const nlohmann::json& value, const std::string& key, ContentReport& report, SolarSystem& field);
bool ReadValue(const nlohmann::json& value, const std::string& key, ContentReport& report, NebularLayer& field);
bool ReadValue(const nlohmann::json& value, const std::string& key, ContentReport& report, StartingTechnology& field);
bool ReadValue(const nlohmann::json& value, const std::string& key, ContentReport& report, SpaceShipData& field);
bool ReadValue(const nlohmann::json& value, const std::string& key, ContentReport& report, Achievement& field);

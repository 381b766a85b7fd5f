#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

class ContentReport;
class PlanetTexture;

/// The file of the planet looks, inside the asset folder: { "RenderingPlanet3D": [ ... ] }.
inline constexpr std::string_view kPlanetLooksFile = "Data/PlanetLooks.json";

/// Reads the planet looks into `looks`, replacing its list. Mistakes are logged and returned with their file and
/// key, as the catalogue's are; a look with a mistake is left out.
std::vector<std::string> LoadPlanetLooks(PlanetTexture& looks);

/// Reads the looks from a document already parsed.
void ReadPlanetLooks(PlanetTexture& looks, const nlohmann::json& document, ContentReport& report);

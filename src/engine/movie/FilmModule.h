#pragma once

#include <filesystem>
#include <string>

#include "engine/movie/decoder/FilmDecoder.h"

namespace engine::movie {

/// The film decoder, a module beside the executable that is loaded the first time a movie starts and kept from
/// then on: linked in, its libraries would lengthen every start of the game for the one film it shows.
namespace FilmModule {

/// The decoder's table, loading the module if need be; null, with the reason in `reason`, when the module is
/// missing, broken or of another version. A failed load is tried again next time.
[[nodiscard]] const VvFilmApi* Load(std::string& reason);
/// Where the module is looked for: beside the executable, unless tests point elsewhere.
[[nodiscard]] std::filesystem::path Path();
void SetPath(std::filesystem::path path);

} // namespace FilmModule
} // namespace engine::movie

#pragma once

#include <filesystem>

namespace filmtest {

/// A little film for the tests: H.264 pictures of one plain colour at a time and, when asked, AAC sound of a
/// steady tone, in an MP4 file like the game's. The first half of the film is red, the second blue, so a test can
/// tell which picture shows.
struct FilmSpec {
    double seconds = 1.0;
    int width = 160, height = 90;
    int framesPerSecond = 30;
    bool sound = true;
};

/// Writes the film; fails the test and leaves no file when the encoders are missing.
void WriteFilm(const std::filesystem::path& file, const FilmSpec& spec = {});

/// Which of the fixture's colours an RGBA pixel is nearest: 'r', 'b', or '?' for neither.
char ColourOf(const unsigned char* rgba);

} // namespace filmtest

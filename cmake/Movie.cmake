# The film decoder: FFmpeg's libraries behind a small C table, built as a module beside the executable. The game
# loads it only when a movie starts, so that its libraries never lengthen the game's start.
pkg_check_modules(FFMPEG REQUIRED IMPORTED_TARGET libavformat libavcodec libswscale libswresample libavutil)

add_library(film-decoder MODULE src/engine/movie/decoder/FilmDecoder.cpp)
target_include_directories(film-decoder PRIVATE src)
target_link_libraries(film-decoder PRIVATE PkgConfig::FFMPEG)
# The name and place that engine/movie/FilmModule.cpp looks for.
set_target_properties(film-decoder PROPERTIES PREFIX "" OUTPUT_NAME film-decoder LIBRARY_OUTPUT_DIRECTORY
                                              ${CMAKE_BINARY_DIR} CXX_VISIBILITY_PRESET hidden)

target_link_libraries(engine PUBLIC ${CMAKE_DL_LIBS})
foreach(player vastrine-vexil playtest benchmark tests)
  add_dependencies(${player} film-decoder)
endforeach()
# The tests write the little films they play.
target_link_libraries(tests PRIVATE PkgConfig::FFMPEG)

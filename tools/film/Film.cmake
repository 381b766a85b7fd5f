# The intro film is made at build time from the game's own pictures and the intro's piece, so that the repository
# keeps nothing binary: build/assets/Movie/VASTRINE_VEXIL_INGAME_v2d_30ips_480.mp4. The script checks what it
# wrote (frame, rate, codecs, length) and fails the build when the film is not what the game plays.
find_program(FFMPEG ffmpeg REQUIRED)
find_program(FFPROBE ffprobe REQUIRED)
find_program(BASH bash REQUIRED)

set(FILM_OUTPUT ${CMAKE_BINARY_DIR}/assets/Movie/VASTRINE_VEXIL_INGAME_v2d_30ips_480.mp4)
set(FILM_PICTURES)
foreach(picture Intro/Neptune Intro/Beacon Intro/BeaconGlow Intro/Rings Intro/Warp Intro/Vastrine Intro/Stars
                Ships/Nomad Ships/NomadThrust)
  list(APPEND FILM_PICTURES ${CMAKE_BINARY_DIR}/assets/Texture/${picture}.png)
endforeach()
add_custom_command(OUTPUT ${FILM_OUTPUT}
  COMMAND ${BASH} ${CMAKE_SOURCE_DIR}/tools/film/make-film.sh ${CMAKE_BINARY_DIR}/assets ${INTRO_SOUND} ${FILM_OUTPUT}
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/film/make-film.sh ${FILM_PICTURES} ${INTRO_SOUND}
  COMMENT "Making the intro film" VERBATIM)
add_custom_target(film ALL DEPENDS ${FILM_OUTPUT})
add_dependencies(film sounds)
add_dependencies(assets film)

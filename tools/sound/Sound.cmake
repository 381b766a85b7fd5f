# The game's sounds are synthesised at build time into build/assets/Sound and build/assets/Music, so that nothing
# binary is kept in the repository; the intro film's piece goes to build/film/Intro.wav, for the film's encoder.
# The generator is deterministic, and fails the build when a sound breaks one of the limits it checks; its
# measures are written to build/sound-report.txt.
file(GLOB SOUND_TOOL_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/sound/*.cpp)
add_executable(soundgen ${SOUND_TOOL_SOURCES})
target_link_libraries(soundgen PRIVATE PkgConfig::VORBISENC)

set(SOUND_EFFECTS AlienDialogue ButtonPush Cancel Close Craft Dismantle Drill Equipment Fuel GrabResource Hull Vexil
  Orbit Probe ReleaseResource Repair Reward Shocked SpaceTravel Tab TechWin Terraform TouchCube TouchStar TouchPlanet
  Vital Warning)
set(INTRO_SOUND ${CMAKE_BINARY_DIR}/film/Intro.wav)
set(SOUND_OUTPUTS ${CMAKE_BINARY_DIR}/assets/Music/Title.ogg ${CMAKE_BINARY_DIR}/assets/Music/Intro.ogg
  ${CMAKE_BINARY_DIR}/sound-report.txt ${INTRO_SOUND})
foreach(effect IN LISTS SOUND_EFFECTS)
  list(APPEND SOUND_OUTPUTS ${CMAKE_BINARY_DIR}/assets/Sound/${effect}.ogg)
endforeach()
add_custom_command(OUTPUT ${SOUND_OUTPUTS}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/film
  COMMAND soundgen ${CMAKE_BINARY_DIR}/assets ${CMAKE_BINARY_DIR}/sound-report.txt ${INTRO_SOUND}
  DEPENDS soundgen VERBATIM)
add_custom_target(sounds ALL DEPENDS ${SOUND_OUTPUTS})
add_dependencies(assets sounds)

# The surfaces of planets and stars and the rings of gas giants are baked from seeded noise at build time into
# build/assets/Texture, so that nothing binary is kept in the repository. The baker fails the build when the data
# names a surface it does not make.
find_package(Threads REQUIRED)
file(GLOB PLANET_TOOL_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/planets/*.cpp)
add_executable(planetbake ${PLANET_TOOL_SOURCES})
target_link_libraries(planetbake PRIVATE PkgConfig::SDL2 nlohmann_json::nlohmann_json Threads::Threads)
# Noise over millions of pixels: optimised whatever the build type, so a debug build bakes as fast.
target_compile_options(planetbake PRIVATE -O2)

set(PLANET_LOOKS Basalt Rust GlassFlats IceRibs Cinder SaltGeysers Arches IronDunes AmberBands TealStorm CreamBands
  VioletDeep OchreRinged PaleBlue TideGarden LanternForest MossTerraces Reef TideGardenClouds LanternForestClouds
  MossTerracesClouds ReefClouds Earth EarthClouds)
set(STAR_SURFACES RedDwarf YellowDwarf RedGiant BlueGiant Supernova WhiteDwarf NeutronStar)
set(PLANET_OUTPUTS)
foreach(look IN LISTS PLANET_LOOKS)
  list(APPEND PLANET_OUTPUTS ${CMAKE_BINARY_DIR}/assets/Texture/Planets/Looks/${look}.png)
endforeach()
foreach(star IN LISTS STAR_SURFACES)
  list(APPEND PLANET_OUTPUTS ${CMAKE_BINARY_DIR}/assets/Texture/Stars/Surface${star}.png)
endforeach()
foreach(ring 1 2 3 4)
  list(APPEND PLANET_OUTPUTS ${CMAKE_BINARY_DIR}/assets/Texture/Planets/Rings/Ring${ring}.png)
endforeach()
set(PLANET_DATA ${CMAKE_SOURCE_DIR}/assets/Data/PlanetLooks.json ${CMAKE_SOURCE_DIR}/assets/Data/SolarSystems.json)
add_custom_command(OUTPUT ${PLANET_OUTPUTS}
  COMMAND planetbake ${CMAKE_BINARY_DIR}/assets ${PLANET_DATA}
  DEPENDS planetbake ${PLANET_DATA} VERBATIM)
add_custom_target(planets ALL DEPENDS ${PLANET_OUTPUTS})
add_dependencies(assets planets)

# build/assets mirrors assets/: pictures drawn as SVG are rasterised here, once, at build time;
# everything else is copied as it stands. The game finds this folder beside its executable.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

file(GLOB_RECURSE ASSET_FILES CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/assets ${CMAKE_SOURCE_DIR}/assets/*)
set(ASSET_OUTPUTS)
foreach(asset IN LISTS ASSET_FILES)
  set(source ${CMAKE_SOURCE_DIR}/assets/${asset})
  get_filename_component(dir ${asset} DIRECTORY)
  if(asset MATCHES "\\.svg$")
    string(REGEX REPLACE "\\.svg$" ".png" target ${asset})
    set(output ${CMAKE_BINARY_DIR}/assets/${target})
    add_custom_command(OUTPUT ${output}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/assets/${dir}
      COMMAND ${RSVG_CONVERT} --format=png --output=${output} ${source}
      DEPENDS ${source} VERBATIM)
  else()
    set(output ${CMAKE_BINARY_DIR}/assets/${asset})
    add_custom_command(OUTPUT ${output}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${source} ${output}
      DEPENDS ${source} VERBATIM)
  endif()
  list(APPEND ASSET_OUTPUTS ${output})
endforeach()
add_custom_target(assets ALL DEPENDS ${ASSET_OUTPUTS})
add_dependencies(vastrine-vexil assets)

# The faces come from the system's font packages (see packages.txt) rather than living in the repository.
set(FONT_FILES
  /usr/share/fonts/opentype/jura/Jura-Bold.otf
  /usr/share/fonts/opentype/jura/Jura-Medium.otf
  /usr/share/fonts/opentype/jura/Jura-SemiBold.otf
  /usr/share/fonts/opentype/jura/Jura-Light.otf
  /usr/share/fonts/opentype/inter/Inter-Regular.otf
  /usr/share/fonts/opentype/inter/Inter-Medium.otf
  /usr/share/fonts/opentype/inter/Inter-SemiBold.otf
  /usr/share/fonts/truetype/wqy/wqy-microhei.ttc)
set(FONT_OUTPUTS)
foreach(font IN LISTS FONT_FILES)
  if(NOT EXISTS ${font})
    message(FATAL_ERROR "Missing font ${font}: install the packages in packages.txt")
  endif()
  get_filename_component(name ${font} NAME)
  set(output ${CMAKE_BINARY_DIR}/assets/Font/${name})
  add_custom_command(OUTPUT ${output} COMMAND ${CMAKE_COMMAND} -E copy_if_different ${font} ${output} DEPENDS ${font} VERBATIM)
  list(APPEND FONT_OUTPUTS ${output})
endforeach()
add_custom_target(fonts ALL DEPENDS ${FONT_OUTPUTS})
add_dependencies(assets fonts)

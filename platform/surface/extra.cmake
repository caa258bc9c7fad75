# The surface's generated font tables and its libraries. Included from
# platform/CMakeLists.txt; the converters come from tools/fontgen.
set(ORSEL_CONSOLE_FONT /usr/share/consolefonts/Uni2-VGA8.psf.gz CACHE FILEPATH
  "8x8 PSF1 console font with a Unicode table (Debian package console-setup-linux)")
set(ORSEL_HERSHEY_FONT /usr/share/hershey-fonts/futural.jhf CACHE FILEPATH
  "Hershey font for the stroked text (Debian package hershey-fonts-data)")

set(SURFACE_GENERATED ${CMAKE_CURRENT_BINARY_DIR}/generated)
function(surface_font_table converter font output)
  add_custom_command(
    OUTPUT ${SURFACE_GENERATED}/${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${SURFACE_GENERATED}
    COMMAND ${converter} ${font} ${SURFACE_GENERATED}/${output}
    DEPENDS ${converter} ${font}
    COMMENT "Converting ${font} into ${output}")
  target_sources(platform PRIVATE ${SURFACE_GENERATED}/${output})
endfunction()
surface_font_table(psf2cpp ${ORSEL_CONSOLE_FONT} bitmap_font_data.cpp)
surface_font_table(jhf2cpp ${ORSEL_HERSHEY_FONT} stroke_font_data.cpp)

find_package(PNG REQUIRED)
target_link_libraries(platform PRIVATE PNG::PNG)

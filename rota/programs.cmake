# The program `orsel` (the real window) and its installation: the program,
# the help and information texts in share/orsel and a desktop entry.
include(GNUInstallDirs)

add_executable(orsel ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
target_link_libraries(orsel PRIVATE rota_app platform_sdl)
# A build tree has no share/orsel: the texts are then found in the sources.
target_compile_definitions(orsel PRIVATE ORSEL_SOURCE_TEXTS="${CMAKE_CURRENT_SOURCE_DIR}/texts")

install(TARGETS orsel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/texts/Orsel.hlp ${CMAKE_CURRENT_SOURCE_DIR}/texts/Orsel.inf
        DESTINATION ${CMAKE_INSTALL_DATADIR}/orsel)

# Written at install time, so that it names the program where it was put.
install(CODE [[
  set(desktop "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/applications/orsel.desktop")
  message(STATUS "Installing: ${desktop}")
  file(WRITE "${desktop}" "[Desktop Entry]
Type=Application
Name=Orsel
GenericName=Turni mensili
Comment=Piano mensile dei turni (Calvendori)
Exec=${CMAKE_INSTALL_PREFIX}/bin/orsel
Terminal=false
Categories=Office;
")
]])

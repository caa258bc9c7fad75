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

set(ORSEL_DESKTOP ${CMAKE_CURRENT_BINARY_DIR}/orsel.desktop)
file(WRITE ${ORSEL_DESKTOP} "[Desktop Entry]
Type=Application
Name=Orsel
GenericName=Turni mensili
Comment=Piano mensile dei turni (Calvendori)
Exec=${CMAKE_INSTALL_FULL_BINDIR}/orsel
Terminal=false
Categories=Office;
")
install(FILES ${ORSEL_DESKTOP} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The program `orsel` (the real window) and its installation: the program
# and the help and information texts in share/orsel (the desktop entry,
# icon and the rest are in desktop/).
include(GNUInstallDirs)

add_executable(orsel ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
target_link_libraries(orsel PRIVATE rota_app platform_sdl)
orsel_runs_export_helper(orsel)
orsel_runs_plan_helper(orsel)
# A build tree has no share/orsel: the texts are then found in the sources.
target_compile_definitions(orsel PRIVATE ORSEL_SOURCE_TEXTS="${CMAKE_CURRENT_SOURCE_DIR}/texts")

install(TARGETS orsel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/texts/Orsel.hlp ${CMAKE_CURRENT_SOURCE_DIR}/texts/Orsel.inf
        DESTINATION ${CMAKE_INSTALL_DATADIR}/orsel)
orsel_layer(orsel rota)

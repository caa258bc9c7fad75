# Every include names its module from the top of the tree ("GOBJ/Text.h",
# "rota/core/state.h"). A target sees only the modules it links: each module
# has include roots of its own in the build tree that hold its folder and
# nothing else, so an include that runs up a layer does not compile. A
# module's users see its public headers only: not a header named internal.h
# (private to its module) nor the folders below it that are modules of their
# own (platform/sdl, platform/headless); the module itself sees its whole
# folder. The check in tests/layers reads this graph from the build
# (layers.txt, written by orsel_write_layers) and holds every file to it.
#
# Sources are never listed: a library or test program takes every .cpp of its
# folder, so a new file needs no change here; a program of one file is named
# by it.

# orsel_include_root(TARGET DIR PUBLIC|PRIVATE): TARGET sees DIR (a folder of
# the sources, e.g. rota/cli) whole, under its own name.
function(orsel_include_root target dir scope)
  string(MAKE_C_IDENTIFIER "${dir}" id)
  set(root ${CMAKE_BINARY_DIR}/include/whole/${id})
  get_filename_component(parent ${root}/${dir} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(REMOVE ${root}/${dir})
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${dir} ${root}/${dir} SYMBOLIC)
  target_include_directories(${target} ${scope} ${root})
  set_property(GLOBAL APPEND PROPERTY ORSEL_ROOTS "${root}=${dir}")
endfunction()

# orsel_public_root(TARGET DIR): the users of TARGET see the public headers
# of DIR: a root of links to each header, without internal.h and without the
# folders below DIR that have a CMakeLists.txt of their own.
function(orsel_public_root target dir)
  string(MAKE_C_IDENTIFIER "${dir}" id)
  set(root ${CMAKE_BINARY_DIR}/include/public/${id})
  set(src ${CMAKE_SOURCE_DIR}/${dir})
  file(REMOVE_RECURSE ${root})
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${src} ${src}/*.h)
  file(GLOB_RECURSE inner CONFIGURE_DEPENDS RELATIVE ${src} ${src}/*/CMakeLists.txt)
  list(TRANSFORM inner REPLACE "/CMakeLists.txt$" "/")
  foreach(h ${headers})
    get_filename_component(name ${h} NAME)
    if(name STREQUAL "internal.h")
      continue()
    endif()
    set(own TRUE)
    foreach(i ${inner})
      string(FIND "${h}" "${i}" at)
      if(at EQUAL 0)
        set(own FALSE)
      endif()
    endforeach()
    if(own)
      get_filename_component(parent ${root}/${dir}/${h} DIRECTORY)
      file(MAKE_DIRECTORY ${parent})
      file(CREATE_LINK ${src}/${h} ${root}/${dir}/${h} SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(${target} INTERFACE ${root})
  set_property(GLOBAL APPEND PROPERTY ORSEL_ROOTS "${root}=${dir}")
endfunction()

# orsel_layer(TARGET DIR): the files of folder DIR are TARGET's; the layer
# check holds them to what TARGET sees.
function(orsel_layer target dir)
  set_property(GLOBAL APPEND PROPERTY ORSEL_LAYERS "${dir}=${target}")
endfunction()

# orsel_write_layers(): at the end of the configuration, layers.txt in the
# build tree: a line "root ROOT DIR" for each include root, then a line
# "layer DIR ROOT;ROOT..." for each folder with the include folders its
# target sees (the usage requirements of all it links).
function(orsel_write_layers)
  get_property(roots GLOBAL PROPERTY ORSEL_ROOTS)
  get_property(layers GLOBAL PROPERTY ORSEL_LAYERS)
  set(text "")
  foreach(r ${roots})
    string(REPLACE "=" " " r "${r}")
    string(APPEND text "root ${r}\n")
  endforeach()
  foreach(l ${layers})
    string(REPLACE "=" ";" pair "${l}")
    list(GET pair 0 dir)
    list(GET pair 1 target)
    string(APPEND text "layer ${dir} $<JOIN:$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>,|>\n")
  endforeach()
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/layers.txt CONTENT "${text}")
endfunction()

# orsel_sources(VAR DIR...): every .cpp of the folders DIR (relative to the
# current source folder).
function(orsel_sources var)
  set(globs)
  foreach(d ${ARGN})
    cmake_path(ABSOLUTE_PATH d BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE)
    string(REGEX REPLACE "/$" "" d "${d}")
    list(APPEND globs ${d}/*.cpp)
  endforeach()
  file(GLOB found CONFIGURE_DEPENDS ${globs})
  set(${var} ${found} PARENT_SCOPE)
endfunction()

# orsel_module(DIR [SUBDIRS dirs...] [DEPS libs...] [PRIVATE_DEPS libs...]):
# the module in folder DIR of the tree (its CMakeLists.txt's folder) as a
# static library named after it (rota/core: rota_core), built from its .cpp
# files and those of SUBDIRS. DEPS are the modules its headers include (its
# users see them too); PRIVATE_DEPS those only its sources include.
function(orsel_module dir)
  cmake_parse_arguments(M "" "" "SUBDIRS;DEPS;PRIVATE_DEPS" ${ARGN})
  string(MAKE_C_IDENTIFIER "${dir}" name)
  orsel_sources(sources . ${M_SUBDIRS})
  add_library(${name} STATIC ${sources})
  orsel_include_root(${name} ${dir} PRIVATE)
  orsel_public_root(${name} ${dir})
  orsel_layer(${name} ${dir})
  target_link_libraries(${name} PUBLIC ${M_DEPS} PRIVATE ${M_PRIVATE_DEPS})
endfunction()

# The helper programs (the export helper rota/export/helper, the
# optimiser's rota/plan/helper): where they are built, beside the window
# program, and where they are installed, libexec/orsel; the programs know
# them from their own folder (bin).
include(GNUInstallDirs)
set(ORSEL_EXPORT_HELPER orsel-export)
set(ORSEL_PLAN_HELPER orsel-plan)
set(ORSEL_HELPER_BUILD_DIR ${CMAKE_BINARY_DIR}/rota)
set(ORSEL_EXPORT_HELPER_BUILD_DIR ${ORSEL_HELPER_BUILD_DIR})
set(ORSEL_EXPORT_HELPER_DIR ${CMAKE_INSTALL_LIBEXECDIR}/orsel)
file(RELATIVE_PATH ORSEL_EXPORT_HELPER_FROM_BIN ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBEXECDIR}/orsel)

# orsel_runs_helper(TARGET HELPER): the program TARGET runs the helper
# program HELPER; in the build tree the helper is put beside it (a link)
# where it is built elsewhere.
function(orsel_runs_helper target helper)
  add_dependencies(${target} ${helper})
  get_target_property(dir ${target} RUNTIME_OUTPUT_DIRECTORY)
  if(NOT dir)
    set(dir ${CMAKE_CURRENT_BINARY_DIR})
  endif()
  if(NOT dir STREQUAL ORSEL_HELPER_BUILD_DIR)
    file(MAKE_DIRECTORY ${dir})
    file(CREATE_LINK ${ORSEL_HELPER_BUILD_DIR}/${helper} ${dir}/${helper} SYMBOLIC)
  endif()
endfunction()

# orsel_runs_export_helper(TARGET): the program TARGET exports.
function(orsel_runs_export_helper target)
  orsel_runs_helper(${target} ${ORSEL_EXPORT_HELPER})
endfunction()

# orsel_runs_plan_helper(TARGET): the program TARGET optimises a month.
function(orsel_runs_plan_helper target)
  orsel_runs_helper(${target} ${ORSEL_PLAN_HELPER})
endfunction()

# Compiles a file of one include with the include folders of a target:
# cmake -DCXX=... -DHEADER=... -DEXPECT=seen|refused -DINCLUDES=a|b -DWORK=dir -P probe.cmake
string(REPLACE "|" ";" dirs "${INCLUDES}")
set(flags)
foreach(d ${dirs})
  list(APPEND flags -I${d})
endforeach()
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/probe.cpp "#include \"${HEADER}\"\n")
execute_process(COMMAND ${CXX} -std=c++20 -fsyntax-only ${flags} ${WORK}/probe.cpp
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(EXPECT STREQUAL "seen" AND NOT rc EQUAL 0)
  message(FATAL_ERROR "${HEADER} should compile here:\n${out}")
elseif(EXPECT STREQUAL "refused" AND rc EQUAL 0)
  message(FATAL_ERROR "${HEADER} compiles here, though it is not this target's to include")
elseif(EXPECT STREQUAL "refused" AND NOT out MATCHES "No such file or directory")
  message(FATAL_ERROR "${HEADER} fails for another reason than not being seen:\n${out}")
endif()

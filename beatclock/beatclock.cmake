# Shared by beatclock/audll and beatclock/tickdll (included by both, defined once).
include_guard(GLOBAL)

# The WinMM implementation of the clocks' ports and the programs' timer service.
suite_win_library(beatclock_win SOURCES ${CMAKE_CURRENT_LIST_DIR}/win/winmm_ports.cpp LIBS winmm)

# beatclock_dll(name CORE core_library SOURCES ... [DEST sub] [FILE_NAME base]): a clock DLL exporting
# `metronom` undecorated, named base.dll when its file name differs from the target's (a program
# target of the same name). On i686 the stdcall symbol is metronom@20: the .def exports it as "metronom" and the
# import library keeps the decorated symbol, so programs that declare it link at load time by name.
function(beatclock_dll name)
  if(NOT SUITE_WINDOWS)
    return()
  endif()
  cmake_parse_arguments(A "" "CORE;DEST;FILE_NAME" "SOURCES" ${ARGN})
  if(NOT A_FILE_NAME)
    set(A_FILE_NAME ${name})
  endif()
  if(CMAKE_SYSTEM_PROCESSOR STREQUAL "i686")
    set(BEATCLOCK_METRONOM_EXPORT "metronom@20 == metronom")
  else()
    set(BEATCLOCK_METRONOM_EXPORT "metronom")
  endif()
  set(BEATCLOCK_DLL_NAME ${A_FILE_NAME})
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/metronom.def.in ${CMAKE_CURRENT_BINARY_DIR}/${name}.def @ONLY)
  suite_dll(${name} SOURCES ${A_SOURCES} DEF ${CMAKE_CURRENT_BINARY_DIR}/${name}.def
            LIBS ${A_CORE} beatclock_win DEST "${A_DEST}")
  set_target_properties(${name} PROPERTIES OUTPUT_NAME ${A_FILE_NAME})
endfunction()

# Functions every folder of the suite builds with.
#
#   suite_core_library(name SOURCES ... [LIBS ...])   platform-free static library, both presets
#   suite_win_library(name SOURCES ... [LIBS ...])    Win32-only static library (common/win and the like)
#   suite_test(name SOURCES ... [LIBS ...])           GoogleTest program: natively every case is a ctest;
#                                                     under Wine the program is one ctest
#   suite_benchmark(name SOURCES ... [LIBS ...])      Google Benchmark program (native only), built, not run
#   suite_program(name SOURCES ... [LIBS ...] [DEST sub] [CONSOLE])   Windows program copied into dist/
#   suite_dll(name SOURCES ... DEF file [LIBS ...] [DEST sub])        Windows DLL with a .def, into dist/
#   suite_dist_files(DEST sub FILES ...)              plain files copied into dist/
#   suite_wine_test(name SCRIPT file [TIMEOUT s])     whole-program test run by tests/wine/harness.sh
#   suite_window_test(name SOURCES ... [LIBS ...])    Windows test program run by the harness (windows,
#                                                     timers: its own prefix and display)
#   suite_fuzz_target(name SOURCES ... [LIBS ...])    reader fuzz target (native only): a libFuzzer program
#                                                     with SUITE_FUZZ (clang), else a replay of its corpus
#
# SUITE_WINDOWS is true in the MinGW presets; SUITE_WINE_RUNS is true when this machine can run the
# preset's programs under Wine, so their tests are registered.

option(SUITE_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
# The "fuzz" preset: clang with libFuzzer's coverage in every library, for the targets of tests/fuzz.
option(SUITE_FUZZ "Build the fuzz targets as libFuzzer programs (clang only)" OFF)

if(CMAKE_SYSTEM_NAME STREQUAL "Windows")
  set(SUITE_WINDOWS TRUE)
else()
  set(SUITE_WINDOWS FALSE)
endif()

set(SUITE_DIST ${CMAKE_BINARY_DIR}/dist)
set(SUITE_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion -Werror=return-type)

if(SUITE_WINDOWS)
  # Does this machine run the preset's programs? A 32-bit build needs a kernel that runs 32-bit code.
  if(CMAKE_SYSTEM_PROCESSOR STREQUAL "i686")
    set(_loader /usr/lib/wine/wine)
  else()
    set(_loader /usr/lib/wine/wine64)
  endif()
  execute_process(COMMAND ${_loader} --version RESULT_VARIABLE _rc OUTPUT_QUIET ERROR_QUIET)
  if(_rc EQUAL 0)
    set(SUITE_WINE_RUNS TRUE)
  else()
    set(SUITE_WINE_RUNS FALSE)
    message(STATUS "Wine cannot run ${CMAKE_SYSTEM_PROCESSOR} programs here: their tests are built, not registered")
  endif()
  set(SUITE_WINEPREFIX ${CMAKE_BINARY_DIR}/wineprefix)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_SOURCE_DIR}/cmake/wine-run.sh --prefix ${SUITE_WINEPREFIX})
  add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601)

  # GoogleTest from Debian's source package, built for MinGW.
  if(NOT TARGET gtest)
    set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  endif()
  set(SUITE_GTEST_MAIN gtest_main gmock)
else()
  set(SUITE_WINE_RUNS FALSE)
  find_package(GTest REQUIRED)
  find_package(benchmark REQUIRED)
  include(GoogleTest)
  set(SUITE_GTEST_MAIN GTest::gtest_main GTest::gmock)
  if(SUITE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
  endif()
  if(SUITE_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
      message(FATAL_ERROR "SUITE_FUZZ needs clang (the \"fuzz\" preset)")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link)
  endif()
endif()

function(_suite_common target)
  target_compile_options(${target} PRIVATE ${SUITE_WARNINGS})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
endfunction()

function(suite_core_library name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  _suite_common(${name})
  target_link_libraries(${name} PUBLIC ${A_LIBS})
endfunction()

function(suite_win_library name)
  if(NOT SUITE_WINDOWS)
    return()
  endif()
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  _suite_common(${name})
  target_link_libraries(${name} PUBLIC ${A_LIBS})
endfunction()

# The GoogleTest program of suite_test and suite_window_test.
function(_suite_test_program name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  _suite_common(${name})
  target_link_libraries(${name} PRIVATE ${A_LIBS} ${SUITE_GTEST_MAIN})
endfunction()

function(suite_test name)
  _suite_test_program(${name} ${ARGN})
  if(NOT SUITE_WINDOWS)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
  elseif(SUITE_WINE_RUNS)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES TIMEOUT 300)
  endif()
endfunction()

function(suite_benchmark name)
  if(SUITE_WINDOWS)
    return()
  endif()
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  _suite_common(${name})
  target_link_libraries(${name} PRIVATE ${A_LIBS} benchmark::benchmark)
endfunction()

# Copies the built file of a target into dist/<DEST>.
function(_suite_to_dist target dest)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E make_directory ${SUITE_DIST}/${dest}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:${target}> ${SUITE_DIST}/${dest}/
    VERBATIM)
endfunction()

function(suite_program name)
  if(NOT SUITE_WINDOWS)
    return()
  endif()
  cmake_parse_arguments(A "CONSOLE;NODIST" "DEST" "SOURCES;LIBS" ${ARGN})
  if(A_CONSOLE)
    add_executable(${name} ${A_SOURCES})
  else()
    add_executable(${name} WIN32 ${A_SOURCES})
    target_link_options(${name} PRIVATE -municode)
  endif()
  _suite_common(${name})
  target_link_libraries(${name} PRIVATE ${A_LIBS})
  if(NOT A_NODIST)
    _suite_to_dist(${name} "${A_DEST}")
  endif()
endfunction()

function(suite_dll name)
  if(NOT SUITE_WINDOWS)
    return()
  endif()
  cmake_parse_arguments(A "" "DEST;DEF" "SOURCES;LIBS" ${ARGN})
  add_library(${name} SHARED ${A_SOURCES} ${A_DEF})
  set_target_properties(${name} PROPERTIES PREFIX "")
  _suite_common(${name})
  target_link_libraries(${name} PRIVATE ${A_LIBS})
  _suite_to_dist(${name} "${A_DEST}")
endfunction()

# suite_dist_files(DEST sub FILES f...): files of the source tree or of the build copied into dist/.
function(suite_dist_files)
  if(NOT SUITE_WINDOWS)
    return()
  endif()
  cmake_parse_arguments(A "" "DEST;TARGET" "FILES" ${ARGN})
  set(outs)
  foreach(f IN LISTS A_FILES)
    get_filename_component(fname ${f} NAME)
    set(out ${SUITE_DIST}/${A_DEST}/${fname})
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${SUITE_DIST}/${A_DEST}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${f} ${out}
      DEPENDS ${f} VERBATIM)
    list(APPEND outs ${out})
  endforeach()
  string(MAKE_C_IDENTIFIER "dist_${A_DEST}_${A_FILES}" tname)
  string(SUBSTRING ${tname} 0 60 tname)
  string(MD5 h "${A_DEST};${A_FILES}")
  string(SUBSTRING ${h} 0 8 h)
  add_custom_target(${tname}_${h} ALL DEPENDS ${outs})
endfunction()

# suite_wine_test(name SCRIPT file [TIMEOUT s]): a whole-program test. The harness gives the script a
# fresh copy of dist/, a fresh Wine prefix, its own Xvfb display and a PulseAudio null sink.
function(suite_wine_test name)
  if(NOT SUITE_WINDOWS OR NOT SUITE_WINE_RUNS)
    return()
  endif()
  cmake_parse_arguments(A "" "SCRIPT;TIMEOUT;PROGRAM" "" ${ARGN})
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT 300)
  endif()
  set(_program_env "")
  if(A_PROGRAM)
    # tests/wine/test_program.sh runs this test program in the test's prefix and display.
    set(_program_env ";SUITE_TEST_PROGRAM=$<TARGET_FILE:${A_PROGRAM}>;SUITE_TEST_NAME=${name}")
  endif()
  # TIMEOUT is what the test may take on an idle machine. A busy one (CI beside other builds) runs
  # Wine several times slower, and a test that waits for what it needs is only slower there, not
  # wrong: ctest allows three times as much before it ends the test.
  math(EXPR A_TIMEOUT "${A_TIMEOUT} * 3")
  add_test(NAME ${name}
    COMMAND ${CMAKE_SOURCE_DIR}/tests/wine/harness.sh ${A_SCRIPT}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  # 77: the script found nothing it can check here and says why (tests/wine/harness.sh).
  set_tests_properties(${name} PROPERTIES TIMEOUT ${A_TIMEOUT} LABELS wine SKIP_RETURN_CODE 77
    ENVIRONMENT "SUITE_BUILD=${CMAKE_BINARY_DIR};SUITE_SOURCE=${CMAKE_SOURCE_DIR};SUITE_ARCH=${CMAKE_SYSTEM_PROCESSOR}${_program_env}")
endfunction()

# suite_window_test(name SOURCES ... [LIBS ...]): a Windows test program whose cases make windows and
# real timers (the beat clocks' DLLs). It runs as a whole-program test does, with its own prefix,
# display and sink and a fresh copy of dist/ as its current folder, not in the build's shared prefix:
# there every test program run beside it shares one desktop, and a busy machine once kept that
# desktop from serving a window for minutes.
function(suite_window_test name)
  if(NOT SUITE_WINDOWS)
    return()
  endif()
  _suite_test_program(${name} ${ARGN})
  suite_wine_test(${name} SCRIPT ${CMAKE_SOURCE_DIR}/tests/wine/test_program.sh PROGRAM ${name} TIMEOUT 300)
endfunction()

# suite_fuzz_target(name SOURCES ... [LIBS ...]): a reader's fuzz target, whose source defines
# LLVMFuzzerTestOneInput. With SUITE_FUZZ it is a libFuzzer program run by ./fuzz.sh; in the g++
# build it replays every file of tests/fuzz/corpus/<name> (seeds and kept findings) as a ctest.
function(suite_fuzz_target name)
  if(SUITE_WINDOWS)
    return()
  endif()
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  set(target fuzz_${name})
  if(SUITE_FUZZ)
    add_executable(${target} ${A_SOURCES})
    target_link_options(${target} PRIVATE -fsanitize=fuzzer)
  else()
    add_executable(${target} ${A_SOURCES} ${CMAKE_SOURCE_DIR}/tests/fuzz/replay_main.cpp)
    add_test(NAME fuzz_${name}_corpus COMMAND ${target} ${CMAKE_SOURCE_DIR}/tests/fuzz/corpus/${name})
  endif()
  _suite_common(${target})
  target_link_libraries(${target} PRIVATE ${A_LIBS})
endfunction()

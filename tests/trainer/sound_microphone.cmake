# Tests of the microphone's analysis: the pitch detector, the syllable onsets and the grading of a
# sung note (platform-free; run natively).
suite_test(trainer_sound_microphone_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/sound_pitch_detector_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sound_sung_test.cpp
  LIBS trainer_sound_core trainer_model_core)

# The microphone panel's geometry and knobs (platform-free).
suite_test(trainer_microphone_panel_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/display_microphone_panel_test.cpp
  LIBS trainer_display_core)

# Singing into the running trainer (needs aurelon30 in dist/, sox and paplay).
if(TARGET aurelon30)
  suite_wine_test(trainer_microphone_wine SCRIPT ${CMAKE_CURRENT_LIST_DIR}/microphone_wine_test.sh TIMEOUT 600)
endif()

# pitch_scan: the detector over a WAV file, for the pitch benchmark (tests/trainer/pitch_bench.sh).
if(NOT SUITE_WINDOWS)
  add_executable(pitch_scan ${CMAKE_SOURCE_DIR}/tools/pitch_scan/pitch_scan.cpp)
  _suite_common(pitch_scan)
  target_link_libraries(pitch_scan PRIVATE trainer_sound_core trainer_model_core)
endif()

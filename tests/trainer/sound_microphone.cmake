# Tests of the microphone's analysis: the pitch detector, the syllable onsets and the grading of a
# sung note (platform-free; run natively).
suite_test(trainer_sound_microphone_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/sound_pitch_detector_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sound_sung_test.cpp
  LIBS trainer_sound_core trainer_shell_core)

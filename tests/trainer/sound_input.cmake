# Tests of the ear trainer's rhythm taps and MIDI-in routing (platform-free; run natively).
suite_test(trainer_sound_input_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/sound_taps_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sound_midi_input_test.cpp
  LIBS trainer_sound_core audll_core)

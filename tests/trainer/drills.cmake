# Tests of the ear trainer's drill engine (question generators and players; platform-free).
suite_test(trainer_drills_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/drills_melody_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/drills_rhythm_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/drills_intervals_chords_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/drills_questions_test.cpp
  LIBS trainer_drills_core)

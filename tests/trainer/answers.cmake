# Tests of the drill engine's answer side: grading, the answer flow and the test (platform-free).
suite_test(trainer_answers_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/drills_answers_grading_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/drills_answers_flow_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/drills_test_run_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/drills_melody_names_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/drills_answer_slots_test.cpp
  LIBS trainer_drills_core)

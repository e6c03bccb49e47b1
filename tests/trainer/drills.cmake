# Tests of the ear trainer's drill engine (question generators and players; platform-free).
suite_test(trainer_drills_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/drills_melody_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/drills_rhythm_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/drills_intervals_chords_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/drills_questions_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/drills_name_examples_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/drills_melody_hints_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/drills_name_selection_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/drills_held_press_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/drills_test_blink_test.cpp
  LIBS trainer_drills_core)

# The same questions on the real beat clock, AUDLL.dll, under Wine (run in dist/ where the DLL is).
if(SUITE_WINDOWS AND TARGET AUDLL)
  suite_window_test(trainer_drills_clock_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/drills_rhythm_clock_win_test.cpp
    LIBS trainer_drills_core beatclock_win AUDLL user32 winmm)
  add_dependencies(trainer_drills_clock_tests AUDLL)
endif()

# Answers through the driver: piano, guitar and staff, and a whole test (needs aurelon30 in dist/).
if(TARGET aurelon30)
  suite_wine_test(trainer_answers_wine SCRIPT ${CMAKE_CURRENT_LIST_DIR}/answers_wine_test.sh TIMEOUT 600)
endif()

# A lesson through the driver: hint dots, the kind and style buttons, libraries left alone.
if(TARGET aurelon30)
  suite_wine_test(trainer_lesson_wine SCRIPT ${CMAKE_CURRENT_LIST_DIR}/lesson_wine_test.sh TIMEOUT 400)
endif()

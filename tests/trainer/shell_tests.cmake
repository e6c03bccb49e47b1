# Tests of the ear trainer's shell and note output (platform-free; run natively).
suite_test(trainer_shell_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/shell_text_list_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell_logic_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sound_note_output_test.cpp
  LIBS trainer_shell_core trainer_sound_core common_core)

# The whole program under Wine.
suite_wine_test(trainer_shell_wine SCRIPT ${CMAKE_CURRENT_LIST_DIR}/shell_wine_test.sh TIMEOUT 600)

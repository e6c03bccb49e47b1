# Tests of the ear trainer's shell, sound and settings (platform-free; run natively).
suite_test(trainer_shell_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/shell_config_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell_libraries_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell_text_list_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell_files_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell_logic_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shell_live_selections_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sound_note_output_test.cpp
  LIBS trainer_shell_core trainer_sound_core common_core)

# The shipped data files, as the generators make them, against the codecs and the definitions.
set(_aurelon30_data_dir ${CMAKE_BINARY_DIR}/generated/aurelon30)
suite_test(trainer_data_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/shell_data_files_test.cpp
  LIBS trainer_shell_core common_core)
target_compile_definitions(trainer_data_tests PRIVATE AURELON30_DATA_DIR="${_aurelon30_data_dir}")
add_dependencies(trainer_data_tests aurelon30_data)

# The whole program under Wine.
suite_wine_test(trainer_shell_wine SCRIPT ${CMAKE_CURRENT_LIST_DIR}/shell_wine_test.sh TIMEOUT 600)

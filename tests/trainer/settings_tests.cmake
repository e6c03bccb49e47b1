# Tests of the option dialogs' and custom editors' decisions (platform-free; run natively), and of
# the dialogs in the whole program under Wine.
suite_test(trainer_settings_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/settings_task_modes_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/settings_scroll_laws_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/settings_name_lists_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/settings_library_saves_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/settings_editor_surfaces_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/settings_chord_building_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/settings_library_files_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/settings_microphone_test.cpp
  LIBS trainer_settings_core trainer_shell_core trainer_sound_core common_core)

suite_wine_test(trainer_settings_wine SCRIPT ${CMAKE_CURRENT_LIST_DIR}/settings_wine_test.sh TIMEOUT 900)

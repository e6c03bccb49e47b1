# Tests of the ear trainer's display (trainer/display): geometry, hit tests, value maps and
# selection rules natively; the painted main screen under Wine.
suite_test(display_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/display_staff_test.cpp ${CMAKE_CURRENT_LIST_DIR}/display_keyboard_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/display_fretboard_test.cpp ${CMAKE_CURRENT_LIST_DIR}/display_screen_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/display_selection_test.cpp ${CMAKE_CURRENT_LIST_DIR}/display_input_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/display_rhythm_panel_test.cpp ${CMAKE_CURRENT_LIST_DIR}/display_intro_test.cpp
  LIBS trainer_display_core)
# The palette test reads the pal.bin the art generator made.
target_compile_definitions(display_test PRIVATE AURELON30_PAL_BIN="${AURELON30_ART_DIR}/pal.bin")
add_dependencies(display_test aurelon30_art)

if(SUITE_WINDOWS)
  # A window that shows the main screen through the display's entry points (display_window.cpp),
  # and the whole-program test that looks at it and clicks on it under Wine. The test copies the
  # window and the art's pal.bin into its folder.
  suite_program(display_window SOURCES ${CMAKE_CURRENT_LIST_DIR}/display_window.cpp
    LIBS trainer_display_win trainer_display_core common_win shell32 NODIST)
  suite_wine_test(display_main_screen SCRIPT ${CMAKE_CURRENT_LIST_DIR}/display_main_screen.sh TIMEOUT 300)
  suite_wine_test(display_rhythm_panel SCRIPT ${CMAKE_CURRENT_LIST_DIR}/display_rhythm_panel.sh TIMEOUT 300)

  # The trainer's own window, painted by the display (needs aurelon30.exe and its data in dist/).
  suite_wine_test(display_aurelon30_screen SCRIPT ${CMAKE_CURRENT_LIST_DIR}/display_aurelon30_screen.sh TIMEOUT 300)
  suite_wine_test(display_intro SCRIPT ${CMAKE_CURRENT_LIST_DIR}/display_intro_wine.sh TIMEOUT 300)
endif()

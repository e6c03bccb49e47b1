# Tests of the ear trainer's model: configuration, libraries, files, live selections (platform-free;
# run natively).
suite_test(trainer_model_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/model_config_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/model_libraries_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/model_files_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/model_live_selections_test.cpp
  LIBS trainer_model_core trainer_sound_core common_core)

# The shipped data files, as the generators make them, against the codecs and the definitions.
set(_aurelon30_data_dir ${CMAKE_BINARY_DIR}/generated/aurelon30)
suite_test(trainer_data_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/model_data_files_test.cpp
  LIBS trainer_model_core common_core)
target_compile_definitions(trainer_data_tests PRIVATE AURELON30_DATA_DIR="${_aurelon30_data_dir}")
add_dependencies(trainer_data_tests aurelon30_data)

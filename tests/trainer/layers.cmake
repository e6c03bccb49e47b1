# The ear trainer's folders include only their own layer and those below it. The second test runs
# the same check on a small tree with one upward include (model -> shell), which it must name, and
# one downward include (shell -> model), which it must let pass.
add_test(NAME trainer_layers COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/layers_test.sh ${CMAKE_SOURCE_DIR})
add_test(NAME trainer_layers_refuses_upward_include
  COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/layers_test.sh ${CMAKE_CURRENT_LIST_DIR}/layers_fixture)
set_tests_properties(trainer_layers_refuses_upward_include PROPERTIES
  PASS_REGULAR_EXPRESSION "model/state.h:4:.*model may not include shell"
  FAIL_REGULAR_EXPRESSION "shell may not include")

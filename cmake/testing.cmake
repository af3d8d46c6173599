# Helpers that add one test executable and one ctest entry per source file.

# mathviews_model_test(NAME source LIBS lib...): a GoogleTest executable, ctest name model-NAME.
function(mathviews_model_test name source)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  add_executable(test-model-${name} ${source})
  target_link_libraries(test-model-${name} PRIVATE ${ARG_LIBS} GTest::gtest_main)
  set_target_properties(test-model-${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_test(NAME model-${name} COMMAND test-model-${name})
endfunction()

# mathviews_gui_test(NAME source LIBS lib...): a QtTest executable run offscreen, ctest name gui-NAME.
function(mathviews_gui_test name source)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  add_executable(test-gui-${name} ${source})
  target_link_libraries(test-gui-${name} PRIVATE ${ARG_LIBS} Qt6::Test)
  set_target_properties(test-gui-${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_test(NAME gui-${name} COMMAND test-gui-${name})
  set_tests_properties(gui-${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/lsan.supp")
endfunction()

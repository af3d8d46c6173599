# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers that add a test executable and a ctest entry per source file, and a program with its window.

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

# mathviews_program(NAME main.cpp SOURCES window sources...): the window as a library
# NAME_window (linked by the tests too) and the program NAME.
function(mathviews_program name main)
  cmake_parse_arguments(ARG "" "" "SOURCES" ${ARGN})
  add_library(${name}_window STATIC ${ARG_SOURCES})
  target_include_directories(${name}_window PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name}_window PUBLIC ${name}_model common_qt)
  # The program's icon for its windows, :/icons/org.mathviews.NAME.png.
  qt_add_resources(${name}_window ${name}_icon PREFIX /icons BASE ${PROJECT_SOURCE_DIR}/packaging/icons/64x64
                   FILES ${PROJECT_SOURCE_DIR}/packaging/icons/64x64/org.mathviews.${name}.png)
  add_executable(${name} ${main})
  target_link_libraries(${name} PRIVATE ${name}_window)
endfunction()

# mathviews_monkey_test(PROGRAM): the monkey run of PROGRAM's window, ctest name gui-PROGRAM-monkey.
function(mathviews_monkey_test program)
  mathviews_gui_test(${program}-monkey monkey_test.cpp LIBS ${program}_window testsupport)
  set_tests_properties(gui-${program}-monkey PROPERTIES TIMEOUT 1800)
endfunction()

# mathviews_a11y_test(NAME source LIBS lib...): a QtTest executable run on the xcb platform
# under an Xvfb of its own, in a D-Bus session of its own with accessibility on, where the
# screen reader's bridge is active; ctest name x11-NAME.
function(mathviews_a11y_test name source)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  add_executable(test-x11-${name} ${source})
  target_link_libraries(test-x11-${name} PRIVATE ${ARG_LIBS} Qt6::Test)
  set_target_properties(test-x11-${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_test(NAME x11-${name}
    COMMAND ${PROJECT_SOURCE_DIR}/tools/x11/dbus-session.sh ${PROJECT_SOURCE_DIR}/tools/x11/run-under-xvfb.sh
            ${PROJECT_SOURCE_DIR}/tools/x11/with-accessibility.sh $<TARGET_FILE:test-x11-${name}>)
  set_tests_properties(x11-${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=xcb;QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/lsan.supp")
endfunction()

# mathviews_x11_test(NAME source LIBS lib...): a QtTest executable run on the xcb platform
# under an Xvfb of its own (on a free display), ctest name x11-NAME.
function(mathviews_x11_test name source)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  add_executable(test-x11-${name} ${source})
  target_link_libraries(test-x11-${name} PRIVATE ${ARG_LIBS} xinput Qt6::Test)
  set_target_properties(test-x11-${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_test(NAME x11-${name} COMMAND ${PROJECT_SOURCE_DIR}/tools/x11/run-under-xvfb.sh $<TARGET_FILE:test-x11-${name}>)
  set_tests_properties(x11-${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=xcb;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/lsan.supp")
endfunction()

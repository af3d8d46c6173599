# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers that add a test executable and a ctest entry per source file, and a program with its window.

# mathviews_model_test(NAME source LIBS lib...): a GoogleTest executable, ctest name model-NAME.
function(mathviews_model_test name source)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  add_executable(test-model-${name} ${source})
  target_include_directories(test-model-${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(test-model-${name} PRIVATE ${ARG_LIBS} GTest::gtest_main)
  set_target_properties(test-model-${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_test(NAME model-${name} COMMAND test-model-${name})
endfunction()

# The leak checker's suppressions, for the environment of every test that runs Qt.
set(MATHVIEWS_LSAN_OPTIONS "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/lsan.supp")

# mathviews_qt_test(CTEST-NAME source LIBS lib... ENVIRONMENT var=value... [COMMAND wrapper...]):
# a QtTest executable test-CTEST-NAME, run by ctest under the wrapper commands given (none:
# by itself), with the leak checker's suppressions in its environment.
function(mathviews_qt_test ctest_name source)
  cmake_parse_arguments(ARG "" "" "LIBS;ENVIRONMENT;COMMAND" ${ARGN})
  add_executable(test-${ctest_name} ${source})
  target_include_directories(test-${ctest_name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(test-${ctest_name} PRIVATE ${ARG_LIBS} Qt6::Test)
  set_target_properties(test-${ctest_name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_test(NAME ${ctest_name} COMMAND ${ARG_COMMAND} $<TARGET_FILE:test-${ctest_name}>)
  set_tests_properties(${ctest_name} PROPERTIES ENVIRONMENT "${ARG_ENVIRONMENT};${MATHVIEWS_LSAN_OPTIONS}")
endfunction()

# mathviews_gui_test(NAME source LIBS lib...): a QtTest executable run offscreen, ctest name gui-NAME.
function(mathviews_gui_test name source)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  mathviews_qt_test(gui-${name} ${source} LIBS ${ARG_LIBS} ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endfunction()

# mathviews_program(NAME main.cpp SOURCES window sources...): the window as a library
# NAME_window (linked by the tests too) and the program NAME.
function(mathviews_program name main)
  cmake_parse_arguments(ARG "" "" "SOURCES" ${ARGN})
  add_library(${name}_window STATIC ${ARG_SOURCES})
  mathviews_include_interface(${name}_window)
  target_link_libraries(${name}_window PUBLIC ${name}_model common_application common_charts)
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
  mathviews_qt_test(x11-${name} ${source} LIBS ${ARG_LIBS}
    ENVIRONMENT QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    COMMAND ${PROJECT_SOURCE_DIR}/tools/x11/dbus-session.sh ${PROJECT_SOURCE_DIR}/tools/x11/run-under-xvfb.sh
            ${PROJECT_SOURCE_DIR}/tools/x11/with-accessibility.sh)
endfunction()

# mathviews_x11_test(NAME source LIBS lib...): a QtTest executable run on the xcb platform
# under an Xvfb of its own (on a free display), driven by real X input; ctest name x11-NAME.
function(mathviews_x11_test name source)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  mathviews_qt_test(x11-${name} ${source} LIBS ${ARG_LIBS} xinput ENVIRONMENT QT_QPA_PLATFORM=xcb
    COMMAND ${PROJECT_SOURCE_DIR}/tools/x11/run-under-xvfb.sh)
endfunction()

# mathviews_include_interface(TARGET [HEADERS header...]): the headers TARGET offers, and
# nothing else. They are linked into a folder of TARGET's own in the build tree, under
# their path from the project root ("common/widgets/memo.h"), and that folder is
# TARGET's public include path: what links TARGET finds its headers, and what does not
# link it finds none of them, so that the build refuses an include across the layers.
# The headers are those beside TARGET's sources (memo.h beside memo.cpp) and the
# header-only ones named in HEADERS.
function(mathviews_include_interface target)
  cmake_parse_arguments(ARG "" "" "HEADERS" ${ARGN})
  get_target_property(sources ${target} SOURCES)
  set(headers ${ARG_HEADERS})
  foreach(source IN LISTS sources)
    if(source MATCHES "\\.cpp$")
      string(REGEX REPLACE "\\.cpp$" ".h" header ${source})
      if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${header})
        list(APPEND headers ${header})
      endif()
    endif()
  endforeach()
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  file(REMOVE_RECURSE ${root})
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  file(MAKE_DIRECTORY ${root}/${folder})
  foreach(header IN LISTS headers)
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${header} ${root}/${folder}/${header} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC ${root})
endfunction()

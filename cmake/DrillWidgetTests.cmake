# SPDX-License-Identifier: MIT
# Widget tests: QtTest programs that drive real windows, drawn off screen.

# drill_add_widget_test(<name> <target> [TIMEOUT <seconds>]
#                       [ENVIRONMENT <variable=value>...] [ARGS <argument>...])
#
# Registers the QtTest program <target> as the ctest test <name>, drawn off
# screen. Every widget test fails on any warning Qt prints, so the test gets a
# runtime directory of its own (0700, as Qt wants it) rather than leaving Qt to
# warn of a missing XDG_RUNTIME_DIR. ENVIRONMENT adds variables, TIMEOUT sets
# the time limit, ARGS are the program's arguments (the test functions to run).
function(drill_add_widget_test name target)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "TIMEOUT" "ENVIRONMENT;ARGS")
    set(runtime_dir "${CMAKE_BINARY_DIR}/widget-test-runtime")
    file(MAKE_DIRECTORY "${runtime_dir}")
    file(CHMOD "${runtime_dir}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
    add_test(NAME ${name} COMMAND ${target} ${arg_ARGS})
    set(environment "QT_QPA_PLATFORM=offscreen" "XDG_RUNTIME_DIR=${runtime_dir}" ${arg_ENVIRONMENT})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}")
    if(arg_TIMEOUT)
        set_tests_properties(${name} PROPERTIES TIMEOUT ${arg_TIMEOUT})
    endif()
endfunction()

# drill_add_program_widget_test(<program> <name> SOURCES <file>...
#                               [TIMEOUT <seconds>] [ENVIRONMENT <variable=value>...])
#
# A widget test of program: the QtTest program <program>_<name>_test made of
# SOURCES, on the program's drill and window table (drill_program.h names
# them) and with its icon compiled in, registered as <program>.<name>. The test
# finds the program's desktop entry and icon, as the package installs them, in
# DRILL_DESKTOP_DIR. TIMEOUT and ENVIRONMENT as for drill_add_widget_test.
function(drill_add_program_widget_test program name)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "TIMEOUT" "SOURCES;ENVIRONMENT")
    set(target ${program}_${name}_test)
    qt_add_executable(${target} ${arg_SOURCES})
    target_link_libraries(${target} PRIVATE ${program}_core drillshell_qt_testing)
    target_include_directories(${target} PRIVATE "${CMAKE_BINARY_DIR}/programs/${program}/testing")
    target_compile_definitions(${target} PRIVATE DRILL_DESKTOP_DIR="${DRILL_DESKTOP_DIR}")
    drill_precompile_qt(${target})
    drill_add_program_icon(${target} ${program})
    # TIMEOUT is passed on only when given: CMake 3.31 warns of a one-value
    # keyword followed by nothing.
    set(time_limit)
    if(arg_TIMEOUT)
        set(time_limit TIMEOUT ${arg_TIMEOUT})
    endif()
    drill_add_widget_test(${program}.${name} ${target} ${time_limit}
        ENVIRONMENT ${arg_ENVIRONMENT})
endfunction()

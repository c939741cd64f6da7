# SPDX-License-Identifier: MIT
# Every check a program passes, registered for each program by
# drill_add_program: its core tests, its widget tests with the checks every
# window shares, the window checks, the program heard through the real Orca,
# the soak runs, the hostile typing and the benchmarks. All but the core tests
# and the benchmark cases are built from one source of the shell's, compiled
# for each program with its drill_program.h.

include(DrillWidgetTests)

set(drill_shared_tests "${PROJECT_SOURCE_DIR}/shell/qt/testing")

# The Orca test reads the window with Debian's AT-SPI bindings (python3-gi,
# gir1.2-atspi-2.0), which Debian's own Python has; a python3 found first on
# PATH (a pyenv, a virtual environment) may lack them.
find_program(DRILL_ORCA_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH
    DOC "The Python of the tests <program>.orca, which has Debian's AT-SPI bindings")
if(NOT DRILL_ORCA_PYTHON)
    set(DRILL_ORCA_PYTHON python3)
endif()

# drill_add_program_checks(<program> TESTS <file>...)
#
# Called by drill_add_program with the tests built. Registers, each a ctest
# test:
#
#   <program>.<Suite>.<case>   the core tests, TESTS in tests/, on the fake view
#   <program>.widget           tests/<program>_widget_test.cpp, then the checks
#                              every program's window passes
#                              (program_widget_checks.cpp): known by its
#                              desktop id, each step heard where the focus
#                              goes, Check and Next over the verdict, the
#                              grade's frame
#   <program>.window_design    the window as loaded against its table
#   <program>.high_dpi         the window at a scale factor of 2
#   <program>.desktop_palette  the window paints alike on dark and
#                              high-contrast desktops
#   <program>.desktop_theme    the same under Qt's real GTK theme, and KDE's
#                              with Breeze Dark where it is installed
#   <program>.wayland_session, <program>.x11_session   the window under a real
#                              Wayland compositor and X11 window manager
#                              (DrillSessionTests.cmake)
#   <program>.orca             the program worked under the real Orca
#   <program>.field_names      the Orca test's pupil against the window's names
#   reliability.<program>.<Suite>.<case>   tests/<program>_soak_test.cpp
#   reliability.<program>.hostile_typing   hostile typing into the window
#   <program>.benchmark.core   benchmarks/<program>_benchmarks.cpp, once
#   <program>.benchmark.window a Next click on the real window, once
#   <program>.benchmark.startup   the program's start, once
function(drill_add_program_checks program)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "TESTS")
    drill_require_piece(${program} "answer key" tests/${program}_answer_key.h)
    drill_require_piece(${program} "widget tests" tests/${program}_widget_test.cpp)
    drill_require_piece(${program} "soak runs" tests/${program}_soak_test.cpp)
    drill_require_piece(${program} "benchmarks of its logic" benchmarks/${program}_benchmarks.cpp)

    # What the shared checks know of the program's answers, and of how a
    # hostile pupil types them where the program says so itself.
    set(testing "${CMAKE_BINARY_DIR}/programs/${program}/testing")
    set(DRILL_PROGRAM_NAME ${program})
    set(DRILL_PROGRAM_TYPING_RULES "")
    if(EXISTS "${PROJECT_SOURCE_DIR}/${program}/tests/${program}_typing_rules.h")
        set(DRILL_PROGRAM_TYPING_RULES "#include \"${program}/tests/${program}_typing_rules.h\"")
    endif()
    configure_file("${CMAKE_CURRENT_FUNCTION_LIST_DIR}/drill_program_testing.h.in"
        "${testing}/drill_program_testing.h" @ONLY)
    configure_file("${CMAKE_CURRENT_FUNCTION_LIST_DIR}/drill_program_typing.h.in"
        "${testing}/drill_program_typing.h" @ONLY)

    # A drawing loop that never ends is the failure some core tests guard
    # against.
    list(TRANSFORM arg_TESTS PREPEND tests/)
    add_executable(${program}_core_tests ${arg_TESTS})
    target_link_libraries(${program}_core_tests
        PRIVATE ${program}_core drillshell_testing GTest::gtest_main)
    drill_without_qt(${program}_core_tests)
    gtest_discover_tests(${program}_core_tests TEST_PREFIX "${program}." DISCOVERY_TIMEOUT 60
        PROPERTIES TIMEOUT 60)

    drill_add_program_widget_test(${program} widget
        SOURCES tests/${program}_widget_test.cpp "${drill_shared_tests}/program_widget_checks.cpp"
        TIMEOUT 120)
    drill_add_window_checks(${program})
    drill_add_session_tests(${program})
    drill_add_orca_test(${program})
    drill_add_field_names_check(${program})
    drill_add_reliability_checks(${program})
    drill_add_benchmarks(${program})
endfunction()

# drill_add_window_checks(<program>)
#
# The program's window checks, each in a process of its own: its window
# against its design (<program>.window_design), drawn at a scale factor of 2
# (<program>.high_dpi, the factor being read once, when the application
# starts), under dark and high-contrast palettes (<program>.desktop_palette)
# and under Qt's real GTK theme (<program>.desktop_theme).
function(drill_add_window_checks program)
    drill_add_program_widget_test(${program} window_design
        SOURCES "${drill_shared_tests}/program_window_design_test.cpp")
    drill_add_program_widget_test(${program} high_dpi
        SOURCES "${drill_shared_tests}/program_high_dpi_test.cpp"
        ENVIRONMENT "QT_SCALE_FACTOR=2" TIMEOUT 120)
    drill_add_program_widget_test(${program} desktop_palette
        SOURCES "${drill_shared_tests}/program_desktop_palette_test.cpp" TIMEOUT 120)
    drill_add_desktop_theme_test(${program} ${program}_desktop_palette_test)
endfunction()

# drill_add_desktop_theme_test(<program> <target>)
#
# <program>.desktop_theme: the program's desktop palette test <target> under
# Qt's real GTK platform theme with GNOME's dark style, on a virtual X server
# (desktop_theme.sh): it paints every step as it does on a plain desktop there.
# Where the theme or the X server is missing, the test fails and says why.
function(drill_add_desktop_theme_test program target)
    add_test(NAME ${program}.desktop_theme
        COMMAND "${drill_shared_tests}/desktop_theme.sh" $<TARGET_FILE:${target}>)
    set_tests_properties(${program}.desktop_theme PROPERTIES TIMEOUT 120)
endfunction()

# drill_add_orca_test(<program>)
#
# <program>.orca: a pupil who cannot see the screen works the program by
# keyboard under the real Orca, in a virtual X server with a session bus and an
# accessibility bus of its own (orca_pupil.py, on orca_session.py), and what
# Orca says and shows at Start, at each Check and at Next is checked. The
# pupil learns the window through AT-SPI and knows no program, so nothing here
# is per program. Where Orca or the X server cannot run, the test fails and
# says why. Half a minute to a minute each, most of it spent waiting for Orca
# to fall silent after each key.
function(drill_add_orca_test program)
    # Built against Qt 6.8 or later, each verdict is also announced, and heard.
    set(announces "")
    if(Qt6Widgets_VERSION VERSION_GREATER_EQUAL 6.8)
        set(announces --announces)
    endif()
    add_test(NAME ${program}.orca
        COMMAND "${DRILL_ORCA_PYTHON}" "${drill_shared_tests}/orca_pupil.py"
                $<TARGET_FILE:${program}> ${announces})
    # Orca runs once per user, so the tests take turns: within one ctest run
    # by this lock, across runs and builds by the one the test takes itself,
    # which it may wait 25 minutes for (orca_session.py, TURN_TIMEOUT) when
    # several test commands run at once. The label lets the contributor's loop
    # leave these minutes out (the test preset dev; the preset orca runs them).
    set_tests_properties(${program}.orca PROPERTIES TIMEOUT 1800 RESOURCE_LOCK orca LABELS orca)
endfunction()

# drill_add_field_names_check(<program>)
#
# <program>.field_names: the Orca test's pupil knows what each of the
# program's answer fields asks for and finds its buttons and the own names of
# its controls (shell/qt/testing/tests/field_names_test.py), read from the
# program's window table by <program>_accessible_names, built from
# shell/testing/accessible_names.cpp with the program's drill_program.h. In
# seconds, without Orca.
function(drill_add_field_names_check program)
    set(target ${program}_accessible_names)
    add_executable(${target} "${PROJECT_SOURCE_DIR}/shell/testing/accessible_names.cpp")
    target_link_libraries(${target} PRIVATE ${program}_core)
    drill_without_qt(${target})
    add_test(NAME ${program}.field_names
        COMMAND "${DRILL_ORCA_PYTHON}" "${drill_shared_tests}/tests/field_names_test.py"
                $<TARGET_FILE:${target}>)
    set_tests_properties(${program}.field_names PROPERTIES TIMEOUT 60)
endfunction()

# drill_add_reliability_checks(<program>)
#
# Soak runs and the counters' limits on the fake window
# (tests/<program>_soak_test.cpp, reliability.<program>.<Suite>.<case>), and
# hostile typing into the real window, drawn off screen
# (reliability/program_hostile_typing_test.cpp,
# reliability.<program>.hostile_typing), by the program's
# reliability::KeyRules, its own where tests/<program>_typing_rules.h gives
# them.
function(drill_add_reliability_checks program)
    set(reliability "${PROJECT_SOURCE_DIR}/reliability")
    # heap_use.cpp replaces the global operator new to count the heap in use.
    add_executable(${program}_soak_test tests/${program}_soak_test.cpp "${reliability}/heap_use.cpp")
    target_link_libraries(${program}_soak_test
        PRIVATE ${program}_core drill_soak_harness GTest::gtest_main)
    drill_without_qt(${program}_soak_test)
    gtest_discover_tests(${program}_soak_test TEST_PREFIX "reliability.${program}."
        DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)

    qt_add_executable(${program}_hostile_typing_test
        "${reliability}/program_hostile_typing_test.cpp")
    target_link_libraries(${program}_hostile_typing_test
        PRIVATE ${program}_core drillshell_qt_testing drill_reference_parse)
    drill_precompile_qt(${program}_hostile_typing_test)
    target_include_directories(${program}_hostile_typing_test
        PRIVATE "${CMAKE_BINARY_DIR}/programs/${program}/testing")
    drill_add_widget_test(reliability.${program}.hostile_typing
        ${program}_hostile_typing_test TIMEOUT 300)
endfunction()

# drill_add_benchmarks(<program>)
#
# The program's benchmarks, each run once under ctest, one iteration of every
# case, so that a benchmark that stops building or running is noticed; nothing
# is timed against anything. <program>.benchmark.core runs
# benchmarks/<program>_benchmarks.cpp, whose cases are named
# BM_<Program>...; it fails where none is. <program>.benchmark.window times a
# Next click on the real window, <program>.benchmark.startup the program's
# start to its first paint (the program's own main.cpp, quitting there), which
# tools/measure-startup.sh times against two yardstick windows.
function(drill_add_benchmarks program)
    drill_capitalised(${program} capitalised)
    # Google Benchmark 1.7 stops a case as soon as its time passes
    # --benchmark_min_time, in seconds, so a minimum of zero stops it after its
    # first iteration.
    set(one_iteration --benchmark_min_time=0)
    set(benchmarks "${PROJECT_SOURCE_DIR}/benchmarks")

    add_executable(${program}_benchmarks benchmarks/${program}_benchmarks.cpp)
    target_link_libraries(${program}_benchmarks
        PRIVATE ${program}_core drillshell_fake_view benchmark::benchmark_main)
    drill_without_qt(${program}_benchmarks)
    add_test(NAME ${program}.benchmark.core
        COMMAND ${program}_benchmarks ${one_iteration} --benchmark_filter=^BM_${capitalised})

    qt_add_executable(${program}_window_benchmark "${benchmarks}/program_window_benchmark.cpp")
    target_link_libraries(${program}_window_benchmark
        PRIVATE ${program}_core drill_window_benchmark_main)
    drill_precompile_qt(${program}_window_benchmark)
    target_include_directories(${program}_window_benchmark
        PRIVATE "${CMAKE_BINARY_DIR}/programs/${program}/testing")
    add_test(NAME ${program}.benchmark.window
        COMMAND ${program}_window_benchmark ${one_iteration})

    qt_add_executable(launch_${program} main.cpp "${benchmarks}/startup/launcher_hook.cpp")
    target_link_libraries(launch_${program}
        PRIVATE ${program}_core drillshell_qt drill_quit_after_first_paint)
    drill_precompile_qt(launch_${program})
    # The program's own icon, compiled in as in the program itself. The
    # launchers go to bench/ rather than bin/, which holds only what a pupil
    # runs.
    drill_add_program_icon(launch_${program} ${program})
    set_target_properties(launch_${program}
        PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bench")
    # measure_run fails on a run that does not exit cleanly.
    add_test(NAME ${program}.benchmark.startup
        COMMAND $<TARGET_FILE:measure_run> $<TARGET_FILE:launch_${program}>)

    set_tests_properties(${program}.benchmark.window ${program}.benchmark.startup
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
    # A case that gives up (SkipWithError) still lets its executable exit 0,
    # and so does a run whose filter matches no case.
    set_tests_properties(
        ${program}.benchmark.core ${program}.benchmark.window ${program}.benchmark.startup
        PROPERTIES FAIL_REGULAR_EXPRESSION "ERROR OCCURRED;Failed to match any benchmarks")
endfunction()

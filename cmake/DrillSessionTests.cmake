# SPDX-License-Identifier: MIT
# A program's window in real desktop sessions: drill_add_session_tests, which
# drill_add_program calls for every program.

# drill_add_session_tests(<program>)
#
# The QtTest program <program>_session_test, made of
# shell/qt/testing/program_session_test.cpp with the program's
# drill_program.h, runs the program's window as its main shows it
# (SessionTest) under:
#   <program>.wayland_session  weston's headless back end, a real Wayland
#                              compositor, with the program on Qt's Wayland
#                              platform;
#   <program>.x11_session      mutter, GNOME's window manager, on a virtual X
#                              server, with the program on Qt's X11 platform.
# shell/qt/testing/real_session.sh starts each; where the compositor or the
# window manager cannot start, the test fails and says why. The test program
# is named after the program, in a folder of its own, so that its window has
# the program's own X11 class, which the desktop entry names.
function(drill_add_session_tests program)
    set(target ${program}_session_test)
    set(testing "${PROJECT_SOURCE_DIR}/shell/qt/testing")
    qt_add_executable(${target}
        "${testing}/program_session_test.cpp"
        "${testing}/session_test.cpp"
        "${testing}/session_test.h")
    target_link_libraries(${target} PRIVATE ${program}_core drillshell_qt_testing)
    drill_precompile_qt(${target})
    drill_add_program_icon(${target} ${program})
    set_target_properties(${target} PROPERTIES
        OUTPUT_NAME ${program}
        RUNTIME_OUTPUT_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}/session")
    foreach(session wayland x11)
        add_test(NAME ${program}.${session}_session
            COMMAND "${testing}/real_session.sh" ${session} $<TARGET_FILE:${target}>)
        set_tests_properties(${program}.${session}_session PROPERTIES TIMEOUT 120)
    endforeach()
    # Under weston, Qt's Wayland platform has Mesa's EGL load a driver that
    # allocates and is unloaded again before the leak check, whose fast
    # unwinding then stops in the unloaded driver; unwinding in full reaches
    # libEGL_mesa, which reliability/lsan.supp names. Only the sanitizer build
    # reads the option.
    set_tests_properties(${program}.wayland_session PROPERTIES
        ENVIRONMENT_MODIFICATION "LSAN_OPTIONS=string_append::fast_unwind_on_malloc=0")
endfunction()

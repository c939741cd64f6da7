# SPDX-License-Identifier: MIT
# What every target of the project is compiled with, and the switch that keeps
# Qt's code generators off the targets in standard C++.

# C++20 and the warnings, as the interface library drill_build_flags. The shell
# core links it PUBLIC, so every target built on the core is compiled alike;
# the few targets outside the core link it themselves. Warnings are shown in
# every build and stop it only where CMAKE_COMPILE_WARNING_AS_ERROR is on, as
# in the presets that the test command uses; a user's or a packager's build
# never fails on one.
add_library(drill_build_flags INTERFACE)
target_compile_features(drill_build_flags INTERFACE cxx_std_20)
target_compile_options(drill_build_flags INTERFACE -Wall -Wextra)

# drill_without_qt(<target>...)
#
# qt_standard_project_setup turns moc and uic on for every target; the targets
# that include no Qt header turn them off again here, so that they get no
# autogen step.
function(drill_without_qt)
    set_target_properties(${ARGN} PROPERTIES AUTOMOC OFF AUTOUIC OFF)
endfunction()

# The widget tests, the session tests and the window benchmarks are many small
# programs, each of a source or two that includes Qt Widgets, and reading
# Qt's headers is most of compiling each. With the tests built, they read
# them from one precompiled header, made once a build by the object library
# drill_qt_precompiled (shell/qt/testing/qt_precompiled.cpp). The header holds
# Qt Widgets only: Qt Test's header reads QT_TESTCASE_BUILDDIR, which Qt gives
# each target its own value of, so a precompiled Qt Test would be refused.
# DRILL_PRECOMPILE_QT=OFF compiles every file from the headers instead.
option(DRILL_PRECOMPILE_QT "Compile the Qt tests and benchmarks with one precompiled Qt Widgets header" ON)
if(BUILD_TESTING AND DRILL_PRECOMPILE_QT)
    add_library(drill_qt_precompiled OBJECT "${PROJECT_SOURCE_DIR}/shell/qt/testing/qt_precompiled.cpp")
    target_link_libraries(drill_qt_precompiled PRIVATE drill_build_flags Qt6::Widgets)
    target_precompile_headers(drill_qt_precompiled PRIVATE <QtWidgets>)
    drill_without_qt(drill_qt_precompiled)
endif()

# drill_precompile_qt(<target>...)
#
# Compiles each target, which links Qt Widgets, with that precompiled header.
function(drill_precompile_qt)
    if(BUILD_TESTING AND DRILL_PRECOMPILE_QT)
        foreach(target IN LISTS ARGN)
            target_precompile_headers(${target} REUSE_FROM drill_qt_precompiled)
        endforeach()
    endif()
endfunction()

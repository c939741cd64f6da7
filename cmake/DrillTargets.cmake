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

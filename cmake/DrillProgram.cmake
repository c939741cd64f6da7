# SPDX-License-Identifier: MIT
# The programs: which ones this build makes, and drill_add_program, which makes
# each one and records it for reliability/, benchmarks/, packaging/ and the
# tools.

file(STRINGS "${PROJECT_SOURCE_DIR}/cmake/programs.txt" DRILL_ALL_PROGRAMS
    REGEX "^[a-z][a-z0-9_]*$")
# A line added to the list configures the build again.
set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND
    PROPERTY CMAKE_CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/cmake/programs.txt")

# "all" rather than the names themselves, so that a build configured before a
# program was added to the list still builds it.
set(DRILL_PROGRAMS all CACHE STRING
    "Programs to build: all of cmake/programs.txt, or some of them (termspot;rootsnap); empty builds none")
if(DRILL_PROGRAMS STREQUAL "all")
    set(drill_selected_programs ${DRILL_ALL_PROGRAMS})
else()
    set(drill_selected_programs ${DRILL_PROGRAMS})
    foreach(program IN LISTS drill_selected_programs)
        if(NOT program IN_LIST DRILL_ALL_PROGRAMS)
            message(FATAL_ERROR
                "DRILL_PROGRAMS names ${program}, which cmake/programs.txt does not list")
        endif()
    endforeach()
endif()

# Each program's desktop entry, icon and metainfo template are named after its
# desktop id in this folder.
set(DRILL_PACKAGING_DIR "${PROJECT_SOURCE_DIR}/packaging")

# drill_add_program(<name> ID <desktop id> SOURCES <file>...)
#
# Called from the program's folder, which holds main.cpp, the drill and window
# sources given as SOURCES, and tests/ with the program's own tests. Makes
# <name>_core, the drill and its window table in standard C++ on the shell
# core; the executable <name> in bin/ with its window icon compiled in; with
# the tests, the window checks (<name>.window_design, <name>.high_dpi), the
# program worked under the real Orca (<name>.orca), the check of that test's
# pupil against the program's accessible names (<name>.field_names) and the
# folder tests/. The program is recorded in the global property
# DRILL_BUILT_PROGRAMS, its desktop id and icon in the target properties
# DRILL_APP_ID and DRILL_ICON, which reliability/, benchmarks/ and packaging/
# read.
function(drill_add_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "ID" "SOURCES")
    if(NOT arg_ID OR NOT arg_SOURCES)
        message(FATAL_ERROR "drill_add_program(${name}) needs ID and SOURCES")
    endif()

    add_library(${name}_core STATIC ${arg_SOURCES})
    target_link_libraries(${name}_core PUBLIC drillshell)
    drill_without_qt(${name}_core)

    qt_add_executable(${name} main.cpp)
    target_link_libraries(${name} PRIVATE ${name}_core drillshell_qt Qt6::Widgets)
    set_target_properties(${name} PROPERTIES
        RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bin"
        DRILL_APP_ID ${arg_ID}
        DRILL_ICON "${DRILL_PACKAGING_DIR}/${arg_ID}.svg")
    drill_add_program_icon(${name} ${name})
    set_property(GLOBAL APPEND PROPERTY DRILL_BUILT_PROGRAMS ${name})

    if(BUILD_TESTING)
        drill_add_window_checks(${name})
        drill_add_orca_test(${name})
        drill_add_field_names_check(${name})
        add_subdirectory(tests)
    endif()
endfunction()

# The programs this build has made, in the order of cmake/programs.txt.
function(drill_programs output)
    get_property(programs GLOBAL PROPERTY DRILL_BUILT_PROGRAMS)
    set(${output} ${programs} PARENT_SCOPE)
endfunction()

# Compiles program's icon into target, as the program itself has it.
function(drill_add_program_icon target program)
    get_target_property(icon ${program} DRILL_ICON)
    drill_add_window_icon(${target} "${icon}")
endfunction()

# Writes <build>/programs.txt, one "<name> <desktop id>" a line, for the tools
# that work on a build: tools/measure-startup.sh, tools/screenshots.sh and
# tools/check-package.sh.
function(drill_write_program_list)
    drill_programs(programs)
    set(text "")
    foreach(program IN LISTS programs)
        get_target_property(app_id ${program} DRILL_APP_ID)
        string(APPEND text "${program} ${app_id}\n")
    endforeach()
    file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/programs.txt" CONTENT "${text}" @ONLY)
endfunction()

# SPDX-License-Identifier: MIT
# The programs: which ones this build makes, and drill_add_program, which makes
# each one from its folder with everything that comes of it: the program, its
# checks, its benchmarks and the files the package installs.
#
# The functions here and in the modules they call are all defined before any
# folder is added, and nothing they do reads another folder's targets while
# configuring, so the order of add_subdirectory does not matter.

include(DrillProgramChecks)
include(DrillProgramFiles)
include(DrillSessionTests)
include(DrillWindowIcon)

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

# drill_add_program(<name>
#                   ID <desktop id>
#                   DRILL <class> HEADER <header>
#                   SOURCES <file>...
#                   TESTS <file>...)
#
# Called once, from the folder <name>/ of a program that cmake/programs.txt
# lists. <name> is the executable's name and the program's C++ namespace; the
# desktop id (ru.algebradrills.<Name>) is given here and nowhere else.
#
#   ID       the desktop id: the name of the installed desktop entry, icon and
#            metainfo, the window's desktop file name and its icon's name.
#   DRILL    the drill's class, a drill::DrillProblem, as <name>::<Class>.
#   HEADER   the folder's header that declares it.
#   SOURCES  the drill and its window table (<name>_window.cpp), standard C++.
#   TESTS    the core tests in tests/, GoogleTest on the fake view.
#
# Besides those, the folder holds what every program has, each found by its
# name; configuring stops, naming the file to write, where one is missing:
#
#   main.cpp                     the program's main
#   <name>_window.h              declares <name>::windowDesign()
#   tests/<name>_answer_key.h    drill::testing::AnswerKey<Drill>
#   tests/<name>_widget_test.cpp the program's own widget tests, registered with
#                                DRILL_PROGRAM_WIDGET_TEST
#   tests/<name>_soak_test.cpp   soak runs and the counters' limits
#   benchmarks/<name>_benchmarks.cpp   cases named BM_<Name>...
#   desktop/<name>.desktop.in, desktop/<name>.metainfo.xml.in, desktop/<name>.svg
#   docs/<name>.1.in, docs/ru/<name>.1, docs/<name>.png
#
# and, where the program needs it, tests/<name>_typing_rules.h, its own
# reliability::KeyRules<Drill> for the hostile typing.
#
# Makes <name>_core (the drill and its window table on the shell core), the
# executable <name> in bin/ with its icon compiled in, and two headers that
# name the program: drill_program_id.h (drill_program::kName, kDesktopId),
# which the window table takes its desktop id from, and drill_program.h
# (drill_program::Drill, windowDesign()) for everything built from the shell's
# shared sources. With the tests, registers every check a program passes
# (DrillProgramChecks.cmake); and the files the package installs
# (DrillProgramFiles.cmake).
function(drill_add_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "ID;DRILL;HEADER" "SOURCES;TESTS")
    foreach(keyword ID DRILL HEADER SOURCES TESTS)
        if(NOT arg_${keyword})
            message(FATAL_ERROR "drill_add_program(${name}) needs ${keyword}")
        endif()
    endforeach()
    if(NOT name IN_LIST DRILL_ALL_PROGRAMS)
        message(FATAL_ERROR "drill_add_program(${name}): cmake/programs.txt does not list ${name}")
    endif()
    set_property(GLOBAL PROPERTY DRILL_APP_ID_${name} ${arg_ID})
    drill_require_piece(${name} "main" main.cpp)
    drill_require_piece(${name} "the window, declaring ${name}::windowDesign()" ${name}_window.h)
    drill_require_piece(${name} "the drill's header" ${arg_HEADER})

    # The program as this call names it, for the sources shared by every
    # program: one header of the same name in a folder of each program's own.
    set(generated "${CMAKE_BINARY_DIR}/programs/${name}")
    drill_capitalised(${name} capitalised)
    set(DRILL_PROGRAM_NAME ${name})
    set(DRILL_PROGRAM_CAPITALISED ${capitalised})
    set(DRILL_PROGRAM_ID ${arg_ID})
    set(DRILL_PROGRAM_CLASS ${arg_DRILL})
    set(DRILL_PROGRAM_HEADER ${arg_HEADER})
    configure_file("${CMAKE_CURRENT_FUNCTION_LIST_DIR}/drill_program_id.h.in"
        "${generated}/drill_program_id.h" @ONLY)
    configure_file("${CMAKE_CURRENT_FUNCTION_LIST_DIR}/drill_program.h.in"
        "${generated}/drill_program.h" @ONLY)

    add_library(${name}_core STATIC ${arg_SOURCES})
    target_include_directories(${name}_core PUBLIC "${generated}")
    target_link_libraries(${name}_core PUBLIC drillshell)
    drill_without_qt(${name}_core)

    drill_add_program_files(${name} ${arg_ID})
    qt_add_executable(${name} main.cpp)
    target_link_libraries(${name} PRIVATE ${name}_core drillshell_qt Qt6::Widgets)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bin")
    drill_add_program_icon(${name} ${name})
    install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    set_property(GLOBAL APPEND PROPERTY DRILL_BUILT_PROGRAMS ${name})

    if(BUILD_TESTING)
        drill_add_program_checks(${name} TESTS ${arg_TESTS})
    endif()
endfunction()

# drill_require_piece(<program> <what> <file>)
#
# Stops configuring where the program's folder lacks <file>, a path in the
# folder, saying what the file is for.
function(drill_require_piece program what file)
    if(NOT EXISTS "${PROJECT_SOURCE_DIR}/${program}/${file}")
        message(FATAL_ERROR
            "${program} has no ${what}: write ${program}/${file} "
            "(DESIGN.md, \"Adding a program\", says what each piece is)")
    endif()
endfunction()

# drill_capitalised(<name> <output>)
#
# <name> with its first letter in capitals, as the benchmarks' and the test
# classes' names have it: rootwork gives Rootwork.
function(drill_capitalised name output)
    string(SUBSTRING ${name} 0 1 first)
    string(TOUPPER ${first} first)
    string(SUBSTRING ${name} 1 -1 rest)
    set(${output} ${first}${rest} PARENT_SCOPE)
endfunction()

# drill_programs(<output>)
#
# The programs this build has made so far, in the order of cmake/programs.txt.
# Complete only once every folder is added, which drill_finish_programs waits
# for.
function(drill_programs output)
    get_property(programs GLOBAL PROPERTY DRILL_BUILT_PROGRAMS)
    set(${output} ${programs} PARENT_SCOPE)
endfunction()

# drill_add_program_icon(<target> <program>)
#
# Compiles program's icon into target, as the program itself has it.
function(drill_add_program_icon target program)
    drill_program_file(${program} icon)
    drill_add_window_icon(${target} "${icon}")
endfunction()

# drill_finish_programs()
#
# Run once the whole project is configured (deferred from here): checks that
# every program the build selects called drill_add_program, and writes
# <build>/programs.txt, one "<name> <desktop id>" a line, for the tools that
# work on a build: tools/measure-startup.sh, tools/screenshots.sh and
# tools/check-package.sh.
function(drill_finish_programs)
    drill_programs(programs)
    set(text "")
    foreach(program IN LISTS drill_selected_programs)
        if(NOT program IN_LIST programs)
            message(FATAL_ERROR "${program}/CMakeLists.txt does not call drill_add_program(${program} ...)")
        endif()
        get_property(app_id GLOBAL PROPERTY DRILL_APP_ID_${program})
        string(APPEND text "${program} ${app_id}\n")
    endforeach()
    file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/programs.txt" CONTENT "${text}" @ONLY)
endfunction()
cmake_language(DEFER DIRECTORY "${PROJECT_SOURCE_DIR}" CALL drill_finish_programs)

# SPDX-License-Identifier: MIT
# The files of a program that the package installs beside it, made from the
# program's folder: its desktop entry, icon and AppStream metainfo (desktop/),
# named after its desktop id as menus and software centres need them to be
# joined, and its manual pages (docs/), English and Russian. Also the texts
# that name every program: the manual pages' SEE ALSO and the package's
# description.
include(GNUInstallDirs)

# Addresses are the publisher's to give; the project has none of its own. An
# empty value leaves its field out of the metainfo and the package.
set(DRILL_HOMEPAGE_URL "" CACHE STRING
    "Home page named by the metainfo and the package; empty leaves it out")
set(DRILL_SCREENSHOT_URL "" CACHE STRING
    "Address of a folder holding each program's screenshot, <program>.png; empty leaves the metainfo's screenshots out")

# Every program's desktop entry, icon and metainfo, named as the package
# installs them; the widget tests find them here.
set(DRILL_DESKTOP_DIR "${CMAKE_BINARY_DIR}/desktop")

# The manual pages, compressed as Debian keeps them: at the highest level,
# without the source's name and time, so that every build makes the same
# bytes.
find_program(DRILL_GZIP gzip REQUIRED)

# drill_program_file(<program> <kind>)
#
# Sets <kind> to the path of one of the program's files as this build makes
# it: desktop (the desktop entry), icon or metainfo, in DRILL_DESKTOP_DIR.
function(drill_program_file program kind)
    get_property(app_id GLOBAL PROPERTY DRILL_APP_ID_${program})
    if(NOT app_id)
        message(FATAL_ERROR "drill_program_file: ${program} is not a program of this build")
    endif()
    set(suffix_desktop .desktop)
    set(suffix_icon .svg)
    set(suffix_metainfo .metainfo.xml)
    set(${kind} "${DRILL_DESKTOP_DIR}/${app_id}${suffix_${kind}}" PARENT_SCOPE)
endfunction()

# drill_add_program_files(<program> <desktop id>)
#
# Called by drill_add_program. Makes the program's desktop entry, icon,
# metainfo and manual pages from its folder, with its name, its desktop id and
# the addresses given at configure time put in, and installs them; an element
# of the metainfo whose address is empty is dropped.
function(drill_add_program_files program app_id)
    drill_require_piece(${program} "desktop entry" desktop/${program}.desktop.in)
    drill_require_piece(${program} "icon" desktop/${program}.svg)
    drill_require_piece(${program} "AppStream metainfo" desktop/${program}.metainfo.xml.in)
    drill_require_piece(${program} "English manual page" docs/${program}.1.in)
    drill_require_piece(${program} "Russian manual page" docs/ru/${program}.1)
    drill_require_piece(${program} "screenshot (tools/screenshots.sh ${program} takes it)"
        docs/${program}.png)
    set(folder "${PROJECT_SOURCE_DIR}/${program}")
    set(DRILL_PROGRAM_NAME ${program})
    set(DRILL_PROGRAM_ID ${app_id})

    configure_file("${folder}/desktop/${program}.desktop.in"
        "${DRILL_DESKTOP_DIR}/${app_id}.desktop" @ONLY)
    configure_file("${folder}/desktop/${program}.svg" "${DRILL_DESKTOP_DIR}/${app_id}.svg" COPYONLY)

    file(READ "${folder}/desktop/${program}.metainfo.xml.in" text)
    if(DRILL_HOMEPAGE_URL STREQUAL "")
        string(REGEX REPLACE " *<url type=\"homepage\">@DRILL_HOMEPAGE_URL@</url>\n" "" text "${text}")
    endif()
    if(DRILL_SCREENSHOT_URL STREQUAL "")
        string(REGEX REPLACE " *<screenshots>.*</screenshots>\n" "" text "${text}")
    endif()
    string(REPLACE "&" "&amp;" DRILL_HOMEPAGE_URL "${DRILL_HOMEPAGE_URL}")
    string(REPLACE "&" "&amp;" DRILL_SCREENSHOT_URL "${DRILL_SCREENSHOT_URL}")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
        "${folder}/desktop/${program}.metainfo.xml.in")
    file(CONFIGURE OUTPUT "${DRILL_DESKTOP_DIR}/${app_id}.metainfo.xml" CONTENT "${text}" @ONLY)

    install(FILES "${DRILL_DESKTOP_DIR}/${app_id}.desktop"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES "${DRILL_DESKTOP_DIR}/${app_id}.svg"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
    install(FILES "${DRILL_DESKTOP_DIR}/${app_id}.metainfo.xml"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

    # SEE ALSO names every other program of the list.
    set(see_also "")
    foreach(other IN LISTS DRILL_ALL_PROGRAMS)
        if(NOT other STREQUAL program)
            list(APPEND see_also ".BR ${other} (1)")
        endif()
    endforeach()
    list(JOIN see_also ",\n" DRILL_SEE_ALSO)
    set(pages "${CMAKE_CURRENT_BINARY_DIR}/man")
    configure_file("${folder}/docs/${program}.1.in" "${pages}/source/${program}.1" @ONLY)
    configure_file("${folder}/docs/ru/${program}.1" "${pages}/source/ru/${program}.1" COPYONLY)
    set(outputs "")
    foreach(language_dir "" "ru/")
        set(source "${pages}/source/${language_dir}${program}.1")
        set(copy "${pages}/${language_dir}${program}.1")
        set(output "${copy}.gz")
        add_custom_command(OUTPUT "${output}"
            COMMAND ${CMAKE_COMMAND} -E copy "${source}" "${copy}"
            COMMAND ${DRILL_GZIP} -9 -n -f "${copy}"
            DEPENDS "${source}"
            COMMENT "Compressing the manual page ${language_dir}${program}.1"
            VERBATIM)
        list(APPEND outputs "${output}")
        install(FILES "${output}" DESTINATION ${CMAKE_INSTALL_MANDIR}/${language_dir}man1)
    endforeach()
    add_custom_target(${program}_manual_pages ALL DEPENDS ${outputs})
endfunction()

# drill_package_description(<output> <width> <program>...)
#
# The package's long description, wrapped to lines of at most <width>
# characters: what every program has in common, then a paragraph for each
# program, its name and what its desktop entry's Comment says it asks for.
function(drill_package_description output width)
    set(paragraphs
        "Small drill programs for school algebra about the quadratic equation, with Russian texts. Each program judges every answer, marks each solved problem, keeps a mean mark and a grade from 0 to 5, and times each problem and the whole run.")
    foreach(program IN LISTS ARGN)
        set(entry "${PROJECT_SOURCE_DIR}/${program}/desktop/${program}.desktop.in")
        file(STRINGS "${entry}" name REGEX "^Name=" ENCODING UTF-8)
        file(STRINGS "${entry}" comment REGEX "^Comment=" ENCODING UTF-8)
        string(REGEX REPLACE "^Name=" "" name "${name}")
        string(REGEX REPLACE "^Comment=" "" comment "${comment}")
        string(SUBSTRING "${comment}" 0 1 first)
        string(TOLOWER "${first}" first)
        string(SUBSTRING "${comment}" 1 -1 rest)
        list(APPEND paragraphs "${name}: ${first}${rest}.")
    endforeach()
    set(text "")
    foreach(paragraph IN LISTS paragraphs)
        drill_wrap("${paragraph}" ${width} wrapped)
        if(NOT text STREQUAL "")
            # CPack writes an empty line as Debian's " .".
            string(APPEND text "\n\n")
        endif()
        string(APPEND text "${wrapped}")
    endforeach()
    set(${output} "${text}" PARENT_SCOPE)
endfunction()

# drill_wrap(<text> <width> <output>)
#
# <text> broken into lines of at most <width> characters at its spaces; a
# word longer than that stands on a line of its own. CMake counts bytes, so a
# line that holds letters beyond ASCII ("x²") comes out shorter than it might,
# never longer.
function(drill_wrap text width output)
    string(REPLACE " " ";" words "${text}")
    set(lines "")
    set(line "")
    foreach(word IN LISTS words)
        if(line STREQUAL "")
            set(candidate "${word}")
        else()
            set(candidate "${line} ${word}")
        endif()
        string(LENGTH "${candidate}" length)
        if(length GREATER width AND NOT line STREQUAL "")
            list(APPEND lines "${line}")
            set(line "${word}")
        else()
            set(line "${candidate}")
        endif()
    endforeach()
    list(APPEND lines "${line}")
    list(JOIN lines "\n" wrapped)
    set(${output} "${wrapped}" PARENT_SCOPE)
endfunction()

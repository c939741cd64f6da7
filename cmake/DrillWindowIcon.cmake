# SPDX-License-Identifier: MIT
# A window's icon compiled into its program.

# drill_add_window_icon(<target> <icon>)
#
# Compiles the icon file <icon>, named <desktop id>.svg, into target as the
# resource :/icons/<desktop id>.svg, which the window shows when the icon
# theme has no icon of that name, as when the program runs from the build's
# bin/.
function(drill_add_window_icon target icon)
    get_filename_component(folder "${icon}" DIRECTORY)
    qt_add_resources(${target} "${target}_window_icon"
        PREFIX "/icons"
        BASE "${folder}"
        FILES "${icon}")
endfunction()

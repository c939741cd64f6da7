# SPDX-License-Identifier: MIT
# The targets format, which formats every C++ file of the repository with the
# project's .clang-format, and check-format, which fails naming those that are
# not formatted (tools/format.sh; never the *.h.in templates):
#   cmake --build --preset dev --target format
add_custom_target(format
    COMMAND "${PROJECT_SOURCE_DIR}/tools/format.sh"
    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
    USES_TERMINAL VERBATIM)
add_custom_target(check-format
    COMMAND "${PROJECT_SOURCE_DIR}/tools/format.sh" --check
    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
    USES_TERMINAL VERBATIM)

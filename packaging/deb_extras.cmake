# SPDX-License-Identifier: MIT
# Run by CPack after it has installed the programs into the package's tree and
# before it packs that tree (CPACK_PRE_BUILD_SCRIPTS). It adds what only the
# package carries and strips what Debian's packages do without.
set(root "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")

# The licence as the package's copyright file, and the Debian changelog; the
# version has no Debian revision, so the package is native and its changelog
# is changelog.gz, compressed at the highest level without name or time.
set(doc "${root}/${CPACK_DRILL_DOC_DIR}")
file(MAKE_DIRECTORY "${doc}")
file(COPY_FILE "${CPACK_DRILL_LICENSE}" "${doc}/copyright")
file(COPY_FILE "${CPACK_DRILL_CHANGELOG}" "${doc}/changelog")
execute_process(COMMAND "${CPACK_DRILL_GZIP}" -9 -n -f "${doc}/changelog" COMMAND_ERROR_IS_FATAL ANY)
file(CHMOD "${doc}/copyright" "${doc}/changelog.gz"
     PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

# The project has no home page, and AppStream 1.0 rightly warns of a desktop
# application without one (url-homepage-missing), which lintian reports as a
# failed validation of the whole tree. That warning is true and known, so
# lintian is told so where the release's AppStream gives it; a publisher who
# gives DRILL_HOMEPAGE_URL gets neither. tools/check-package.sh still
# validates every metainfo file itself, with only this one warning accepted.
if(CPACK_DRILL_HOMEPAGE_OVERRIDE)
    set(overrides "${root}/share/lintian/overrides")
    file(MAKE_DIRECTORY "${overrides}")
    file(WRITE "${overrides}/${CPACK_DRILL_PACKAGE_NAME}"
         "# No home page exists, so AppStream warns url-homepage-missing.\n"
         "${CPACK_DRILL_PACKAGE_NAME}: appstream-metadata-validation-failed\n")
    file(CHMOD "${overrides}/${CPACK_DRILL_PACKAGE_NAME}"
         PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endif()

# CPack has stripped the symbols; the compiler's notes (.comment) and the
# plain .note section go too, as Debian's own packaging tools remove them.
foreach(program IN LISTS CPACK_DRILL_PROGRAMS)
    set(binary "${root}/bin/${program}")
    if(EXISTS "${binary}")
        execute_process(
            COMMAND "${CPACK_DRILL_STRIP}" --remove-section=.comment --remove-section=.note "${binary}"
            COMMAND_ERROR_IS_FATAL ANY)
    endif()
endforeach()

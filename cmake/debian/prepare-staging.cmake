# Runs in CPack after the install rules have filled the staging folder, before the .deb is made: adds the
# copyright and changelog Debian wants in /usr/share/doc/velmora and lintian's overrides, compresses the manual
# page, strips the programs and gives every file plain permissions.
set(usr "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr")
if(NOT EXISTS "${usr}/libexec/velmora/velmora")
    message(FATAL_ERROR "prepare-staging: no ${usr}/libexec/velmora/velmora in the staging folder")
endif()
# The changelog's newest entry names the version packaged.
file(STRINGS "${CPACK_VELMORA_DEBIAN_DIR}/changelog" newest LIMIT_COUNT 1)
if(NOT newest MATCHES "^velmora \\(${CPACK_PACKAGE_VERSION}\\) ")
    message(FATAL_ERROR "cmake/debian/changelog's newest entry is not for ${CPACK_PACKAGE_VERSION}: add one")
endif()
set(doc "${usr}/share/doc/velmora")
file(MAKE_DIRECTORY "${doc}" "${usr}/share/lintian/overrides")
file(COPY_FILE "${CPACK_VELMORA_DEBIAN_DIR}/copyright" "${doc}/copyright")
file(COPY_FILE "${CPACK_VELMORA_DEBIAN_DIR}/lintian-overrides" "${usr}/share/lintian/overrides/velmora")
# gzip -n: no name or time stamp inside, so the same sources give the same package.
execute_process(COMMAND gzip -9n -c "${CPACK_VELMORA_DEBIAN_DIR}/changelog" OUTPUT_FILE "${doc}/changelog.gz"
    COMMAND_ERROR_IS_FATAL ANY)
file(GLOB manual_pages "${usr}/share/man/man1/*.1")
foreach(page IN LISTS manual_pages)
    execute_process(COMMAND gzip -9nf "${page}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
# The build keeps debugging information; the package ships the programs without it (and without the compiler's
# notes, which lintian counts as unneeded sections).
execute_process(COMMAND strip --strip-unneeded --remove-section=.comment --remove-section=.note
    "${usr}/libexec/velmora/velmora" "${usr}/libexec/velmora/velmora-cli" COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND strip --strip-all --remove-section=.comment --remove-section=.note
    "${usr}/libexec/velmora/CRC/Checksum" COMMAND_ERROR_IS_FATAL ANY)
# Whatever the umask of the build: directories and programs rwxr-xr-x, everything else rw-r--r--.
execute_process(COMMAND chmod -R u=rwX,go=rX "${CPACK_TEMPORARY_INSTALL_DIRECTORY}" COMMAND_ERROR_IS_FATAL ANY)

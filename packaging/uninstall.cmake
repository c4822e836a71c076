# Takes off what `cmake --install` puts on: every file the install writes under PREFIX (inside
# DESTDIR when given), learnt by installing into a scratch folder first, then the game's own
# folders once empty. Folders shared with other programs (the icon theme's, the menu's) stay.
#   cmake -DBUILD_DIR=build -DPREFIX=/usr/local [-DDESTDIR=/some/root] -P packaging/uninstall.cmake
get_filename_component(scratch ${BUILD_DIR}/uninstall-scratch ABSOLUTE)
file(REMOVE_RECURSE ${scratch})
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${scratch} ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${scratch} ${scratch}/*)
file(REMOVE_RECURSE ${scratch})
foreach(path IN LISTS installed)
    set(target "${DESTDIR}/${path}")
    if(EXISTS "${target}" OR IS_SYMLINK "${target}")
        message(STATUS "Removing ${target}")
        file(REMOVE "${target}")
    endif()
endforeach()
foreach(folder "${DESTDIR}${PREFIX}/share/doc/projectdelvano")
    file(GLOB left "${folder}/*")
    if(IS_DIRECTORY "${folder}" AND NOT left)
        file(REMOVE_RECURSE "${folder}")
    endif()
endforeach()

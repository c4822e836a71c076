# Debian's hardening flags for the native Linux build, as dpkg-buildflags gives them with every
# feature on (DEB_BUILD_MAINT_OPTIONS=hardening=+all): _FORTIFY_SOURCE, the stack protector, a
# read-only relocation table bound at load (relro, bindnow), and whatever this release adds; PIE is
# the compiler's default on Debian. The build type keeps its own optimisation and debug level, so
# -g and -O2 are dropped, and so are the prefix maps, which would hide the sources from a debugger
# running in the build tree. Cross builds (Windows, the browser) and builds with their own
# instrumentation (-fsanitize: make test-sanitize, make fuzz) go without. dpkg-buildflags comes with
# dpkg-dev (packages/game.txt); where it is missing, configuring says so and builds without.
option(PROJECTDELVANO_HARDENING "Build with Debian's hardening flags (dpkg-buildflags)" ON)
# Whether they were applied: the package test expects them in what it packages only then.
set(PROJECTDELVANO_HARDENED OFF)

if(PROJECTDELVANO_HARDENING AND CMAKE_SYSTEM_NAME STREQUAL "Linux" AND NOT CMAKE_CROSSCOMPILING)
    if(CMAKE_CXX_FLAGS MATCHES "-fsanitize")
        message(STATUS "Hardening flags: none, the sanitizers' flags are the build's own")
    else()
        find_program(DPKG_BUILDFLAGS dpkg-buildflags)
        if(NOT DPKG_BUILDFLAGS)
            message(STATUS "Hardening flags: none, there is no dpkg-buildflags (package dpkg-dev)")
        else()
            set(hardening_compile_flags "")
            set(hardening_link_flags "")
            foreach(variable CPPFLAGS CXXFLAGS LDFLAGS)
                execute_process(
                    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                            ${DPKG_BUILDFLAGS} --get ${variable}
                    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
                    ERROR_VARIABLE error RESULT_VARIABLE status)
                if(NOT status EQUAL 0)
                    message(FATAL_ERROR "dpkg-buildflags --get ${variable} failed: ${error}")
                endif()
                separate_arguments(flags UNIX_COMMAND "${flags}")
                list(FILTER flags EXCLUDE REGEX "^-(g|O.*|ffile-prefix-map=.*|fdebug-prefix-map=.*)$")
                if(variable STREQUAL "LDFLAGS")
                    list(APPEND hardening_link_flags ${flags})
                else()
                    list(APPEND hardening_compile_flags ${flags})
                endif()
            endforeach()
            add_compile_options(${hardening_compile_flags})
            add_link_options(${hardening_link_flags})
            list(JOIN hardening_compile_flags " " compile_text)
            list(JOIN hardening_link_flags " " link_text)
            message(STATUS "Hardening flags: ${compile_text}; linking: ${link_text}")
            set(PROJECTDELVANO_HARDENED ON)
        endif()
    endif()
endif()

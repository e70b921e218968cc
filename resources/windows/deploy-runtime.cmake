# Puts beside the program every DLL that it, the toolkit's DLLs and the
# toolkit's plugins need and that the toolkit's own deployment leaves out:
# the compiler's runtime (libstdc++, libgcc, winpthreads) and the libraries
# the toolkit is built on (ICU, zlib, PCRE2, zstd, HarfBuzz, FreeType, …).
# Without them the installed program does not start on a PC that has no
# MSYS2. Run at install time after the toolkit's deployment, and by
# scripts/check-windows on a cross-built stub.
#
# In: DEPLOY_BIN_DIR    the folder with the program and the toolkit's DLLs
#     DEPLOY_SEARCH_DIRS where the DLLs come from (the toolkit's and the
#                       compiler's folders)
#     DEPLOY_OBJDUMP    the objdump that reads the program's imports
# Only what is found in DEPLOY_SEARCH_DIRS is copied: what is not there is
# the system's (kernel32, the C runtime of Windows 10, the API sets), which
# scripts/check-imports checks afterwards.

cmake_minimum_required(VERSION 3.25)

foreach(required DEPLOY_BIN_DIR DEPLOY_SEARCH_DIRS DEPLOY_OBJDUMP)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "deploy-runtime: ${required} is not set")
    endif()
endforeach()

# Read as PE files by objdump, also when the script runs on another system
# than the program's (the check on Linux).
set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM "windows+pe")
set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL "objdump")
set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND "${DEPLOY_OBJDUMP}")

get_filename_component(prefix "${DEPLOY_BIN_DIR}" DIRECTORY)
file(GLOB programs "${DEPLOY_BIN_DIR}/*.exe")
# The plugins sit in folders of their own, under bin or beside it; a plugin's
# own imports are loaded from the program's folder.
file(GLOB_RECURSE libraries "${prefix}/*.dll")

# Followed to the end: a DLL found needs others, which are found too.
file(GET_RUNTIME_DEPENDENCIES
    EXECUTABLES ${programs}
    LIBRARIES ${libraries}
    DIRECTORIES ${DEPLOY_SEARCH_DIRS}
    RESOLVED_DEPENDENCIES_VAR resolved
    UNRESOLVED_DEPENDENCIES_VAR unresolved
    CONFLICTING_DEPENDENCIES_PREFIX conflicting
    # The API sets are names, not files; the rest of the system is found in
    # the Windows folder and left there.
    PRE_EXCLUDE_REGEXES "^[Aa][Pp][Ii]-[Mm][Ss]-" "^[Ee][Xx][Tt]-[Mm][Ss]-"
    POST_EXCLUDE_REGEXES "^[A-Za-z]:[/\\\\][Ww][Ii][Nn][Dd][Oo][Ww][Ss][/\\\\]")
set(searchReal "")
foreach(dir IN LISTS DEPLOY_SEARCH_DIRS)
    file(REAL_PATH "${dir}" real)
    list(APPEND searchReal "${real}")
endforeach()
set(copied "")
foreach(dll IN LISTS resolved)
    get_filename_component(name "${dll}" NAME)
    get_filename_component(from "${dll}" DIRECTORY)
    file(REAL_PATH "${from}" fromReal)
    if(fromReal IN_LIST searchReal AND NOT EXISTS "${DEPLOY_BIN_DIR}/${name}")
        file(COPY "${dll}" DESTINATION "${DEPLOY_BIN_DIR}")
        list(APPEND copied "${name}")
    endif()
endforeach()
list(SORT copied CASE INSENSITIVE)
list(JOIN copied ", " copiedText)
message(STATUS "deploy-runtime: copied ${copiedText}")

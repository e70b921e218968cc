# Runs lupdate over the program's sources into a copy of the German catalogue
# and fails when any message comes out unfinished there, that is a text of the
# program without its German translation.
file(MAKE_DIRECTORY "${WORK_DIR}")
set(copy "${WORK_DIR}/viewer_de.ts")
configure_file("${TS}" "${copy}" COPYONLY)
set(dirs "")
foreach(dir app analysis crypto data timeline)
    if(IS_DIRECTORY "${SOURCE_DIR}/${dir}")
        list(APPEND dirs "${SOURCE_DIR}/${dir}")
    endif()
endforeach()
execute_process(
    COMMAND "${LUPDATE}" -silent -locations none -extensions cpp,h ${dirs} -ts "${copy}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "lupdate failed: ${out}${err}")
endif()
file(READ "${copy}" text)
string(REGEX MATCHALL "<source>[^<]*</source>[ \t\r\n]*<translation type=\"unfinished\"" missing "${text}")
list(LENGTH missing count)
if(count GREATER 0)
    string(REPLACE ";" "\n" missing "${missing}")
    message(FATAL_ERROR "${count} text(s) without a German translation in resources/viewer_de.ts:\n${missing}")
endif()
string(REGEX MATCHALL "<message" messages "${text}")
list(LENGTH messages total)
message(STATUS "${total} messages, all translated")

# Runs lupdate over the program's sources into a copy of the German catalogue
# and fails when any message comes out unfinished there, that is a text of the
# program without its German translation, or unused, a translation of a text
# the program no longer has; and the same for the English plural forms.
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
string(REGEX MATCHALL "<source>[^<]*</source>[ \t\r\n]*<translation type=\"(vanished|obsolete)\"" unused "${text}")
list(LENGTH unused count)
if(count GREATER 0)
    string(REPLACE ";" "\n" unused "${unused}")
    message(FATAL_ERROR "${count} text(s) in resources/viewer_de.ts that the program no longer uses:\n${unused}")
endif()
string(REGEX MATCHALL "<message" messages "${text}")
list(LENGTH messages total)
message(STATUS "${total} messages, all translated")

# The English catalogue holds the plural forms of every text with a count,
# and nothing else.
set(plurals "${WORK_DIR}/viewer_en.ts")
configure_file("${TS_PLURALS}" "${plurals}" COPYONLY)
execute_process(
    COMMAND "${LUPDATE}" -silent -pluralonly -locations none -extensions cpp,h ${dirs} -ts "${plurals}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "lupdate failed: ${out}${err}")
endif()
file(READ "${plurals}" text)
string(REGEX MATCHALL "<source>[^<]*</source>[ \t\r\n]*<translation type=\"(unfinished|vanished|obsolete)\"" open "${text}")
list(LENGTH open count)
if(count GREATER 0)
    string(REPLACE ";" "\n" open "${open}")
    message(FATAL_ERROR "${count} plural text(s) missing or unused in resources/viewer_en.ts:\n${open}")
endif()

# Runs lupdate over the program's sources into a copy of the German catalogue
# and fails when any message comes out unfinished there, that is a text of the
# program without its German translation, or unused, a translation of a text
# the program no longer has; and the same for the English plural forms.
file(MAKE_DIRECTORY "${WORK_DIR}")
set(dirs "")
foreach(dir app analysis crypto data timeline tools)
    if(IS_DIRECTORY "${SOURCE_DIR}/${dir}")
        list(APPEND dirs "${SOURCE_DIR}/${dir}")
    endif()
endforeach()

# lupdate over the sources into a copy of a catalogue; the copy's text in OUT.
function(refreshed_copy catalogue out)
    get_filename_component(name "${catalogue}" NAME)
    set(copy "${WORK_DIR}/${name}")
    configure_file("${catalogue}" "${copy}" COPYONLY)
    execute_process(
        COMMAND "${LUPDATE}" -silent ${ARGN} -locations none -extensions cpp,h ${dirs} -ts "${copy}"
        RESULT_VARIABLE rc OUTPUT_VARIABLE lupdate_out ERROR_VARIABLE lupdate_err)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "lupdate failed: ${lupdate_out}${lupdate_err}")
    endif()
    file(READ "${copy}" text)
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

refreshed_copy("${TS}" text)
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
refreshed_copy("${TS_PLURALS}" text -pluralonly)
string(REGEX MATCHALL "<source>[^<]*</source>[ \t\r\n]*<translation type=\"(unfinished|vanished|obsolete)\"" open "${text}")
list(LENGTH open count)
if(count GREATER 0)
    string(REPLACE ";" "\n" open "${open}")
    message(FATAL_ERROR "${count} plural text(s) missing or unused in resources/viewer_en.ts:\n${open}")
endif()

# Packs the Windows edition's zip ZIP from the folder STAGE: PROGRAM (zurvo.exe), the word list,
# the read-me and LICENSES.TXT, the licences of everything the program and the list carry: the
# game's, the font's whose glyphs are baked in (named on the first line of GLYPHS_SOURCE), the
# word list's, and MinGW-w64's run-time, which the static program holds. Text files get
# Windows' line ends.
#   cmake -DSOURCE=... -DSTAGE=... -DPROGRAM=... -DGLYPHS_SOURCE=... -DZIP=... -P Zip.cmake
file(REMOVE_RECURSE ${STAGE})
file(MAKE_DIRECTORY ${STAGE})
file(COPY ${PROGRAM} ${SOURCE}/data/ZURVOD.TXT DESTINATION ${STAGE})

function(append_crlf out file)
  file(READ ${file} text)
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\n" "\r\n" text "${text}")
  file(APPEND ${out} "${text}")
endfunction()

append_crlf(${STAGE}/README.TXT ${SOURCE}/packaging/windows/README.TXT)

set(licences ${STAGE}/LICENSES.TXT)
file(WRITE ${licences} "")
function(section title)
  file(APPEND ${licences} "\r\n=== ${title} ===\r\n\r\n")
endfunction()
section("Zurvo (the program)")
append_crlf(${licences} ${SOURCE}/LICENSE)

file(STRINGS ${GLYPHS_SOURCE} first LIMIT_COUNT 1)
string(REGEX MATCH "from ([^;\\]+\\.[ot]t[fc])" font "${first}")
set(font ${CMAKE_MATCH_1})
section("The font of the glyphs (${font})")
execute_process(COMMAND dpkg -S ${font} OUTPUT_VARIABLE owner ERROR_QUIET)
string(REGEX REPLACE ":.*" "" owner "${owner}")
if(owner AND EXISTS /usr/share/doc/${owner}/copyright)
  append_crlf(${licences} /usr/share/doc/${owner}/copyright)
else()
  message(FATAL_ERROR "no licence found for the font ${font}")
endif()

section("The word list (ZURVOD.TXT)")
foreach(f LICENSE LICENSE-russian-nouns.md LICENSE-wordfreq-NOTICE.md LICENSE-frequency.txt)
  append_crlf(${licences} ${SOURCE}/data/${f})
  file(APPEND ${licences} "\r\n")
endforeach()

section("MinGW-w64 (the run-time linked into zurvo.exe)")
append_crlf(${licences} /usr/share/doc/mingw-w64-common/copyright)

file(REMOVE ${ZIP})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${ZIP} --format=zip zurvo.exe ZURVOD.TXT
                        README.TXT LICENSES.TXT
                WORKING_DIRECTORY ${STAGE} COMMAND_ERROR_IS_FATAL ANY)

# Configures the Windows edition in BINARY from the sources in SOURCE, with MinGW-w64 and
# warnings as errors, and builds TARGET there. GLYPHS_TOOL and ICON_TOOL are the native
# zurvo-glyphs and zurvo_icon, which bake the glyphs and draw the icon.
#   cmake -DSOURCE=... -DBINARY=... -DGLYPHS_TOOL=... -DICON_TOOL=... -DTARGET=... -P CrossBuild.cmake
file(MAKE_DIRECTORY ${BINARY})
execute_process(COMMAND ${GLYPHS_TOOL} ${BINARY}/glyphs.new.cpp OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
# Written only when it changed, so that a second run compiles nothing again.
file(COPY_FILE ${BINARY}/glyphs.new.cpp ${BINARY}/glyphs.cpp ONLY_IF_DIFFERENT)
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${BINARY}
          -DCMAKE_TOOLCHAIN_FILE=${SOURCE}/packaging/windows/mingw-w64.cmake
          -DCMAKE_BUILD_TYPE=Release -DZURVO_WERROR=ON -DZURVO_GLYPHS_SOURCE=${BINARY}/glyphs.cpp
          -DZURVO_ICON_TOOL=${ICON_TOOL}
  COMMAND_ERROR_IS_FATAL ANY)
# Two jobs: the other tests run meanwhile.
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BINARY} -j 2 --target ${TARGET}
                COMMAND_ERROR_IS_FATAL ANY)

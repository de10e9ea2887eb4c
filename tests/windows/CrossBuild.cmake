# Configures and builds the Windows edition in BINARY from the sources in SOURCE, with MinGW-w64
# and warnings as errors; ICON_TOOL is the native program that draws the icon.
#   cmake -DSOURCE=... -DBINARY=... -DICON_TOOL=... -P CrossBuild.cmake
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${BINARY}
          -DCMAKE_TOOLCHAIN_FILE=${SOURCE}/packaging/windows/mingw-w64.cmake
          -DCMAKE_BUILD_TYPE=Release -DZURVO_WERROR=ON -DZURVO_ICON_TOOL=${ICON_TOOL}
  COMMAND_ERROR_IS_FATAL ANY)
# Two jobs: the other tests run meanwhile.
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BINARY} -j 2 COMMAND_ERROR_IS_FATAL ANY)

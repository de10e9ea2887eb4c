# For the install-time scripts: the absolute path that a folder relative to the prefix (or an
# absolute one) has under the prefix actually installed to, without a trailing slash.
function(zurvo_installed_path out dir)
  cmake_path(ABSOLUTE_PATH dir BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" NORMALIZE OUTPUT_VARIABLE full)
  string(REGEX REPLACE "(.)/$" "\\1" full "${full}")
  set(${out} "${full}" PARENT_SCOPE)
endfunction()

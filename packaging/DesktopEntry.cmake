# Runs at install time and writes the desktop entry for the prefix actually installed to
# (`cmake --install --prefix` may differ from the one configured): its Exec= names the
# installed launcher and its Path= the folder of the installed word list.
#
# Set before including: ZURVO_DESKTOP_TEMPLATE, ZURVO_DESKTOP_STAGING (a file in the build
# tree), ZURVO_LAUNCHER_DIR, ZURVO_WORDLIST_DIR, ZURVO_APPLICATIONS_DIR (each relative to the
# prefix, or absolute).

include("${CMAKE_CURRENT_LIST_DIR}/InstalledPath.cmake")

# A desktop entry's string values escape the backslash; the Exec= command line also quotes
# a program path that holds blanks or characters reserved by the desktop entry rules, and
# doubles '%', which starts a field code there.
function(zurvo_desktop_string out text)
  string(REPLACE "\\" "\\\\" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(zurvo_desktop_command out program)
  if(program MATCHES "[] \t\n\"'\\\\><~|&;$*?#()`[]")
    string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" program "${program}")
    set(program "\"${program}\"")
  endif()
  string(REPLACE "%" "%%" program "${program}")
  zurvo_desktop_string(program "${program}")
  set(${out} "${program}" PARENT_SCOPE)
endfunction()

zurvo_installed_path(launcher_dir "${ZURVO_LAUNCHER_DIR}")
zurvo_installed_path(wordlist_dir "${ZURVO_WORDLIST_DIR}")
zurvo_installed_path(applications_dir "${ZURVO_APPLICATIONS_DIR}")
zurvo_desktop_command(ZURVO_DESKTOP_EXEC "${launcher_dir}/zurvo")
zurvo_desktop_string(ZURVO_DESKTOP_PATH "${wordlist_dir}")

configure_file("${ZURVO_DESKTOP_TEMPLATE}" "${ZURVO_DESKTOP_STAGING}" @ONLY)
file(INSTALL DESTINATION "${applications_dir}" TYPE FILE FILES "${ZURVO_DESKTOP_STAGING}")

# Runs at install time and writes a manual page (zurvo(6), zurvo-term(6)) for the prefix actually
# installed to, so that it names the launcher, program, word list and documents where they are,
# then installs it compressed as man pages are (gzip -9, without a name or time stamp inside).
#
# Set before including: ZURVO_MAN_NAME (the launcher's and the program's name),
# ZURVO_MAN_TEMPLATE (already configured with the version and date),
# ZURVO_MAN_STAGING (a file in the build tree, without .gz), ZURVO_LAUNCHER_DIR,
# ZURVO_PROGRAM_DIR, ZURVO_WORDLIST_DIR, ZURVO_DOC_DIR, ZURVO_MAN6_DIR (each relative to the
# prefix, or absolute).
include("${CMAKE_CURRENT_LIST_DIR}/InstalledPath.cmake")

# A path as roff text: a backslash starts an escape there, so it is written \e.
function(zurvo_roff_path out dir)
  zurvo_installed_path(full "${dir}")
  string(REPLACE "\\" "\\e" full "${full}")
  set(${out} "${full}" PARENT_SCOPE)
endfunction()

zurvo_roff_path(launcher_dir "${ZURVO_LAUNCHER_DIR}")
zurvo_roff_path(program_dir "${ZURVO_PROGRAM_DIR}")
zurvo_roff_path(ZURVO_MAN_WORDLIST_DIR "${ZURVO_WORDLIST_DIR}")
zurvo_roff_path(ZURVO_MAN_DOC_DIR "${ZURVO_DOC_DIR}")
set(ZURVO_MAN_LAUNCHER "${launcher_dir}/${ZURVO_MAN_NAME}")
set(ZURVO_MAN_PROGRAM "${program_dir}/${ZURVO_MAN_NAME}")
zurvo_installed_path(man6_dir "${ZURVO_MAN6_DIR}")

configure_file("${ZURVO_MAN_TEMPLATE}" "${ZURVO_MAN_STAGING}" @ONLY)
execute_process(COMMAND gzip -9 -n -c "${ZURVO_MAN_STAGING}" OUTPUT_FILE "${ZURVO_MAN_STAGING}.gz"
                RESULT_VARIABLE gzip_result)
if(NOT gzip_result EQUAL 0)
  message(FATAL_ERROR "gzip could not compress the manual page: ${gzip_result}")
endif()
file(INSTALL DESTINATION "${man6_dir}" TYPE FILE FILES "${ZURVO_MAN_STAGING}.gz")

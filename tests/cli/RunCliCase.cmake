# SPDX-FileCopyrightText: The Sumwright developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs sumwright-cli on one case and checks what it printed and its exit status.
#   -DCLI=<program> -DCASE=<folder/name> -DEXPECTED_STATUS=<n> -DVERSION=<text>
# The case's files, all optional but one of the .out kinds:
#   name.args        one argument per line
#   name.in          standard input (otherwise empty)
#   name.out         the exact standard output; @SUMWRIGHT_VERSION@ in it
#                    stands for the program's version
#   name.out-has     lines that must each occur in standard output
#   name.err-has     lines that must each occur in standard error
# Data files that a case needs (name.Ini) lie beside it.
set(arguments "")
if(EXISTS "${CASE}.args")
  file(STRINGS "${CASE}.args" arguments)
endif()
set(input /dev/null)
if(EXISTS "${CASE}.in")
  set(input "${CASE}.in")
endif()

# The program runs in the cases' folder, so that a case names its own data
# files (a units file) without a path.
get_filename_component(case_folder "${CASE}" DIRECTORY)
execute_process(COMMAND "${CLI}" ${arguments}
                WORKING_DIRECTORY "${case_folder}"
                INPUT_FILE "${input}"
                OUTPUT_VARIABLE output
                ERROR_VARIABLE errors
                RESULT_VARIABLE status)

if(NOT status STREQUAL EXPECTED_STATUS)
  message(FATAL_ERROR "exit status ${status}, expected ${EXPECTED_STATUS}\nstdout:\n${output}\nstderr:\n${errors}")
endif()

if(EXISTS "${CASE}.out")
  file(READ "${CASE}.out" expected)
  string(REPLACE "@SUMWRIGHT_VERSION@" "${VERSION}" expected "${expected}")
  if(NOT output STREQUAL expected)
    message(FATAL_ERROR "stdout differs.\nexpected:\n${expected}\nactual:\n${output}")
  endif()
endif()

function(expect_lines_in file text what)
  if(EXISTS "${file}")
    file(STRINGS "${file}" wanted)
    foreach(line IN LISTS wanted)
      string(FIND "${text}" "${line}" found)
      if(found EQUAL -1)
        message(FATAL_ERROR "${what} lacks '${line}':\n${text}")
      endif()
    endforeach()
  endif()
endfunction()
expect_lines_in("${CASE}.out-has" "${output}" "stdout")
expect_lines_in("${CASE}.err-has" "${errors}" "stderr")

# SPDX-FileCopyrightText: The Sumwright developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds each case of tests/layers/CMakeLists.txt ("target|header|verdict")
# and checks its verdict: ALLOWED compiles, FORBIDDEN fails because its
# header is not found.
if(NOT CASES)
  message(FATAL_ERROR "no layer cases")
endif()
set(failures "")
foreach(entry ${CASES})
  string(REPLACE "|" ";" fields "${entry}")
  list(GET fields 0 target)
  list(GET fields 1 header)
  list(GET fields 2 verdict)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${target}
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  # GCC and clang say it in their own words.
  string(REGEX MATCH "${header}: No such file or directory|'${header}' file not found" missing "${output}")
  if(verdict STREQUAL "ALLOWED" AND NOT status EQUAL 0)
    list(APPEND failures "${target}: ${header} should compile:\n${output}")
  elseif(verdict STREQUAL "FORBIDDEN" AND status EQUAL 0)
    list(APPEND failures "${target}: ${header} compiled, the layer does not hold")
  elseif(verdict STREQUAL "FORBIDDEN" AND NOT missing)
    list(APPEND failures "${target}: failed, but not for want of ${header}:\n${output}")
  else()
    message(STATUS "${target}: ${verdict} as expected")
  endif()
endforeach()
if(failures)
  string(REPLACE ";" "\n" report "${failures}")
  message(FATAL_ERROR "${report}")
endif()

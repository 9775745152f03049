# SPDX-FileCopyrightText: The Sumwright developers
# SPDX-License-Identifier: GPL-3.0-or-later
# An #include "../..." would find a header that the include paths hide.
file(GLOB_RECURSE sources LIST_DIRECTORIES false
     ${SOURCE_DIR}/util/* ${SOURCE_DIR}/ini/* ${SOURCE_DIR}/units/* ${SOURCE_DIR}/engine/*
     ${SOURCE_DIR}/values/* ${SOURCE_DIR}/platform/* ${SOURCE_DIR}/controls/* ${SOURCE_DIR}/app/*
     ${SOURCE_DIR}/cli/* ${SOURCE_DIR}/fuzz/*.cpp ${SOURCE_DIR}/fuzz/inputs/*)
set(found "")
foreach(source ${sources})
  if(NOT source MATCHES "\\.(h|cpp)$")
    continue()
  endif()
  file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"\\.\\./")
  foreach(line ${lines})
    list(APPEND found "${source}: ${line}")
  endforeach()
endforeach()
if(found)
  string(REPLACE ";" "\n" report "${found}")
  message(FATAL_ERROR "relative includes:\n${report}")
endif()
message(STATUS "no relative includes in the libraries")

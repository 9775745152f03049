# SPDX-FileCopyrightText: The Sumwright developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The functions that the window's start runs come first and together in the
# Release `sumwright` (bench/startup-order.txt, written by
# bench/startup-order.sh): the kernel maps the 64 KiB around every page of the
# program that is touched, so code spread over the file would leave nearly
# all of it resident. lld lays the listed symbols out in order; for that,
# every function of the code linked into the window needs a section of its
# own, which only those libraries get. Without lld or without the list the
# program is linked as any other, and works the same.
set(SUMWRIGHT_STARTUP_ORDER ${PROJECT_SOURCE_DIR}/bench/startup-order.txt)

# `target` and the libraries of this project it links, directly or not.
function(sumwright_linked_targets target result)
  set(found "")
  set(queue ${target})
  while(queue)
    list(POP_FRONT queue current)
    if(NOT TARGET ${current})
      continue()
    endif()
    get_target_property(aliased ${current} ALIASED_TARGET)
    if(aliased)
      set(current ${aliased})
    endif()
    get_target_property(imported ${current} IMPORTED)
    if(imported OR current IN_LIST found)
      continue()
    endif()
    list(APPEND found ${current})
    get_target_property(libraries ${current} LINK_LIBRARIES)
    if(libraries)
      list(APPEND queue ${libraries})
    endif()
  endwhile()
  set(${result} ${found} PARENT_SCOPE)
endfunction()

if(NOT TARGET sumwright OR NOT CMAKE_BUILD_TYPE STREQUAL "Release")
  return()
endif()
include(CheckLinkerFlag)
check_linker_flag(CXX "-fuse-ld=lld" SUMWRIGHT_LINKER_LLD)
if(NOT EXISTS ${SUMWRIGHT_STARTUP_ORDER})
  message(STATUS "No bench/startup-order.txt: the window's start-up code is not laid out together")
  return()
endif()
if(NOT SUMWRIGHT_LINKER_LLD)
  message(STATUS "lld is missing: the window's start-up code is not laid out together")
  return()
endif()

sumwright_linked_targets(sumwright window_targets)
foreach(window_target ${window_targets})
  target_compile_options(${window_target} PRIVATE -ffunction-sections)
endforeach()
# Segments aligned to those 64 KiB, so that the program lands on the same
# boundaries at every start and the list's code fills whole pieces. A listed
# symbol that the program no longer has is skipped without a warning; the
# count below shows how stale the list is.
target_link_options(sumwright PRIVATE -fuse-ld=lld
  LINKER:--symbol-ordering-file=${SUMWRIGHT_STARTUP_ORDER} LINKER:--no-warn-symbol-ordering
  LINKER:-z,max-page-size=0x10000)
set_property(TARGET sumwright APPEND PROPERTY LINK_DEPENDS ${SUMWRIGHT_STARTUP_ORDER})
# Runs with every build, after the program's link.
add_custom_target(startup-order-check ALL
  COMMAND ${PROJECT_SOURCE_DIR}/bench/startup-order-missing.sh $<TARGET_FILE:sumwright> ${SUMWRIGHT_STARTUP_ORDER}
  VERBATIM)
add_dependencies(startup-order-check sumwright)

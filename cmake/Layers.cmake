# SPDX-FileCopyrightText: The Sumwright developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Every file includes the project's headers by their path from the
# repository root ("engine/Sumwright.h"), yet no target has the root on its
# include path. Each library instead puts on its PUBLIC include path a folder
# of its own in the build tree, build/include/<target>/, which holds links to
# its own headers only. A header is then found only by the library itself and
# by the targets that link it: an include that crosses a layer the wrong way
# is a compile error ("No such file or directory"), not a review comment.

set(SW_HEADER_ROOT ${CMAKE_BINARY_DIR}/include)

# A symbolic link at `link` to `source`, made again when it points elsewhere.
function(sw_link source link)
  if(IS_SYMLINK ${link})
    file(READ_SYMLINK ${link} current)
    if(current STREQUAL source)
      return()
    endif()
    file(REMOVE ${link})
  endif()
  file(CREATE_LINK ${source} ${link} SYMBOLIC)
endfunction()

# sw_headers(<target> <folder> [HEADERS <file>...])
# Makes <folder> (relative to the repository root) visible to <target> and to
# what links it, as "<folder>/<file>". With HEADERS only those files are
# visible: a feature's plain rules show their own headers, not the
# controller's beside them.
function(sw_headers target folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "HEADERS")
  set(root ${SW_HEADER_ROOT}/${target})
  set(source ${PROJECT_SOURCE_DIR}/${folder})
  if(arg_HEADERS)
    file(MAKE_DIRECTORY ${root}/${folder})
    foreach(header ${arg_HEADERS})
      sw_link(${source}/${header} ${root}/${folder}/${header})
    endforeach()
  else()
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    sw_link(${source} ${root}/${folder})
  endif()
  target_include_directories(${target} PUBLIC ${root})
endfunction()

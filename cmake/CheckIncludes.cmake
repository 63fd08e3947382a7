cmake_minimum_required(VERSION 3.25)
# Refuses an include of a folder that the including folder does not build on.
# cmake -DFOLDER=<its name> -DPREFIX=<ui/ or nothing> -DKIND=<folders checked> -DALLOWED=<folders>
#       -DSTAMP=<file> -P CheckIncludes.cmake -- <files>
# An include "<PREFIX><folder>/..." of a folder in KIND but not in ALLOWED is refused; any other
# include (Qt's, the standard library's) passes.
set(files)
set(past_separator FALSE)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE ${last})
  if(past_separator)
    list(APPEND files "${CMAKE_ARGV${i}}")
  elseif(CMAKE_ARGV${i} STREQUAL "--")
    set(past_separator TRUE)
  endif()
endforeach()

set(faults)
foreach(file ${files})
  file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"${PREFIX}[^/\"]+/")
  foreach(line ${includes})
    string(REGEX REPLACE ".*\"${PREFIX}([^/\"]+)/.*" "\\1" folder "${line}")
    if(folder IN_LIST KIND AND NOT folder IN_LIST ALLOWED)
      string(STRIP "${line}" line)
      list(APPEND faults "  ${file}: ${line}")
    endif()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n" text)
  list(JOIN ALLOWED ", " allowed)
  message(FATAL_ERROR "${FOLDER} builds only on ${allowed}; these includes reach beyond them:\n${text}\n"
                      "Move the piece both need to a lower folder, or add the folder to its DEPS.")
endif()
file(TOUCH ${STAMP})

# Each folder of src/core and src/ui is one library that builds only on the folders below it.
# goalvane_folder_includes() gives a folder's library a check, run as it builds, that refuses an
# include of a folder of its kind that it does not build on: a back-edge fails to build.
set(goalvane_include_check ${CMAKE_CURRENT_LIST_DIR}/CheckIncludes.cmake)

# goalvane_folder_includes(<target> <folder> NAME <name> [PREFIX <ui/>] KIND <folders>
#                          DEPS <targets> FILES <files>)
#   NAME: the folder as the refusal names it (core/league); PREFIX: how includes of its kind
#   begin (none for the core's); KIND: the folders an include is checked against; DEPS: the
#   libraries of the folders it builds on, whose reach it takes.
function(goalvane_folder_includes target folder)
  cmake_parse_arguments(F "" "NAME;PREFIX" "KIND;DEPS;FILES" ${ARGN})
  set(reach ${folder})
  foreach(dep ${F_DEPS})
    if(TARGET ${dep})
      get_property(dep_reach TARGET ${dep} PROPERTY GOALVANE_REACH)
      list(APPEND reach ${dep_reach})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES reach)
  set_property(TARGET ${target} PROPERTY GOALVANE_REACH ${reach})

  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    return() # nothing to build, nothing to check it with
  endif()
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}-includes.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} "-DFOLDER=${F_NAME}" "-DPREFIX=${F_PREFIX}" "-DKIND=${F_KIND}"
            "-DALLOWED=${reach}" "-DSTAMP=${stamp}" -P ${goalvane_include_check} -- ${F_FILES}
    DEPENDS ${F_FILES} ${goalvane_include_check}
    COMMENT "Checking the includes of ${F_NAME}"
    VERBATIM)
  target_sources(${target} PRIVATE ${stamp})
endfunction()

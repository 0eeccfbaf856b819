# Builds files into the binary as byte arrays.
# ringout_embed(TARGET FUNCTION fn FILES f1 f2 ... [NAMES n1 n2 ...])
# Generates `eng::EmbeddedTable fn()` in TARGET: one entry per file, named by the
# matching NAMES item or by the file's base name without extension.
function(ringout_embed target)
  cmake_parse_arguments(ARG "" "FUNCTION" "FILES;NAMES" ${ARGN})
  set(out "${CMAKE_CURRENT_BINARY_DIR}/${ARG_FUNCTION}_embedded.cpp")
  set(args "")
  list(LENGTH ARG_FILES count)
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    list(GET ARG_FILES ${i} f)
    if(ARG_NAMES)
      list(GET ARG_NAMES ${i} n)
    else()
      get_filename_component(n "${f}" NAME_WE)
    endif()
    list(APPEND args "${n}=${f}")
  endforeach()
  string(REPLACE ";" "|" joined "${args}")
  add_custom_command(
    OUTPUT "${out}"
    COMMAND ${CMAKE_COMMAND} "-DENTRIES=${joined}" "-DOUT=${out}" "-DFUNCTION=${ARG_FUNCTION}"
            -P "${PROJECT_SOURCE_DIR}/cmake/EmbedWrite.cmake"
    DEPENDS ${ARG_FILES} "${PROJECT_SOURCE_DIR}/cmake/EmbedWrite.cmake"
    COMMENT "Embedding ${count} files as ${ARG_FUNCTION}()"
    VERBATIM)
  target_sources(${target} PRIVATE "${out}")
endfunction()

# Cuts a font down to the characters the game can show, at build time.
# ringout_subset_font(OUT_VAR FONT file TEXT_DIRS dir1 dir2 ...)
# Keeps printable ASCII, Latin-1, general punctuation, the euro and trade mark signs and
# the arrows, and every character that appears in the sources under TEXT_DIRS (so a text
# that gains a symbol keeps it without a list to update). Sets OUT_VAR to the subset file,
# or to FONT itself (with a warning) where fonttools' pyftsubset is not installed.
set(RINGOUT_FONT_CHARACTERS "U+0020-007E,U+00A0-00FF,U+2000-206F,U+20AC,U+2122,U+2190-21FF")
find_program(RINGOUT_PYFTSUBSET pyftsubset)
find_package(Python3 COMPONENTS Interpreter)

function(ringout_subset_font out_var)
  cmake_parse_arguments(ARG "" "FONT" "TEXT_DIRS" ${ARGN})
  if(NOT RINGOUT_PYFTSUBSET OR NOT Python3_Interpreter_FOUND)
    message(WARNING "pyftsubset (Debian package fonttools) not found: embedding the whole font ${ARG_FONT}")
    set(${out_var} "${ARG_FONT}" PARENT_SCOPE)
    return()
  endif()
  set(texts "")
  foreach(dir ${ARG_TEXT_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${dir}/*.cpp" "${dir}/*.h")
    list(APPEND texts ${found})
  endforeach()
  get_filename_component(name "${ARG_FONT}" NAME)
  set(dir "${CMAKE_CURRENT_BINARY_DIR}/subset")
  set(used "${dir}/${name}.characters.txt")
  set(out "${dir}/${name}")
  add_custom_command(
    OUTPUT "${out}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${dir}"
    COMMAND "${Python3_EXECUTABLE}" "${PROJECT_SOURCE_DIR}/cmake/FontCharacters.py" "${used}" ${texts}
    # No hinting: stb_truetype does not use it. Kerning and the other layout tables stay.
    COMMAND "${RINGOUT_PYFTSUBSET}" "${ARG_FONT}" "--unicodes=${RINGOUT_FONT_CHARACTERS}"
            "--text-file=${used}" --no-hinting --drop-tables+=FFTM "--output-file=${out}"
    DEPENDS "${ARG_FONT}" ${texts} "${PROJECT_SOURCE_DIR}/cmake/FontSubset.cmake"
            "${PROJECT_SOURCE_DIR}/cmake/FontCharacters.py"
    COMMENT "Cutting ${name} down to the characters the game shows"
    VERBATIM)
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()

# The stage maps Assets-a-1 ... Assets-e-19, built into the content library as text
# resources named after their files (regenerate them with `ringout-stage build`).
file(GLOB stage_maps CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/assets/stages/Assets-*.txt")
ringout_embed(content FUNCTION StageMaps FILES ${stage_maps})

# The sounds and the arena's pictures are computed at start-up, sample by sample and pixel
# by pixel: keep that quick in debug builds too (tests open the play scene many times).
file(GLOB generated_content CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/sound/*.cpp"
     "${CMAKE_CURRENT_LIST_DIR}/arena/*Art.cpp" "${CMAKE_CURRENT_LIST_DIR}/arena/Shading.cpp")
set_source_files_properties(${generated_content} PROPERTIES COMPILE_OPTIONS "-O3")

# What each fuzz target's source needs beyond the game's library, whether it
# is built for libFuzzer (fuzz/) or to replay its findings (tests/).
function(fuzz_cible exe nom)
  target_link_libraries(${exe} PRIVATE gamelib)
  # The tests' helpers that empty the global registries between inputs.
  target_include_directories(${exe} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support ${CMAKE_SOURCE_DIR}/fuzz)
  if(nom STREQUAL "image")
    # The picture target builds its JPEGs itself and damages the real font.
    target_link_libraries(${exe} PRIVATE JPEG::JPEG)
    target_compile_definitions(${exe} PRIVATE POLICE_SOURCE="${GAME_FONT_SOURCE}")
  endif()
endfunction()

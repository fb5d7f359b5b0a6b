# libFuzzer targets, built only with -DTARQUEL_FUZZ=ON (CI never builds them). They are compiled
# by clang++ outside the project's compiler, from the wire grammar's own sources, so the rest of
# the build keeps its compiler. Run: build/fuzz/fuzz_frames -max_total_time=30
# The start-up and in-game entries (tests/fuzz/StartupFuzz.cpp, IngameFuzz.cpp) need the game's
# libraries compiled by clang with the fuzzer's instrumentation; they run in the GoogleTest layer
# (net_tests: StartupFuzz.*, IngameFuzz.*) instead.
find_program(TARQUEL_CLANGXX NAMES clang++ REQUIRED)
file(GLOB fuzz_protocol_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/net/protocol/*.cpp)
set(fuzz_frames_output ${CMAKE_BINARY_DIR}/fuzz/fuzz_frames)
add_custom_command(OUTPUT ${fuzz_frames_output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/fuzz
    COMMAND ${TARQUEL_CLANGXX} -std=c++20 -O1 -g -fPIC -fsanitize=fuzzer,address,undefined
        -I${CMAKE_SOURCE_DIR}/src
        "-I$<JOIN:$<TARGET_PROPERTY:Qt6::Core,INTERFACE_INCLUDE_DIRECTORIES>,;-I>"
        ${CMAKE_SOURCE_DIR}/tests/fuzz/FuzzFrames.cpp ${fuzz_protocol_sources}
        $<TARGET_LINKER_FILE:Qt6::Core> -o ${fuzz_frames_output}
    DEPENDS ${CMAKE_SOURCE_DIR}/tests/fuzz/FuzzFrames.cpp ${fuzz_protocol_sources}
    COMMAND_EXPAND_LISTS
    COMMENT "Building the libFuzzer target fuzz_frames")
add_custom_target(fuzz_frames ALL DEPENDS ${fuzz_frames_output})

# Each target for 30 s from the seed corpus, by hand only: ctest -L fuzz_smoke --output-on-failure
# New inputs go to a scratch folder of the build, never into the sources.
add_test(NAME fuzz_frames_smoke COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
    sh -c "mkdir -p '${CMAKE_BINARY_DIR}/fuzz/frames-corpus' && exec '${fuzz_frames_output}' -max_total_time=30 -max_len=4096 -print_final_stats=1 '${CMAKE_BINARY_DIR}/fuzz/frames-corpus' '${CMAKE_SOURCE_DIR}/tests/net/corpus/ingame' '${CMAKE_SOURCE_DIR}/tests/net/corpus/startup'")
set_tests_properties(fuzz_frames_smoke PROPERTIES LABELS fuzz_smoke TIMEOUT 120)

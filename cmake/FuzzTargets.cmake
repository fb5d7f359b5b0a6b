# libFuzzer targets, built only with -DTARQUEL_FUZZ=ON (CI never builds them). They are compiled
# by clang++ outside the project's compiler, from the wire grammar's own sources, so the rest of
# the build keeps its compiler. Run: build/fuzz/fuzz_frames -max_total_time=30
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

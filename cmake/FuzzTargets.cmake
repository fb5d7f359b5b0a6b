# libFuzzer targets, built only with -DTARQUEL_FUZZ=ON (CI never builds them).
#
# With clang as the project's compiler (scripts/fuzz: its own build folder, every library
# instrumented by cmake/FuzzInstrumentation.cmake) there are five, in <build>/fuzz:
#   fuzz_frames         the frame splitter and the message decoder
#   fuzz_export_reader  the game export files' reader (the input split at its first two form feeds)
#   fuzz_startup        a guest's start-up receiver (tests/fuzz/StartupFuzz.cpp)
#   fuzz_ingame         a guest's game at each fixture (tests/fuzz/IngameFuzz.cpp)
#   fuzz_file_readers   the readers of the files a person hands the program, the first byte
#                       choosing one (tests/fuzz/FileReadersFuzz.cpp)
# With gcc only fuzz_frames is built, by clang++ outside the project's compiler, from the wire
# grammar's own sources; the others need the game's libraries compiled by clang.
set(fuzz_output ${CMAKE_BINARY_DIR}/fuzz)
set(fuzz_corpus ${CMAKE_SOURCE_DIR}/tests/net/corpus)

if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    set(fuzz_dir ${CMAKE_SOURCE_DIR}/tests/fuzz)
    add_executable(fuzz_frames ${fuzz_dir}/FuzzFrames.cpp)
    target_link_libraries(fuzz_frames PRIVATE net_protocol)
    add_executable(fuzz_export_reader ${fuzz_dir}/FuzzExportReader.cpp ${fuzz_dir}/ExportReaderFuzz.cpp)
    target_include_directories(fuzz_export_reader PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    target_link_libraries(fuzz_export_reader PRIVATE transfer_games)
    # The start-up and in-game entries are the ones net_tests runs on the corpus and its seeded
    # mutations; the targets only hand them libFuzzer's inputs.
    add_executable(fuzz_startup ${fuzz_dir}/FuzzStartup.cpp ${fuzz_dir}/FuzzTargetSupport.cpp
        ${fuzz_dir}/StartupFuzz.cpp ${CMAKE_SOURCE_DIR}/tests/net/SeededMutator.cpp)
    add_executable(fuzz_ingame ${fuzz_dir}/FuzzIngame.cpp ${fuzz_dir}/FuzzTargetSupport.cpp
        ${fuzz_dir}/IngameFuzz.cpp ${fuzz_dir}/FuzzGameCopy.cpp ${CMAKE_SOURCE_DIR}/tests/net/SeededMutator.cpp)
    add_executable(fuzz_file_readers ${fuzz_dir}/FuzzFileReaders.cpp ${fuzz_dir}/FuzzTargetSupport.cpp
        ${fuzz_dir}/FileReadersFuzz.cpp)
    foreach(target fuzz_startup fuzz_ingame fuzz_file_readers)
        target_link_libraries(${target} PRIVATE test_support net)
        target_precompile_headers(${target} REUSE_FROM tarquel_pch)
    endforeach()
    target_link_libraries(fuzz_file_readers PRIVATE settings_schedule transfer_lahman transfer_excel game_save)
    foreach(target fuzz_frames fuzz_export_reader fuzz_startup fuzz_ingame fuzz_file_readers)
        target_link_options(${target} PRIVATE -fsanitize=fuzzer)
        set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${fuzz_output})
    endforeach()
else()
    find_program(TARQUEL_CLANGXX NAMES clang++ REQUIRED)
    file(GLOB fuzz_protocol_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/net/protocol/*.cpp)
    add_custom_command(OUTPUT ${fuzz_output}/fuzz_frames
        COMMAND ${CMAKE_COMMAND} -E make_directory ${fuzz_output}
        COMMAND ${TARQUEL_CLANGXX} -std=c++20 -O1 -g -fPIC -fsanitize=fuzzer,address,undefined
            -I${CMAKE_SOURCE_DIR}/src
            "-I$<JOIN:$<TARGET_PROPERTY:Qt6::Core,INTERFACE_INCLUDE_DIRECTORIES>,;-I>"
            ${CMAKE_SOURCE_DIR}/tests/fuzz/FuzzFrames.cpp ${fuzz_protocol_sources}
            $<TARGET_LINKER_FILE:Qt6::Core> -o ${fuzz_output}/fuzz_frames
        DEPENDS ${CMAKE_SOURCE_DIR}/tests/fuzz/FuzzFrames.cpp ${fuzz_protocol_sources}
        COMMAND_EXPAND_LISTS
        COMMENT "Building the libFuzzer target fuzz_frames")
    add_custom_target(fuzz_frames ALL DEPENDS ${fuzz_output}/fuzz_frames)
    message(STATUS "fuzz_export_reader, fuzz_startup and fuzz_ingame need a clang build: scripts/fuzz")
endif()

# Each target for 30 s from its seed corpus, by hand only: ctest -L fuzz_smoke --output-on-failure
# New inputs go to <build>/fuzz/<target>-corpus and a finding's input to <build>/fuzz/<target>-,
# never into the sources. Undefined behaviour counts as a finding.
function(tarquel_fuzz_smoke target)
    cmake_parse_arguments(ARG "" "" "SEEDS;OPTIONS" ${ARGN})
    set(scratch ${fuzz_output}/${target}-corpus)
    list(JOIN ARG_SEEDS "' '" seeds)
    list(JOIN ARG_OPTIONS " " options)
    add_test(NAME ${target}_smoke
        COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
            sh -c "mkdir -p '${scratch}' && exec '${fuzz_output}/${target}' -max_total_time=30 -timeout=60 ${options} -print_final_stats=1 -artifact_prefix='${fuzz_output}/${target}-' '${scratch}' '${seeds}'")
    set_tests_properties(${target}_smoke PROPERTIES LABELS fuzz_smoke TIMEOUT 180)
endfunction()

# The frames target checks every way of cutting its input into chunks: whole start-up transfers
# would take it seconds each.
tarquel_fuzz_smoke(fuzz_frames OPTIONS -max_len=4096 SEEDS ${fuzz_corpus}/ingame ${fuzz_corpus}/startup)
if(TARGET fuzz_startup)
    tarquel_fuzz_smoke(fuzz_export_reader SEEDS ${CMAKE_SOURCE_DIR}/tests/fuzz/export_reader_seeds)
    tarquel_fuzz_smoke(fuzz_startup SEEDS ${fuzz_corpus}/startup)
    tarquel_fuzz_smoke(fuzz_ingame SEEDS ${fuzz_corpus}/ingame)
    tarquel_fuzz_smoke(fuzz_file_readers OPTIONS -max_len=262144 SEEDS ${CMAKE_SOURCE_DIR}/tests/fuzz/file_reader_seeds)
endif()

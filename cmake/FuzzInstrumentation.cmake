# The whole clang build of the fuzz targets: every library and program is compiled with the
# fuzzer's coverage and the address and undefined-behaviour checks, and linked with the checks'
# runtime; only the fuzz targets link libFuzzer's main (cmake/FuzzTargets.cmake).
add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -gline-tables-only)
add_link_options(-fsanitize=address,undefined)
# clang stamps a precompiled header with its time, which ccache would never reuse.
add_compile_options("SHELL:-Xclang -fno-pch-timestamp")

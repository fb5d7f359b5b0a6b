# One static library per source folder: every .cpp below the folder (but not in a folder that
# is a library of its own) is compiled into it. New files are picked up at the next build.
set(TARQUEL_SOURCE_ROOT ${CMAKE_SOURCE_DIR}/src)

function(tarquel_library name folder)
    cmake_parse_arguments(ARG "" "" "DEPENDS;EXCLUDE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
        ${TARQUEL_SOURCE_ROOT}/${folder}/*.cpp ${TARQUEL_SOURCE_ROOT}/${folder}/*.h)
    foreach(excluded ${ARG_EXCLUDE})
        list(FILTER sources EXCLUDE REGEX "^${TARQUEL_SOURCE_ROOT}/${excluded}/")
    endforeach()
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    if(sources)
        add_library(${name} STATIC ${sources})
        target_include_directories(${name} PUBLIC ${TARQUEL_SOURCE_ROOT})
        target_link_libraries(${name} PUBLIC Qt6::Widgets ${ARG_DEPENDS})
        target_precompile_headers(${name} REUSE_FROM tarquel_pch)
    else()
        # A folder of headers only, or one not written yet.
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${TARQUEL_SOURCE_ROOT})
        target_link_libraries(${name} INTERFACE Qt6::Widgets ${ARG_DEPENDS})
    endif()
endfunction()

# One test program per test folder, built from every .cpp below it and the shared test main.
function(tarquel_tests name folder)
    cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${folder}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE test_support ${ARG_DEPENDS})
    target_precompile_headers(${name} REUSE_FROM tarquel_pch)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "TARQUEL_ASSETS=${CMAKE_SOURCE_DIR}/assets")
endfunction()

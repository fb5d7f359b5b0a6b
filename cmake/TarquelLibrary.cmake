# One static library per source folder: every .cpp below the folder (but not in a folder that
# is a library of its own) is compiled into it. New files are picked up at the next build.
#
# A library of logic links Qt Core (and what else it names), never Qt Gui or Qt Widgets: a
# widget included there does not compile. A library that holds windows says WINDOWS; a library
# of logic cannot depend on one.
set(TARQUEL_SOURCE_ROOT ${CMAKE_SOURCE_DIR}/src)

function(tarquel_library name folder)
    cmake_parse_arguments(ARG "WINDOWS" "" "DEPENDS;EXCLUDE" ${ARGN})
    if(NOT ARG_WINDOWS)
        foreach(dependency ${ARG_DEPENDS})
            if(TARGET ${dependency})
                get_target_property(windows ${dependency} TARQUEL_WINDOWS)
                if(windows)
                    message(FATAL_ERROR "${name} holds no windows and cannot depend on ${dependency}, "
                        "a library of windows")
                endif()
            endif()
        endforeach()
        set_property(GLOBAL APPEND PROPERTY TARQUEL_LOGIC_FOLDERS ${folder})
    else()
        set_property(GLOBAL APPEND PROPERTY TARQUEL_WINDOW_FOLDERS ${folder})
    endif()
    if(ARG_WINDOWS)
        set(qt Qt6::Widgets)
        set(pch tarquel_pch)
    else()
        set(qt Qt6::Core)
        set(pch tarquel_core_pch)
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
        ${TARQUEL_SOURCE_ROOT}/${folder}/*.cpp ${TARQUEL_SOURCE_ROOT}/${folder}/*.h)
    foreach(excluded ${ARG_EXCLUDE})
        list(FILTER sources EXCLUDE REGEX "^${TARQUEL_SOURCE_ROOT}/${excluded}/")
    endforeach()
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    if(sources)
        add_library(${name} STATIC ${sources})
        target_include_directories(${name} PUBLIC ${TARQUEL_SOURCE_ROOT})
        target_link_libraries(${name} PUBLIC ${qt} ${ARG_DEPENDS})
        target_precompile_headers(${name} REUSE_FROM ${pch})
    else()
        # A folder of headers only, or one not written yet.
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${TARQUEL_SOURCE_ROOT})
        target_link_libraries(${name} INTERFACE ${qt} ${ARG_DEPENDS})
    endif()
    set_target_properties(${name} PROPERTIES TARQUEL_WINDOWS ${ARG_WINDOWS})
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

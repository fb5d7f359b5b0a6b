# The fonts the windows are drawn in travel with the program: their files are copied from the
# packages scripts/setup installs into Fonts/ beside the executable, and the program registers
# them at start-up. A desktop without them (DejaVu alone, say) then draws the windows as they were
# laid out instead of in wider stand-ins that cut their texts.

set(tarquel_program_font_packages fonts-liberation2 fonts-crosextra-carlito fonts-dejavu-core fonts-dejavu-extra)
# The files taken from each package: all of them, but for fonts-dejavu-extra, of which the windows
# name DejaVu Sans Condensed alone (the stand-in of the menu's and the splash's fonts).
set(tarquel_program_font_pattern_fonts-dejavu-extra "/DejaVuSansCondensed[^/]*$")
set(TARQUEL_PROGRAM_FONTS "${CMAKE_BINARY_DIR}/Fonts")

# The font files of the packages, with the folders that hold them in `dirs_out`.
function(tarquel_program_font_files files_out dirs_out)
    set(fonts "")
    set(dirs "")
    foreach(package ${tarquel_program_font_packages})
        execute_process(COMMAND dpkg -L ${package} OUTPUT_VARIABLE listed ERROR_QUIET RESULT_VARIABLE failed)
        if(failed)
            message(WARNING "The font package ${package} is not installed: run scripts/setup")
            continue()
        endif()
        string(REPLACE "\n" ";" listed "${listed}")
        set(pattern "${tarquel_program_font_pattern_${package}}")
        foreach(file ${listed})
            if(pattern AND NOT file MATCHES "${pattern}")
                continue()
            endif()
            if(file MATCHES "\\.(ttf|otf)$" AND EXISTS "${file}")
                list(APPEND fonts "${file}")
                get_filename_component(dir "${file}" DIRECTORY)
                list(APPEND dirs "${dir}")
            endif()
        endforeach()
    endforeach()
    list(REMOVE_DUPLICATES dirs)
    set(${files_out} "${fonts}" PARENT_SCOPE)
    set(${dirs_out} "${dirs}" PARENT_SCOPE)
endfunction()

tarquel_program_font_files(tarquel_program_font_files tarquel_program_font_dirs)
file(MAKE_DIRECTORY "${TARQUEL_PROGRAM_FONTS}")
if(tarquel_program_font_files)
    file(COPY ${tarquel_program_font_files} DESTINATION "${TARQUEL_PROGRAM_FONTS}")
endif()

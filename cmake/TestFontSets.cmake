# Three font sets for the window tests that must read whole with whatever fonts a desktop has,
# each a fontconfig file a test names in FONTCONFIG_FILE: "base", the fonts scripts/setup installs
# for the program; "more", those with the packages that image and PDF tools pull in beside them;
# and "plain", a desktop with DejaVu alone, where the program draws in the fonts it brings
# (cmake/ProgramFonts.cmake). The system's own configuration files are kept, but for those of the
# extra packages, which only "more" reads. TARQUEL_EXTRA_FONTS_ROOT is where the extra packages'
# files are: "/" once they are installed, or a folder they were unpacked into (dpkg -x).

set(TARQUEL_EXTRA_FONTS_ROOT "/" CACHE PATH
    "Where fonts-urw-base35, fonts-droid-fallback and fonts-noto-mono are (/ when installed)")

set(tarquel_extra_font_dirs usr/share/fonts/opentype/urw-base35 usr/share/fonts/type1/urw-base35
    usr/share/fonts/truetype/droid usr/share/fonts/truetype/noto)
# The configuration files of the extra packages that an installation switches on.
set(tarquel_extra_font_conf_pattern "^61-urw-|droid|noto-mono")

# Writes FOLDER/fonts.conf with the fonts of `dirs` and the configuration files `confs`, in order.
function(tarquel_write_font_set folder dirs confs)
    set(text "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n<fontconfig>\n")
    foreach(dir ${dirs})
        string(APPEND text "  <dir>${dir}</dir>\n")
    endforeach()
    string(APPEND text "  <cachedir>${folder}/cache</cachedir>\n")
    foreach(conf ${confs})
        string(APPEND text "  <include ignore_missing=\"yes\">${conf}</include>\n")
    endforeach()
    string(APPEND text "</fontconfig>\n")
    file(WRITE "${folder}/fonts.conf" "${text}")
endfunction()

set(base_dirs ${tarquel_program_font_dirs})
# Each configuration file as "name|path", so that both sets read them in the order of their names
# in conf.d, as fontconfig does.
file(GLOB system_confs LIST_DIRECTORIES false /etc/fonts/conf.d/*.conf)
set(base_entries "")
foreach(conf ${system_confs})
    get_filename_component(name "${conf}" NAME)
    if(NOT name MATCHES "${tarquel_extra_font_conf_pattern}")
        list(APPEND base_entries "${name}|${conf}")
    endif()
endforeach()
# The extra packages' configuration files, read from where their links point, under the root.
string(REGEX REPLACE "/+$" "" extra_root "${TARQUEL_EXTRA_FONTS_ROOT}")
file(GLOB extra_links LIST_DIRECTORIES false "${extra_root}/etc/fonts/conf.d/61-urw-*.conf")
set(more_entries ${base_entries})
foreach(link ${extra_links})
    get_filename_component(name "${link}" NAME)
    string(REGEX REPLACE "^61-" "" available "${name}")
    list(APPEND more_entries "${name}|${extra_root}/usr/share/fontconfig/conf.avail/${available}")
endforeach()
function(tarquel_conf_paths out entries)
    list(SORT entries)
    list(TRANSFORM entries REPLACE "^[^|]*[|]" "")
    set(${out} "${entries}" PARENT_SCOPE)
endfunction()
tarquel_conf_paths(base_confs "${base_entries}")
tarquel_conf_paths(more_confs "${more_entries}")
set(more_dirs ${base_dirs})
set(TARQUEL_EXTRA_FONTS_FOUND TRUE)
foreach(dir ${tarquel_extra_font_dirs})
    if(NOT IS_DIRECTORY "${extra_root}/${dir}")
        set(TARQUEL_EXTRA_FONTS_FOUND FALSE)
    endif()
    list(APPEND more_dirs "${extra_root}/${dir}")
endforeach()
if(NOT TARQUEL_EXTRA_FONTS_FOUND)
    message(WARNING "The extra font packages are not under ${TARQUEL_EXTRA_FONTS_ROOT}: the tests of the second "
        "font set are disabled (scripts/setup installs them)")
endif()

set(plain_dirs ${base_dirs})
list(FILTER plain_dirs INCLUDE REGEX "dejavu")

set(TARQUEL_BASE_FONTS "${CMAKE_BINARY_DIR}/fonts/base/fonts.conf")
set(TARQUEL_MORE_FONTS "${CMAKE_BINARY_DIR}/fonts/more/fonts.conf")
set(TARQUEL_PLAIN_FONTS "${CMAKE_BINARY_DIR}/fonts/plain/fonts.conf")
tarquel_write_font_set("${CMAKE_BINARY_DIR}/fonts/base" "${base_dirs}" "${base_confs}")
tarquel_write_font_set("${CMAKE_BINARY_DIR}/fonts/more" "${more_dirs}" "${more_confs}")
tarquel_write_font_set("${CMAKE_BINARY_DIR}/fonts/plain" "${plain_dirs}" "${base_confs}")

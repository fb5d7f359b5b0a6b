# Fails when a file of a logic folder includes a header of the windows: the app and ui folders, the
# forms layer, or Qt Gui and Qt Widgets spelt with their module's folder (which the include path
# of a logic library would otherwise let through).
# A folder of windows inside a logic folder (league/seasons/windows) is not checked.
# Run as: cmake -DSOURCE_ROOT=<src> -DLOGIC_FOLDERS=<a,b,...> -DWINDOW_FOLDERS=<c,d,...>
#   -P CheckLayers.cmake
set(forbidden [=[# *include *[<"](app/|ui/|platform/forms/|QtWidgets/|QtGui/|QtPrintSupport/)[^">]*[">]]=])
set(faults "")
string(REPLACE "," ";" LOGIC_FOLDERS "${LOGIC_FOLDERS}")
string(REPLACE "," ";" WINDOW_FOLDERS "${WINDOW_FOLDERS}")
foreach(folder ${LOGIC_FOLDERS})
    file(GLOB_RECURSE files ${SOURCE_ROOT}/${folder}/*.cpp ${SOURCE_ROOT}/${folder}/*.h)
    foreach(windows ${WINDOW_FOLDERS})
        list(FILTER files EXCLUDE REGEX "^${SOURCE_ROOT}/${windows}/")
    endforeach()
    foreach(file ${files})
        file(STRINGS ${file} lines REGEX "${forbidden}")
        foreach(line ${lines})
            file(RELATIVE_PATH name ${SOURCE_ROOT} ${file})
            string(APPEND faults "  ${name}: ${line}\n")
        endforeach()
    endforeach()
endforeach()
if(faults)
    message(FATAL_ERROR "Logic includes windows:\n${faults}")
endif()

# Fails when a source file includes a header of a layer above its own. Run with -DSOURCE_DIR=<src>.
#
# A file's layer is its folder, bottom to top (a file may include its own layer and those below):
#   1 core/                          records, fields and rules, file access, the catalogue: no Qt
#   2 save/                          the Save, backups, restore, cards, the tool's runs: Qt Core
#   3 gui/                           what the windows share: widgets, RecordTab, the Save's runner and progress,
#                                    the relink and restore windows
#   4 gui/option, gui/masterleague, gui/legend   the tabs
#   5 gui/shell/                     the main window, which composes the tabs
#   6 cli/, app/                     the programs
# The checksum tool (tool/) stands alone: it may include only itself and core/record/LittleEndian.h.

function(layer_of file out)
    if(file MATCHES "^(cli|app)/")
        set(layer 6)
    elseif(file MATCHES "^gui/shell/")
        set(layer 5)
    elseif(file MATCHES "^gui/(option|masterleague|legend)/")
        set(layer 4)
    elseif(file MATCHES "^gui/")
        set(layer 3)
    elseif(file MATCHES "^save/")
        set(layer 2)
    elseif(file MATCHES "^core/")
        set(layer 1)
    else()
        set(layer 0) # a folder with no layer: reported below
    endif()
    set(${out} ${layer} PARENT_SCOPE)
endfunction()

set(names none core save gui tabs shell programs)
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
set(faults "")
foreach(source IN LISTS sources)
    file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^#include \"")
    if(source MATCHES "^tool/")
        foreach(line IN LISTS includes)
            string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" header "${line}")
            if(NOT header MATCHES "^(Stamp\\.h|core/record/LittleEndian\\.h)$")
                list(APPEND faults "${source}: the checksum tool includes ${header}")
            endif()
        endforeach()
        continue()
    endif()
    layer_of(${source} own)
    if(own EQUAL 0)
        list(APPEND faults "${source}: a folder that is no layer")
        continue()
    endif()
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" header "${line}")
        if(NOT EXISTS ${SOURCE_DIR}/${header})
            continue() # made by the build (Version.h)
        endif()
        if(header MATCHES "^tool/")
            continue() # the tool's scheme, which the Save checks stamps by
        endif()
        layer_of(${header} included)
        if(included GREATER own)
            list(GET names ${own} ownName)
            list(GET names ${included} includedName)
            list(APPEND faults "${source} (${ownName}) includes ${header} (${includedName})")
        endif()
    endforeach()
endforeach()

if(faults)
    list(JOIN faults "\n  " text)
    message(FATAL_ERROR "Includes against the layers:\n  ${text}")
endif()
list(LENGTH sources count)
message(STATUS "${count} files, every include points down or sideways")

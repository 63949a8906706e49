# Fails when a source file includes a header of a layer above its own. Run with -DSOURCE_DIR=<src>.
#
# Layers, bottom to top (a file may include its own layer and those below):
#   1 records  platform/, record/, the records and the catalogue (Baza_*)
#   2 shared   what the windows share: common/ (number text, binding table, sweep, controls, pickers...), the
#              tabs' code tables (*Codes.h), the Save (checksum/), the relink and
#              restore windows (relink/, restore/), the cards (cards/)
#   3 tabs     the tabs: option/OptionTab, masterleague/MLTab, legend/LegendTab
#   4 top      the main window and the programs: shell/, app/, cli/ (velmora-cli, which links no widgets)
# The checksum tool (checksum/tool/) stands alone: it may include only itself and record/LittleEndian.h.

function(layer_of file out)
    if(file MATCHES "^(shell|app|cli)/")
        set(${out} 4 PARENT_SCOPE)
    elseif(file MATCHES "^(option|masterleague|legend)/[A-Za-z]*Tab\\.(h|cpp)$")
        set(${out} 3 PARENT_SCOPE)
    elseif(file MATCHES "^(common|checksum|relink|restore|cards)/" AND NOT file MATCHES "^relink/Baza_"
           OR file MATCHES "^(option|masterleague)/[A-Za-z]*Codes\\.h$")
        set(${out} 2 PARENT_SCOPE)
    else()
        set(${out} 1 PARENT_SCOPE)
    endif()
endfunction()

set(names 0 records shared tabs top)
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
set(faults "")
foreach(source IN LISTS sources)
    file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^#include \"")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" header "${line}")
        if(source MATCHES "^checksum/tool/")
            if(NOT header MATCHES "^(Stamp\\.h|record/LittleEndian\\.h)$")
                list(APPEND faults "${source}: the checksum tool includes ${header}")
            endif()
            continue()
        endif()
        if(NOT EXISTS ${SOURCE_DIR}/${header})
            continue() # a header of the same folder, named without it
        endif()
        layer_of(${source} own)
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

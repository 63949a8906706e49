# Fails when a source file includes a header that sits above it, beside it in a sibling folder, or that leads
# back to it through other includes. Run with -DSOURCE_DIR=<src>.
#
# Each folder has a rank, bottom to top; a file may include its own folder and folders of a lower rank, never a
# folder of its own rank (siblings stay apart) or above:
#   core/    10 core/ itself (Translatable.h)   11 file/   12 record/
#            13 option/, masterleague/, legend/, relink/ (each record apart)   14 fields/ (the tables over them)
#   save/    20 common/   21 backups/, cards/   22 save/ itself (the document, the Save)
#   gui/     30 desktop/   31 widgets/   32 relink/, restore/, changes/   33 gui/ itself (RecordTab, undo, the Save's runner)
#            34 option/, masterleague/, legend/ (the tabs)   35 shell/ (the main window)
#   40 cli/, app/ (the programs)
# The checksum tool (tool/) stands alone: it may include only itself and core/record/LittleEndian.h; the Save
# may include the tool's scheme, which it checks stamps by.

cmake_minimum_required(VERSION 3.20)

set(ranks
    "core 10" "core/file 11" "core/record 12"
    "core/option 13" "core/masterleague 13" "core/legend 13" "core/relink 13" "core/fields 14"
    "save/common 20" "save/backups 21" "save/cards 21" "save 22"
    "gui/desktop 30" "gui/widgets 31" "gui/relink 32" "gui/restore 32" "gui/changes 32" "gui 33"
    "gui/option 34" "gui/masterleague 34" "gui/legend 34" "gui/shell 35"
    "cli 40" "app 40")

# The rank of the folder `folder`, or 0 when the folder has none.
function(rank_of folder out)
    set(rank 0)
    foreach(row IN LISTS ranks)
        string(REPLACE " " ";" pair "${row}")
        list(GET pair 0 name)
        if(name STREQUAL folder)
            list(GET pair 1 rank)
        endif()
    endforeach()
    set(${out} ${rank} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
set(faults "")
foreach(source IN LISTS sources)
    file(STRINGS ${SOURCE_DIR}/${source} lines REGEX "^#include \"")
    set(headers "")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" header "${line}")
        if(EXISTS ${SOURCE_DIR}/${header}) # else made by the build (Version.h)
            list(APPEND headers ${header})
        endif()
    endforeach()
    set(includes_of_${source} ${headers})

    if(source MATCHES "^tool/")
        foreach(header IN LISTS headers)
            if(NOT header MATCHES "^(tool/.*|core/record/LittleEndian\\.h)$")
                list(APPEND faults "${source}: the checksum tool includes ${header}")
            endif()
        endforeach()
        continue()
    endif()
    get_filename_component(folder ${source} DIRECTORY)
    rank_of("${folder}" own)
    if(own EQUAL 0)
        list(APPEND faults "${source}: a folder with no rank")
        continue()
    endif()
    foreach(header IN LISTS headers)
        get_filename_component(headerFolder ${header} DIRECTORY)
        if(headerFolder STREQUAL folder OR header MATCHES "^tool/")
            continue()
        endif()
        rank_of("${headerFolder}" included)
        if(included GREATER own)
            list(APPEND faults "${source} includes ${header}, which sits above it")
        elseif(included EQUAL own)
            list(APPEND faults "${source} includes ${header}, from a sibling folder")
        endif()
    endforeach()
endforeach()

# No circle of includes, inside a folder or across: a depth-first walk from every file, each file walked once
# (kept in global properties, which every level of the walk sees).
function(visit file path)
    get_property(done GLOBAL PROPERTY include_walk_done_${file})
    if(done)
        return()
    endif()
    if(file IN_LIST path)
        list(FIND path ${file} start)
        list(SUBLIST path ${start} -1 circle)
        list(APPEND circle ${file})
        list(JOIN circle " -> " text)
        set_property(GLOBAL APPEND PROPERTY include_circles "a circle: ${text}")
        return()
    endif()
    list(APPEND path ${file})
    foreach(header IN LISTS includes_of_${file})
        visit(${header} "${path}")
    endforeach()
    set_property(GLOBAL PROPERTY include_walk_done_${file} TRUE)
endfunction()
foreach(source IN LISTS sources)
    visit(${source} "")
endforeach()
get_property(circles GLOBAL PROPERTY include_circles)
list(REMOVE_DUPLICATES circles)
list(APPEND faults ${circles})
list(FILTER faults EXCLUDE REGEX "^$")

if(faults)
    list(JOIN faults "\n  " text)
    message(FATAL_ERROR "Includes against the layers:\n  ${text}")
endif()
list(LENGTH sources count)
message(STATUS "${count} files, every include points down, none sideways, none in a circle")

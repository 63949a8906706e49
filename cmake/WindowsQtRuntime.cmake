# The Qt DLLs and plugins a Windows program of the build loads, put beside the programs (Qt looks for its
# plugins beside the executable), so that Wine runs them from the build folder.
get_target_property(velmora_qtcore_dll Qt6::Core IMPORTED_LOCATION_RELEASE)
if(NOT velmora_qtcore_dll)
    get_target_property(velmora_qtcore_dll Qt6::Core IMPORTED_LOCATION)
endif()
get_filename_component(VELMORA_QT_BIN ${velmora_qtcore_dll} DIRECTORY)
get_filename_component(VELMORA_QT_PREFIX ${VELMORA_QT_BIN} DIRECTORY)
set(VELMORA_QT_RUNTIME_DLLS Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll)
foreach(dll IN LISTS VELMORA_QT_RUNTIME_DLLS ITEMS Qt6Test.dll)
    file(COPY ${VELMORA_QT_BIN}/${dll} DESTINATION ${CMAKE_BINARY_DIR})
endforeach()
file(COPY ${VELMORA_QT_PREFIX}/plugins/platforms/qwindows.dll ${VELMORA_QT_PREFIX}/plugins/platforms/qoffscreen.dll
     DESTINATION ${CMAKE_BINARY_DIR}/platforms)
file(COPY ${VELMORA_QT_PREFIX}/plugins/styles/qwindowsvistastyle.dll DESTINATION ${CMAKE_BINARY_DIR}/styles)

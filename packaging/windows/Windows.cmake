# What the Windows build needs beyond the sources: the programs' resources,
# the folders of the DLLs they load (for the zip and for running them here),
# and, when built on Linux, wine as the emulator that runs the tests.

# kestrin_windows_resources(<target> <description> <file name>): the program's
# icon (kestrin.ico, drawn by ui/icons/draw_icons.cpp) and the version that
# Explorer shows in its file properties, compiled in as a resource.
set(KESTRIN_WINDOWS_DIR ${CMAKE_CURRENT_LIST_DIR})
function(kestrin_windows_resources target description file_name)
  set(KESTRIN_ICON_FILE ${KESTRIN_WINDOWS_DIR}/kestrin.ico)
  set(KESTRIN_FILE_DESCRIPTION "${description}")
  set(KESTRIN_FILE_NAME "${file_name}")
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
  configure_file(${KESTRIN_WINDOWS_DIR}/kestrin.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
  set_property(SOURCE ${rc} APPEND PROPERTY OBJECT_DEPENDS ${KESTRIN_ICON_FILE})
endfunction()

# The folders that hold the DLLs the programs load: the kit's Qt, and the
# compiler's and mingw-w64's own, as the compiler names them.
set(KESTRIN_DLL_FOLDERS)
if(QT6_INSTALL_PREFIX)
  list(APPEND KESTRIN_DLL_FOLDERS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS})
endif()
foreach(dll libstdc++-6.dll libwinpthread-1.dll zlib1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(IS_ABSOLUTE "${found}" AND EXISTS "${found}")
    get_filename_component(folder "${found}" DIRECTORY)
    get_filename_component(folder "${folder}" REALPATH)
    list(APPEND KESTRIN_DLL_FOLDERS ${folder})
  endif()
endforeach()
list(REMOVE_DUPLICATES KESTRIN_DLL_FOLDERS)

# The toolkit's own translations (its file dialogs and message box buttons)
# in the window's languages. The kit has none: they are Debian's, of the same
# Qt version (qt6-translations-l10n), copied into the build's translations/
# folder, which the zip packs and the window's tests read.
include(${PROJECT_SOURCE_DIR}/translations/Translations.cmake)
set(KESTRIN_TOOLKIT_TRANSLATIONS)
foreach(code ${KESTRIN_LANGUAGES})
  set(qm ${QT_HOST_PATH}/share/qt6/translations/qtbase_${code}.qm)
  if(EXISTS ${qm})
    configure_file(${qm} ${PROJECT_BINARY_DIR}/translations/qtbase_${code}.qm COPYONLY)
    list(APPEND KESTRIN_TOOLKIT_TRANSLATIONS ${PROJECT_BINARY_DIR}/translations/qtbase_${code}.qm)
  else()
    message(WARNING "No ${qm}: the toolkit's buttons stay English in ${code}")
  endif()
endforeach()

if(CMAKE_CROSSCOMPILING)
  # The programs as built here, and the window's tests, find the toolkit's
  # translations through a qt.conf beside them; the rest of Qt's folders stay
  # the kit's. wine maps drive Z: to the root of Linux.
  if(QT6_INSTALL_PREFIX)
    get_filename_component(kit "${QT6_INSTALL_PREFIX}" REALPATH)
    foreach(folder app tests/ui)
      file(WRITE ${PROJECT_BINARY_DIR}/${folder}/qt.conf
           "[Paths]\nPrefix = Z:${kit}\nTranslations = Z:${PROJECT_BINARY_DIR}/translations\n")
    endforeach()
  endif()

  # Every test program runs under wine through tools/wine-run.sh, made here
  # with the build's own wine prefix (so that the tests' settings and
  # recovery copies never meet the user's), the DLL folders on wine's search
  # path, and Qt's offscreen platform with the kit's plugins. wine maps drive
  # Z: to the root of Linux.
  set(wine_path ${KESTRIN_DLL_FOLDERS})
  list(TRANSFORM wine_path PREPEND "Z:")
  list(JOIN wine_path "|" KESTRIN_WINEPATH)
  string(REPLACE "|" ";" KESTRIN_WINEPATH "${KESTRIN_WINEPATH}")
  string(REPLACE "/" "\\" KESTRIN_WINEPATH "${KESTRIN_WINEPATH}")
  set(KESTRIN_WINEPREFIX ${PROJECT_BINARY_DIR}/wine)
  set(KESTRIN_QT_PLUGINS)
  if(QT6_INSTALL_PREFIX)
    get_filename_component(plugins "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}" REALPATH)
    string(REPLACE "/" "\\" KESTRIN_QT_PLUGINS "Z:${plugins}")
  endif()
  find_program(KESTRIN_WINE NAMES wine wine64 wine-stable)
  configure_file(${PROJECT_SOURCE_DIR}/tools/wine-run.sh.in ${PROJECT_BINARY_DIR}/wine-run.sh
                 @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
                 GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_BINARY_DIR}/wine-run.sh)
  # Listing a program's tests needs wine too: at test time, not while building.
  set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
endif()

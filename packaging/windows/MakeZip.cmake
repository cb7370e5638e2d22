# cmake -P MakeZip.cmake with STAGE, ZIP, PROGRAMS, PLUGINS, PLUGIN_FOLDER,
# TRANSLATIONS, DOCUMENTS, LICENSES, DLL_FOLDERS ("|" between items), OBJDUMP and STRIP:
# puts the programs, the plugins (under their folders), the translations
# (under translations/, with a qt.conf that tells Qt so), the documents and
# every DLL these need into STAGE, and packs STAGE as ZIP. Every DLL a program or a DLL imports is
# either part of Windows or found in DLL_FOLDERS and packed; any other stops
# the build, as the zip would not start without it.
cmake_minimum_required(VERSION 3.25)

foreach(list PROGRAMS PLUGINS TRANSLATIONS DOCUMENTS LICENSES DLL_FOLDERS)
  string(REPLACE "|" ";" ${list} "${${list}}")
endforeach()

# The DLLs that every Windows has, in lower case; the API sets
# (api-ms-win-*) are Windows's too.
set(system_dlls
    advapi32.dll authz.dll bcrypt.dll comctl32.dll comdlg32.dll crypt32.dll d2d1.dll d3d11.dll
    d3d12.dll d3d9.dll dcomp.dll dnsapi.dll dwmapi.dll dwrite.dll dxgi.dll gdi32.dll imm32.dll
    iphlpapi.dll kernel32.dll mpr.dll msvcrt.dll netapi32.dll ntdll.dll ole32.dll oleaut32.dll
    opengl32.dll secur32.dll setupapi.dll shcore.dll shell32.dll shlwapi.dll user32.dll
    userenv.dll uxtheme.dll version.dll winmm.dll winspool.drv ws2_32.dll wtsapi32.dll)

file(REMOVE_RECURSE ${STAGE})
file(MAKE_DIRECTORY ${STAGE})
file(COPY ${PROGRAMS} DESTINATION ${STAGE})
set(queue)
foreach(program ${PROGRAMS})
  get_filename_component(name ${program} NAME)
  list(APPEND queue ${STAGE}/${name})
endforeach()
foreach(plugin ${PLUGINS})
  get_filename_component(folder ${plugin} DIRECTORY)
  file(COPY ${PLUGIN_FOLDER}/${plugin} DESTINATION ${STAGE}/${folder})
  list(APPEND queue ${STAGE}/${plugin})
endforeach()
if(TRANSLATIONS)
  file(COPY ${TRANSLATIONS} DESTINATION ${STAGE}/translations)
endif()
# Qt's folders are the programs' own: without this file Qt would look for
# them where the kit was installed on the machine that built it.
file(WRITE ${STAGE}/qt.conf "[Paths]\nPrefix = .\nPlugins = .\nTranslations = translations\n")
# The licences of the libraries linked in, in a folder of their own.
if(LICENSES)
  file(COPY ${LICENSES} DESTINATION ${STAGE}/licenses)
endif()
foreach(document ${DOCUMENTS})
  # Windows opens a file by its extension: the licence as a text file.
  get_filename_component(name ${document} NAME)
  if(name STREQUAL "LICENSE")
    set(name LICENSE.txt)
  endif()
  configure_file(${document} ${STAGE}/${name} COPYONLY)
endforeach()

set(packed)  # the DLLs put beside the programs, in lower case
while(queue)
  list(POP_FRONT queue file)
  execute_process(COMMAND ${OBJDUMP} -p ${file} OUTPUT_VARIABLE dump RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${OBJDUMP} cannot read ${file}")
  endif()
  string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${dump}")
  foreach(import ${imports})
    string(REGEX REPLACE "^DLL Name: " "" dll "${import}")
    string(STRIP "${dll}" dll)
    string(TOLOWER "${dll}" key)
    if(key IN_LIST packed OR key IN_LIST system_dlls OR key MATCHES "^api-ms-win-")
      continue()
    endif()
    set(found)
    foreach(folder ${DLL_FOLDERS})
      file(GLOB candidates ${folder}/*.dll)
      foreach(candidate ${candidates})
        get_filename_component(name ${candidate} NAME)
        string(TOLOWER "${name}" name)
        if(name STREQUAL key)
          set(found ${candidate})
          break()
        endif()
      endforeach()
      if(found)
        break()
      endif()
    endforeach()
    if(NOT found)
      get_filename_component(needer ${file} NAME)
      message(FATAL_ERROR "${needer} needs ${dll}, which is not part of Windows and is in none "
                          "of: ${DLL_FOLDERS}")
    endif()
    file(COPY ${found} DESTINATION ${STAGE})
    get_filename_component(name ${found} NAME)
    list(APPEND packed ${key})
    list(APPEND queue ${STAGE}/${name})
  endforeach()
endwhile()

# Without their debugging information, which the mingw-w64 run-time DLLs
# carry: a third of the size.
file(GLOB_RECURSE binaries ${STAGE}/*.exe ${STAGE}/*.dll)
execute_process(COMMAND ${STRIP} --strip-unneeded ${binaries} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${STRIP} cannot strip the programs and DLLs in ${STAGE}")
endif()

list(SORT packed)
string(REPLACE ";" ", " packed_text "${packed}")
message(STATUS "DLLs packed: ${packed_text}")
get_filename_component(parent ${STAGE} DIRECTORY)
get_filename_component(top ${STAGE} NAME)
file(REMOVE ${ZIP})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${ZIP} --format=zip ${top}
                WORKING_DIRECTORY ${parent} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cannot pack ${ZIP}")
endif()

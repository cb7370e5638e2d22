# The window's texts in other languages: one Qt Linguist file a language,
# kestrin_<code>.ts, compiled by lrelease into the editor's resources, where
# ui/language finds them. To add a language: copy a .ts file here as
# kestrin_<code>.ts, set its language attribute to the code, translate it in
# Qt Linguist (linguist-qt6) and add the code to the list below.
set(KESTRIN_LANGUAGES de es fr pl pt_BR ru)

# lrelease and lupdate are Qt's host tools (Debian's qt6-l10n-tools, with
# qt6-tools-dev for CMake), also when building for Windows with QT_HOST_PATH.
option(KESTRIN_TRANSLATIONS "Compile the window's translations into the editor" ON)

set(KESTRIN_TS_FILES)
foreach(code ${KESTRIN_LANGUAGES})
  list(APPEND KESTRIN_TS_FILES ${CMAKE_CURRENT_LIST_DIR}/kestrin_${code}.ts)
endforeach()
# English, the language of the code's texts, has a file only for the texts
# that count ("%n line(s)"): their singular and plural, "1 line", "2 lines".
# lupdate keeps it in step with -pluralonly.
set(KESTRIN_PLURALS_TS ${CMAKE_CURRENT_LIST_DIR}/kestrin_en.ts)
# Where lupdate finds the window's texts. The files carry no line numbers, so
# that moving code changes nothing in them.
set(KESTRIN_TRANSLATED_SOURCES ${PROJECT_SOURCE_DIR}/ui ${PROJECT_SOURCE_DIR}/app/editor)
set(KESTRIN_LUPDATE_OPTIONS -locations none -extensions cpp,h -I ${PROJECT_SOURCE_DIR})

# kestrin_add_translations(<target>): the compiled translations as resources
# of target, and the target kestrin_lupdate, which brings every .ts file in
# step with the texts of the code (`make translations`).
function(kestrin_add_translations target)
  if(NOT KESTRIN_TRANSLATIONS)
    return()
  endif()
  find_package(Qt6 REQUIRED COMPONENTS LinguistTools)
  qt_add_lrelease(${target} TS_FILES ${KESTRIN_TS_FILES} ${KESTRIN_PLURALS_TS} OPTIONS -silent
                  QM_FILES_OUTPUT_VARIABLE qm_files)
  qt_add_resources(${target} "kestrin_translations"
    PREFIX "/kestrin/translations"
    BASE ${CMAKE_CURRENT_BINARY_DIR}
    FILES ${qm_files})
  add_custom_target(kestrin_lupdate
    COMMAND Qt6::lupdate ${KESTRIN_LUPDATE_OPTIONS} -no-obsolete ${KESTRIN_TRANSLATED_SOURCES}
            -ts ${KESTRIN_TS_FILES}
    COMMAND Qt6::lupdate ${KESTRIN_LUPDATE_OPTIONS} -pluralonly -no-obsolete
            ${KESTRIN_TRANSLATED_SOURCES} -ts ${KESTRIN_PLURALS_TS}
    COMMENT "Bringing the translations in step with the window's texts"
    VERBATIM)
endfunction()

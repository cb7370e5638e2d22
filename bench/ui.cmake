# The window's speed: a paint stroke through the real event path, and the
# start-up to the first shown window (against a bare QMainWindow).
kestrin_bench(bench_ui_stroke SOURCES UiStrokeBench.cpp LIBS kestrin_editor_application)

add_executable(kestrin_startup_probe UiStartupProbe.cpp)
target_include_directories(kestrin_startup_probe PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(kestrin_startup_probe PRIVATE kestrin_editor_application kestrin_warnings)

kestrin_bench(bench_ui_startup SOURCES UiStartupBench.cpp LIBS)
target_compile_definitions(bench_ui_startup PRIVATE
                           KESTRIN_STARTUP_PROBE="$<TARGET_FILE:kestrin_startup_probe>")
add_dependencies(bench_ui_startup kestrin_startup_probe)

# Undo and redo of a whole font and of one stroke, through the window.
kestrin_bench(bench_undo SOURCES UndoBench.cpp LIBS kestrin_editor_application)

# The Text Preview redrawn after an edit of a char in its text, at 4x.
kestrin_bench(bench_preview SOURCES PreviewBench.cpp LIBS kestrin_editor_application)

# Find Font In ROM's page of 256 glyphs drawn again, as each key press does.
kestrin_bench(bench_find_font SOURCES FindFontBench.cpp LIBS kestrin_ui)

# The Game View from a painted pixel to the frame shown, against the core alone.
if(KESTRIN_TEST_ROM)
  kestrin_bench(bench_game_view SOURCES GameViewBench.cpp LIBS kestrin_editor_application)
  target_compile_definitions(bench_game_view PRIVATE KESTRIN_TEST_ROM="${KESTRIN_TEST_ROM}")
  add_dependencies(bench_game_view kestrin_testrom)
  # The editor's peak memory with the Game View open on the test ROM.
  target_compile_definitions(kestrin_startup_probe PRIVATE KESTRIN_TEST_ROM="${KESTRIN_TEST_ROM}")
  target_compile_definitions(bench_ui_startup PRIVATE KESTRIN_TEST_ROM="${KESTRIN_TEST_ROM}")
endif()

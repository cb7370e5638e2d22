find_package(Freetype REQUIRED)
kestrin_bench(bench_faces SOURCES FacesBench.cpp LIBS kestrin_faces Freetype::Freetype)
target_compile_definitions(bench_faces PRIVATE KESTRIN_EXE="$<TARGET_FILE:kestrin>")
add_dependencies(bench_faces kestrin)

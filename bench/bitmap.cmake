kestrin_bench(bench_bitmap SOURCES BitmapBench.cpp LIBS kestrin_bitmap)

kestrin_bench(bench_layout SOURCES LayoutBench.cpp LIBS kestrin_layout)

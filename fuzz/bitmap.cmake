kestrin_fuzz(fuzz_bmp_file SOURCES BmpFileFuzz.cpp LIBS kestrin_bitmap)
kestrin_fuzz(fuzz_bmp_clipboard SOURCES BmpClipboardFuzz.cpp LIBS kestrin_bitmap)

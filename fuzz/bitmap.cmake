kestrin_fuzz(fuzz_bmp_file SOURCES BmpFileFuzz.cpp LIBS kestrin_bitmap)
kestrin_fuzz(fuzz_bmp_clipboard SOURCES BmpClipboardFuzz.cpp LIBS kestrin_bitmap)
find_package(ZLIB REQUIRED)
kestrin_fuzz(fuzz_png_file SOURCES PngFileFuzz.cpp LIBS kestrin_bitmap ZLIB::ZLIB)

# The two commands a user needs: `make run` and `make test`. Both install the
# Debian packages that are missing, configure and build into build/.
# `make package` builds the Debian package build/kestrin_<version>_amd64.deb and
# checks it with Debian's tools. `make windows` builds the Windows zip
# build-windows/kestrin-<version>-windows-x64.zip with mingw-w64 and the kit in
# KESTRIN_WINKIT, and `make test-windows` runs the tests for Windows under wine.

BUILD_DIR ?= build
ASAN_DIR ?= build-asan
JOBS ?= 2
WERROR := $(if $(CI),ON,OFF)
SANITIZE := -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer

.PHONY: all setup configure build run test test-asan package bench fuzz translations windows test-windows clean

all: build

setup:
	@tools/setup.sh

CONFIGURE := cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKESTRIN_WERROR=$(WERROR)

configure: setup
	@$(CONFIGURE) -DKESTRIN_STATIC_CLI=ON

build: configure
	@cmake --build $(BUILD_DIR) -j$(JOBS)

run: build
	@$(BUILD_DIR)/app/kestrin $(ARGS)

test: build
	@cd $(BUILD_DIR) && ctest --output-on-failure -j$(JOBS)
	@$(MAKE) --no-print-directory test-asan

# Every test once more under AddressSanitizer and UndefinedBehaviorSanitizer,
# the window's too. Leaks are looked for in our code only: the toolkit's
# libraries keep caches to the end of the process on purpose.
test-asan: setup
	@cmake -S . -B $(ASAN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKESTRIN_CORE_ONLY=OFF \
	  -DKESTRIN_BENCH=OFF -DKESTRIN_WERROR=$(WERROR) -DCMAKE_CXX_FLAGS="$(SANITIZE)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE)"
	@cmake --build $(ASAN_DIR) -j$(JOBS)
	@cd $(ASAN_DIR) && LSAN_OPTIONS=suppressions=$(CURDIR)/tools/lsan.supp \
	  UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j$(JOBS)

# The packaging tools are installed only on this path. The package's kestrin
# links the system's libraries (which relinks only kestrin; `make run` and
# `make test` link it back).
package:
	@tools/setup.sh package
	@$(CONFIGURE) -DKESTRIN_STATIC_CLI=OFF
	@cmake --build $(BUILD_DIR) -j$(JOBS)
	@cd $(BUILD_DIR) && cpack -G DEB
	@tools/check-package.sh $(BUILD_DIR)

# Brings translations/*.ts in step with the window's texts (lupdate): a new
# text comes in unfinished, to be translated in Qt Linguist; a text gone from
# the code goes from the files.
translations: configure
	@cmake --build $(BUILD_DIR) --target kestrin_lupdate

# Windows, cross-built here. The kit holds Qt, libpng and FreeType for mingw-w64;
# Qt's own build tools (moc, rcc, uic) are Debian's, of the same version.
# libpng is named outright: the kit's libpng.a may be a link, or a copy of
# one that lost it (a file holding the name "libpng16.a").
KESTRIN_WINKIT ?= ../shared/winkit
WINDOWS_DIR ?= build-windows
WINKIT := $(abspath $(KESTRIN_WINKIT))
WINDOWS_CONFIGURE := cmake -S . -B $(WINDOWS_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE=$(WINKIT)/mingw-w64-x86_64.cmake -DCMAKE_PREFIX_PATH=$(WINKIT) \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DPNG_LIBRARY_RELEASE=$(WINKIT)/lib/libpng16.a -DKESTRIN_BENCH=OFF -DKESTRIN_WERROR=$(WERROR)

windows:
	@tools/setup.sh windows
	@$(WINDOWS_CONFIGURE) -DKESTRIN_TESTS=OFF
	@cmake --build $(WINDOWS_DIR) -j$(JOBS) --target kestrin_windows_zip

# The core's, the command line's and the window's tests, each run by wine
# (tools/wine-run.sh) in a wine prefix of the build's own; the window's on
# Qt's offscreen platform. A test that waits on a window it should not have
# opened is stopped rather than left hanging.
test-windows:
	@tools/setup.sh windows
	@$(WINDOWS_CONFIGURE) -DKESTRIN_TESTS=ON
	@cmake --build $(WINDOWS_DIR) -j$(JOBS)
	@cd $(WINDOWS_DIR) && ctest --output-on-failure --timeout 600 -j$(JOBS)

bench: build
	@for b in $(BUILD_DIR)/bench/bench_*; do echo "== $$b"; $$b; done

# libFuzzer targets, built with clang. FUZZ_SECONDS per target.
FUZZ_SECONDS ?= 60
fuzz: setup
	@CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DKESTRIN_CORE_ONLY=ON -DKESTRIN_BENCH=OFF -DKESTRIN_FUZZ=ON \
	  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -g"
	@cmake --build build-fuzz -j$(JOBS)
	@for f in build-fuzz/fuzz/fuzz_*; do echo "== $$f"; mkdir -p fuzz-out/$$(basename $$f); \
	  $$f -max_total_time=$(FUZZ_SECONDS) fuzz-out/$$(basename $$f) fuzz/corpus/$$(basename $$f) || exit 1; done

clean:
	@rm -rf $(BUILD_DIR) $(ASAN_DIR) build-fuzz $(WINDOWS_DIR)

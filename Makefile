# Thin wrapper around CMake: every target first makes sure the system packages are present.
BUILD_DIR ?= build
SAMPLE_DIR ?= sample-saves
JOBS ?= 2
# CI sets VELMORA_WERROR=ON: a warning there fails the build.
VELMORA_WERROR ?= OFF

.PHONY: deps configure build build-app run test test-asan test-windows build-windows test-windows-core screenshots screenshots-windows package-windows package-linux test-packages fuzz bench sample install clean format-check

deps:
	@./scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_WERROR=$(VELMORA_WERROR) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

# Only what the editor needs to run: itself, its checksum tool and the sample folder's writer.
build-app: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target velmora Checksum make-sample-saves

sample: build-app
	@[ -d $(SAMPLE_DIR) ] || ./$(BUILD_DIR)/make-sample-saves $(SAMPLE_DIR)

run: sample
	./$(BUILD_DIR)/velmora

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The whole suite again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
test-asan: deps
	@cmake -S . -B $(BUILD_DIR)-asan -DCMAKE_BUILD_TYPE=Debug -DVELMORA_SANITIZE=ON -DVELMORA_WERROR=$(VELMORA_WERROR) >/dev/null
	@cmake --build $(BUILD_DIR)-asan -j $(JOBS)
	cd $(BUILD_DIR)-asan && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
		UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

# The whole program for 64-bit Windows (velmora.exe, velmora-cli.exe, CRC\Checksum.exe and every test program),
# cross-built against a Qt for MinGW-w64 (QT_MINGW names its folder; scripts/find-qt-mingw.sh says where it looks),
# with the Qt DLLs and plugins beside the programs.
build-windows:
	@./scripts/install-deps.sh --windows
	@qt=$$(./scripts/find-qt-mingw.sh) && cmake -S . -B $(BUILD_DIR)-windows-qt -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DVELMORA_WERROR=$(VELMORA_WERROR) -DCMAKE_TOOLCHAIN_FILE="$$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
		-DQT_CHAINLOAD_TOOLCHAIN_FILE=$(CURDIR)/cmake/mingw-w64-x86_64.cmake \
		-DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >/dev/null
	@cmake --build $(BUILD_DIR)-windows-qt -j $(JOBS)

# Every test program of that build under wine64: core, save, command line, and the window's on Qt's offscreen
# platform (Qt's variables reach a program under Wine only as WINEQT_...; offscreen needs one font folder, here
# with the faces the layout is checked in).
test-windows: build-windows
	@mkdir -p $(BUILD_DIR)-windows-qt/fonts
	@ln -sf /usr/share/fonts/truetype/dejavu/*.ttf /usr/share/fonts/truetype/liberation/*.ttf $(BUILD_DIR)-windows-qt/fonts/
	cd $(BUILD_DIR)-windows-qt && WINEQT_QPA_PLATFORM=offscreen WINEQT_QPA_FONTDIR="Z:$$(pwd | tr / '\\\\')\\fonts" \
		ctest --output-on-failure -j $(JOBS)

# Where no Qt for MinGW-w64 is at hand: only the Qt-free core, the checksum tool and their tests, under Wine.
test-windows-core:
	@./scripts/install-deps.sh --windows
	@cmake -S . -B $(BUILD_DIR)-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DVELMORA_CORE_ONLY=ON \
		-DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_WERROR=$(VELMORA_WERROR) >/dev/null
	@cmake --build $(BUILD_DIR)-windows -j $(JOBS)
	cd $(BUILD_DIR)-windows && ctest --output-on-failure -j $(JOBS)

# Every window photographed in each language, in build/screenshots/<language>.
screenshots: build
	@./scripts/install-deps.sh --bench
	@./scripts/screenshots.sh $(BUILD_DIR) $(BUILD_DIR)/screenshots

# Every window photographed as the Windows program under Wine (Qt's windows platform on Xvfb) and as the Linux
# program, side by side in build-windows-qt/screenshots/windows and .../linux.
screenshots-windows: build-windows build
	@./scripts/screenshots-windows.sh $(BUILD_DIR)-windows-qt $(BUILD_DIR) $(BUILD_DIR)-windows-qt/screenshots

# Velmora-<version>-windows-x64.zip in the build folder, then tried under Wine as a player would use it.
package-windows: build-windows
	@./scripts/package-windows.sh $(BUILD_DIR)-windows-qt $(CURDIR)/$(BUILD_DIR)-windows-qt/package
	@./scripts/test-package-windows.sh $(BUILD_DIR)-windows-qt/package/Velmora-*-windows-x64.zip $(BUILD_DIR)-windows-qt

# Velmora-<version>-linux-x86_64.tar.gz (the programs with Debian 12's Qt and what it needs beside them, to unpack
# anywhere) and velmora_<version>_amd64.deb (on the system's Qt) in the build folder; lintian checks the .deb.
package-linux:
	@./scripts/install-deps.sh --package
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_WERROR=$(VELMORA_WERROR) >/dev/null
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target velmora velmora-cli Checksum make-sample-saves
	@./scripts/package-linux.sh $(BUILD_DIR)

# Both packages tried in a minimal Debian 13 (trixie) with a desktop's libraries and no Qt, built with debootstrap
# and kept in $${XDG_CACHE_HOME:-~/.cache}/velmora: every library found, velmora-cli reads and saves a sample save,
# the editor paints under Xvfb and under Weston on Wayland, and the .deb installs with apt and runs.
test-packages: package-linux
	@./scripts/test-packages.sh $(BUILD_DIR)

# Each fuzzer runs for FUZZ_SECONDS on its corpus in build-fuzz/corpus/<fuzzer>, seeded with the sample saves
# when the corpus is new; what it finds is left in build-fuzz/crashes. CI runs each for a few seconds.
FUZZ_SECONDS ?= 60
FUZZERS = fuzz_option fuzz_ml fuzz_bl fuzz_catalogue fuzz_stamp fuzz_launchers
fuzz:
	@./scripts/install-deps.sh --fuzz
	@CC=clang CXX=clang++ cmake -S . -B $(BUILD_DIR)-fuzz -DCMAKE_BUILD_TYPE=Debug -DVELMORA_FUZZ=ON >/dev/null
	@cmake --build $(BUILD_DIR)-fuzz -j $(JOBS) --target $(FUZZERS) make-sample-saves
	@mkdir -p $(BUILD_DIR)-fuzz/crashes
	@./scripts/seed-fuzz-corpus.sh $(BUILD_DIR)-fuzz
	@for fuzzer in $(FUZZERS); do \
		echo "== $$fuzzer"; \
		./$(BUILD_DIR)-fuzz/fuzzers/$$fuzzer -max_total_time=$(FUZZ_SECONDS) -max_len=65536 \
			-artifact_prefix=$(BUILD_DIR)-fuzz/crashes/$$fuzzer- $(BUILD_DIR)-fuzz/corpus/$$fuzzer \
			>$(BUILD_DIR)-fuzz/$$fuzzer.log 2>&1; \
		status=$$?; \
		grep -E '^(Done|#[0-9]+ +DONE)|ERROR|SUMMARY' $(BUILD_DIR)-fuzz/$$fuzzer.log; \
		[ $$status -eq 0 ] || { tail -n 40 $(BUILD_DIR)-fuzz/$$fuzzer.log; exit 1; }; \
	done

# make install PREFIX=/opt/velmora (default /usr/local; DESTDIR works as usual)
PREFIX ?= /usr/local
install: build
	cmake --install $(BUILD_DIR) --prefix $(PREFIX)

bench: build
	@./scripts/install-deps.sh --bench
	./$(BUILD_DIR)/velmora-bench
	@# Start-up once more on an X server (Xvfb), where the window system takes its share.
	xvfb-run -a env QT_QPA_PLATFORM=xcb ./$(BUILD_DIR)/velmora-bench --benchmark_filter='^StartUpToFirstPaint'

clean:
	rm -rf $(BUILD_DIR) $(BUILD_DIR)-asan $(BUILD_DIR)-fuzz $(BUILD_DIR)-windows $(BUILD_DIR)-windows-qt

# Every C++ file as clang-format (the project's .clang-format) would write it.
format-check: deps
	git ls-files '*.h' '*.cpp' | xargs clang-format --dry-run -Werror

# The front door: `make run` builds and plays the game, `make test` builds and runs every test,
# `make bench` the benchmarks; `make package` writes the Debian package, `make install` and
# `make uninstall` put the game on this machine and take it off again (PREFIX, DESTDIR); `make
# windows` builds the game for Windows and `make test-windows` tests it under Wine; `make web` builds
# the game as a page for browsers, `make serve-web` serves it, `make test-web` tests it. Each installs
# the Debian packages it needs first (packages/).
#
# One build folder serves them all. The first configure leaves the tests and benchmarks out
# (BUILD_TESTING off), so that playing needs neither GoogleTest nor Google Benchmark; `make test`
# and `make bench` turn them on in the same folder, and they stay on. The game's own files do not
# change with it, so nothing is built twice, and `make run` builds only the game whatever the folder
# holds.
BUILD_DIR := build
WINDOWS_BUILD_DIR := build-windows
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local

.PHONY: all run test test-sanitize fuzz bench package install uninstall game configure configure-tests clean
.PHONY: test-debian
.PHONY: web serve-web test-web configure-web
.PHONY: windows test-windows configure-windows configure-windows-tests

# Everything the build folder is configured for: the game and formctl, and the tests once on.
all: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: game
	$(BUILD_DIR)/bin/projectdelvano

# Every test of the Linux build; one family of them, once built: cd build && ctest -L LABEL (unit,
# script, window, package, source; tests/README.md).
test: configure-tests
	cmake --build $(BUILD_DIR) -j $(JOBS)
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# The soak plays SOAK_YEARS simulated years (seven take about forty minutes on two busy cores).
SOAK_YEARS ?= 1
bench: configure-tests
	cmake --build $(BUILD_DIR) -j $(JOBS) --target projectdelvano-bench projectdelvano-soak
	$(BUILD_DIR)/bin/projectdelvano-bench
	$(BUILD_DIR)/bin/projectdelvano-soak $(SOAK_YEARS)

# Every test again, built with AddressSanitizer and UndefinedBehaviorSanitizer (LeakSanitizer on)
# in a folder of its own. A report ends the program with status 86, which fails any test.
SANITIZE_DIR := build-sanitize
SANITIZE_FLAGS := -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
SANITIZER_ENV := ASAN_OPTIONS=detect_leaks=1:exitcode=86 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:exitcode=86 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizers/lsan.supp:print_suppressions=0:exitcode=86

test-sanitize:
	@scripts/install-packages packages/game.txt packages/test.txt
	@test -f $(SANITIZE_DIR)/CMakeCache.txt || cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
		-DCMAKE_CXX_FLAGS="$(SANITIZE_FLAGS)" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
	$(SANITIZER_ENV) cmake --build $(SANITIZE_DIR) -j $(JOBS)
	cd $(SANITIZE_DIR) && $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS)

# The project as a new user meets it on newer Debian releases (DEBIAN_SUITES): in a fresh root of
# each (debootstrap, as root), with only make added, `make run` to the game's first window and then
# `make test`, on the committed HEAD; see docs/debian-releases.md. Logs in build/test-debian/.
DEBIAN_SUITES ?= trixie sid
test-debian:
	JOBS=$(JOBS) scripts/test-debian $(DEBIAN_SUITES)

# The driver's fuzzer (clang's libFuzzer, both sanitizers) for FUZZ_SECONDS; see tests/fuzz/run-fuzzer.
FUZZ_DIR := build-fuzz
FUZZ_SECONDS ?= 600
FUZZ_FLAGS := -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer \
	-fsanitize-coverage-ignorelist=$(CURDIR)/tests/fuzz/coverage-ignore.txt

fuzz:
	@scripts/install-packages packages/game.txt packages/test.txt tests/fuzz/packages.txt
	@test -f $(FUZZ_DIR)/CMakeCache.txt || cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
		-DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS="$(FUZZ_FLAGS)" \
		-DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" -DPROJECTDELVANO_FUZZ=ON
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target driver_fuzzer
	tests/fuzz/run-fuzzer $(FUZZ_DIR)/bin/driver_fuzzer $(FUZZ_SECONDS) $(FUZZ_DIR)

# build/projectdelvano_<version>-1_<architecture>.deb
package: game
	@scripts/install-packages packages/game.txt packages/package.txt
	cd $(BUILD_DIR) && cpack

install: game
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD_DIR) --prefix "$(PREFIX)" --strip

uninstall: game
	cmake -DBUILD_DIR=$(BUILD_DIR) -DPREFIX="$(PREFIX)" -DDESTDIR="$(DESTDIR)" -P packaging/uninstall.cmake

# The program and the files installed beside it.
game: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target projectdelvano packaging_files

configure:
	@scripts/install-packages packages/game.txt
	@test -f $(BUILD_DIR)/CMakeCache.txt || cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF

configure-tests: configure
	@scripts/install-packages packages/game.txt packages/test.txt
	@grep -q '^BUILD_TESTING:BOOL=ON$$' $(BUILD_DIR)/CMakeCache.txt || cmake $(BUILD_DIR) -DBUILD_TESTING=ON

# The game for Windows, built on Debian with mingw-w64 in its own folder: build-windows/bin/
# projectdelvano.exe and formctl.exe, the installer build-windows/projectdelvano-<version>-setup.exe
# and the portable build-windows/projectdelvano-<version>-win64.zip. Its libraries are built once
# from Debian's sources by scripts/build-deps and kept in ~/.cache/projectdelvano/deps.
windows: configure-windows
	cmake --build $(WINDOWS_BUILD_DIR) -j $(JOBS)

# The same with its tests, run under Wine in prefixes of the build folder's own; the game's first
# screen is compared with the Linux build's, whose programs are built first.
test-windows: configure-windows-tests configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target projectdelvano formctl
	cmake --build $(WINDOWS_BUILD_DIR) -j $(JOBS)
	cd $(WINDOWS_BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# Configured against the libraries' prefix of the moment; when it changes (new Debian sources, a new
# compiler), the folder is configured afresh.
configure-windows:
	@scripts/install-packages packages/windows.txt
	@deps=$$(JOBS=$(JOBS) scripts/build-deps windows | tail -n 1) && \
	if ! grep -qxF "DEPS_PREFIX:PATH=$$deps" $(WINDOWS_BUILD_DIR)/CMakeCache.txt 2>/dev/null; then \
	    rm -f $(WINDOWS_BUILD_DIR)/CMakeCache.txt; \
	    cmake -S . -B $(WINDOWS_BUILD_DIR) -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mingw-w64.cmake \
	        -DDEPS_PREFIX="$$deps" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF; \
	fi

configure-windows-tests: configure-windows
	@grep -q '^BUILD_TESTING:BOOL=ON$$' $(WINDOWS_BUILD_DIR)/CMakeCache.txt || cmake $(WINDOWS_BUILD_DIR) -DBUILD_TESTING=ON

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(FUZZ_DIR) $(WINDOWS_BUILD_DIR) $(WEB_BUILD_DIR)

# The browser build, in its own folder, with emscripten and the libraries scripts/build-deps builds
# for it (the first time, some six minutes on two cores; then from its cache). emcc is told to skip
# its sanity check on every call, and where Debian's acorn is.
WEB_BUILD_DIR := build-web
WEB_PORT ?= 8080
web configure-web serve-web test-web: export EMCC_SKIP_SANITY_CHECK := 1
web configure-web serve-web test-web: export NODE_PATH := /usr/share/nodejs

# build-web/: index.html, projectdelvano.js and .wasm, manifest.webmanifest, service-worker.js,
# icons/; and formctl.js for node.
web: configure-web
	cmake --build $(WEB_BUILD_DIR) -j $(JOBS)

# The page on http://127.0.0.1:$(WEB_PORT)/ for a person to try; Ctrl+C stops it.
serve-web: web
	node tests/web/serve.mjs $(WEB_BUILD_DIR) $(WEB_PORT)

# The formctl scripts under node, and the page in Chromium against the Linux first screen, which
# the Linux build's formctl draws. npm: Debian's package where node comes without it.
test-web: web configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target formctl
	@command -v npm > /dev/null || scripts/install-packages packages/npm.txt
	cd tests/web && npm ci --no-audit --no-fund
	cd $(WEB_BUILD_DIR) && ctest --output-on-failure -j $(JOBS)
	@echo "The page, measured (not checked):" && sed 's/^/  /' $(WEB_BUILD_DIR)/test-output/measurements.txt

# Configures build-web/ for the dependency prefix of this machine's toolchain; again, from scratch,
# when that prefix has changed (new Debian versions of the libraries or of emscripten).
configure-web:
	@scripts/install-packages packages/web.txt
	@deps=$$(scripts/build-deps web) && prefix=$$(printf '%s\n' "$$deps" | tail -n 1) && \
	if ! grep -qxF "DEPS_PREFIX:PATH=$$prefix" $(WEB_BUILD_DIR)/CMakeCache.txt 2> /dev/null; then \
	  rm -f $(WEB_BUILD_DIR)/CMakeCache.txt && \
	  cmake -S . -B $(WEB_BUILD_DIR) -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/emscripten.cmake \
	    -DDEPS_PREFIX="$$prefix" -DCMAKE_BUILD_TYPE=Release -DLINUX_FORMCTL=$(CURDIR)/$(BUILD_DIR)/bin/formctl; \
	fi

# The front door: `make run` builds and plays the game, `make test` builds and runs every test,
# `make bench` the benchmarks; `make package` writes the Debian package, `make install` and
# `make uninstall` put the game on this machine and take it off again (PREFIX, DESTDIR); `make
# windows` builds the game for Windows and `make test-windows` tests it under Wine; `make web` builds
# the game as a page for browsers, `make serve-web` serves it, `make test-web` tests it. Each installs
# the Debian packages it needs first (packages/).
#
# Every build folder is configured from a preset of CMakePresets.json (`cmake --preset NAME`), and
# built and tested through the presets of the same names. Once a configure has succeeded, make writes
# the stamp preset-NAME.stamp into the folder; the folder is configured again only when its stamp is
# missing or older than CMakePresets.json (or than the libraries' prefix of a cross build). Between
# times `cmake --build` configures again by itself when the CMake files change.
#
# One build folder serves them all. The first configure leaves the tests and benchmarks out
# (BUILD_TESTING off), so that playing needs neither GoogleTest nor Google Benchmark; `make test`
# and `make bench` turn them on in the same folder (the tests preset), and they stay on: the default
# preset leaves BUILD_TESTING to the folder's cache. The game's own files do not change with it, so
# nothing is built twice, and `make run` builds only the game whatever the folder holds.
BUILD_DIR := build
WINDOWS_BUILD_DIR := build-windows
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local

.PHONY: all run test test-sanitize fuzz bench package install uninstall game configure configure-tests clean
.PHONY: test-debian
.PHONY: web serve-web test-web configure-web
.PHONY: windows test-windows configure-windows configure-windows-tests
.PHONY: packages-game packages-tests packages-fuzz packages-windows packages-web

# The Debian packages each configure needs, installed (when missing) before it. They run every time;
# as order-only prerequisites of a stamp they never make it out of date.
packages-game:
	@scripts/install-packages packages/game.txt
packages-tests:
	@scripts/install-packages packages/game.txt packages/test.txt
packages-fuzz:
	@scripts/install-packages packages/game.txt packages/test.txt tests/fuzz/packages.txt
packages-windows:
	@scripts/install-packages packages/windows.txt
packages-web:
	@scripts/install-packages packages/web.txt

# Everything the build folder is configured for: the game and formctl, and the tests once on.
all: configure
	cmake --build --preset default -j $(JOBS)

run: game
	$(BUILD_DIR)/bin/projectdelvano

# Every test of the Linux build; one family of them, once built: cd build && ctest -L LABEL (unit,
# script, window, package, source; tests/README.md).
test: configure-tests
	cmake --build --preset tests -j $(JOBS)
	ctest --preset tests -j $(JOBS)

# Start-up first, against an empty SDL window of the game's size: the instructions to the first
# present under callgrind, with the game's top functions (scripts/measure-start), then the times and
# memory of the real window under Xvfb, medians of PLAY_RUNS runs of PLAY_SECONDS seconds of idle
# play and of shooting each (scripts/measure-play). Then Google Benchmark's cases, and the soak,
# which plays SOAK_YEARS simulated years (seven take about forty minutes on two busy cores).
SOAK_YEARS ?= 1
PLAY_RUNS ?= 5
PLAY_SECONDS ?= 4
bench: configure-tests
	cmake --build --preset tests -j $(JOBS) --target projectdelvano empty-window projectdelvano-bench projectdelvano-soak
	scripts/measure-start $(BUILD_DIR)/bin/projectdelvano $(BUILD_DIR)/bin/empty-window
	scripts/measure-play -n $(PLAY_RUNS) -s $(PLAY_SECONDS) $(BUILD_DIR)/bin/projectdelvano $(BUILD_DIR)/bin/empty-window
	$(BUILD_DIR)/bin/projectdelvano-bench
	$(BUILD_DIR)/bin/projectdelvano-soak $(SOAK_YEARS)

# Every test again, built with AddressSanitizer and UndefinedBehaviorSanitizer (LeakSanitizer on)
# in a folder of its own (the sanitize preset). The preset's environment, which its build and its
# tests inherit, makes a report end the program with status 86, which fails any test.
SANITIZE_DIR := build-sanitize

test-sanitize: $(SANITIZE_DIR)/preset-sanitize.stamp
	cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)

$(SANITIZE_DIR)/preset-sanitize.stamp: CMakePresets.json | packages-tests
	cmake --preset sanitize
	touch $@

# The project as a new user meets it on newer Debian releases (DEBIAN_SUITES): in a fresh root of
# each (debootstrap, as root), with only make added, `make run` to the game's first window and then
# `make test`, on the committed HEAD; see docs/debian-releases.md. Logs in build/test-debian/.
DEBIAN_SUITES ?= trixie sid
test-debian:
	JOBS=$(JOBS) scripts/test-debian $(DEBIAN_SUITES)

# The driver's fuzzer (clang's libFuzzer, both sanitizers: the fuzz preset) for FUZZ_SECONDS; see
# tests/fuzz/run-fuzzer.
FUZZ_DIR := build-fuzz
FUZZ_SECONDS ?= 600

fuzz: $(FUZZ_DIR)/preset-fuzz.stamp
	cmake --build --preset fuzz -j $(JOBS)
	tests/fuzz/run-fuzzer $(FUZZ_DIR)/bin/driver_fuzzer $(FUZZ_SECONDS) $(FUZZ_DIR)

$(FUZZ_DIR)/preset-fuzz.stamp: CMakePresets.json | packages-fuzz
	cmake --preset fuzz
	touch $@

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
	cmake --build --preset default -j $(JOBS) --target projectdelvano packaging_files

configure: $(BUILD_DIR)/preset-default.stamp
configure-tests: $(BUILD_DIR)/preset-tests.stamp

$(BUILD_DIR)/preset-default.stamp: CMakePresets.json | packages-game
	cmake --preset default
	touch $@

# The tests preset is the default one with BUILD_TESTING on; configured after it, as it is again
# whenever the default one has been.
$(BUILD_DIR)/preset-tests.stamp: $(BUILD_DIR)/preset-default.stamp | packages-tests
	cmake --preset tests
	touch $@

# The game for Windows, built on Debian with mingw-w64 in its own folder: build-windows/bin/
# projectdelvano.exe and formctl.exe, the installer build-windows/projectdelvano-<version>-setup.exe
# and the portable build-windows/projectdelvano-<version>-win64.zip. Its libraries are built once
# from Debian's sources by scripts/build-deps and kept in ~/.cache/projectdelvano/deps.
#
# Signed (Authenticode: the program, the installer and its uninstaller) when given a code-signing
# certificate: `make windows SIGN_CERT=cert.pem SIGN_KEY=key.pem` (or SIGN_PKCS12=file.p12), with
# SIGN_PASS_FILE, SIGN_PKCS11_MODULE and SIGN_TIMESTAMP_URL when needed (docs/windows.md). The
# folder is configured again whenever they change; without them nothing is signed.
SIGN_VARIABLES := SIGN_CERT SIGN_KEY SIGN_PKCS12 SIGN_PASS_FILE SIGN_PKCS11_MODULE SIGN_TIMESTAMP_URL
sign-value = $(if $(wildcard $(1)),$(abspath $(1)),$(1))
sign-options := $(foreach v,$(SIGN_VARIABLES),'-D$(v)=$(call sign-value,$($(v)))')
signing := $(or $(and $(SIGN_CERT),$(SIGN_KEY)),$(SIGN_PKCS12))
define say-unsigned
@$(if $(signing),true,echo "The Windows programs are not signed (make windows SIGN_CERT=cert.pem SIGN_KEY=key.pem signs them; docs/windows.md).")
endef

windows: configure-windows
	cmake --build --preset windows -j $(JOBS)
	$(say-unsigned)

# The same with its tests, run under Wine in prefixes of the build folder's own; the game's first
# screen is compared with the Linux build's, whose programs are built first.
test-windows: configure-windows-tests configure
	cmake --build --preset default -j $(JOBS) --target projectdelvano formctl
	cmake --build --preset windows-tests -j $(JOBS)
	$(say-unsigned)
	ctest --preset windows -j $(JOBS)

# The cross builds are configured against the libraries' prefix of the moment, which
# `scripts/build-deps TARGET` prints last (building the libraries first when its cache lacks them);
# their presets read it from the environment variable DEPS_PREFIX. The folder keeps it in
# deps-prefix.txt, asked for every time (after the packages) and written only when it changes (new
# Debian sources, a new compiler); the folder is then configured afresh, as it is when
# CMakePresets.json changes.
define deps-prefix
@deps=$$(JOBS=$(JOBS) scripts/build-deps $(1)) && prefix=$$(printf '%s\n' "$$deps" | tail -n 1) && \
  test -n "$$prefix" && mkdir -p $(@D) && \
  if [ "$$(cat $@ 2> /dev/null)" != "$$prefix" ]; then printf '%s\n' "$$prefix" > $@; fi
endef

configure-windows: $(WINDOWS_BUILD_DIR)/preset-windows.stamp
configure-windows-tests: $(WINDOWS_BUILD_DIR)/preset-windows-tests.stamp

$(WINDOWS_BUILD_DIR)/deps-prefix.txt: packages-windows
	$(call deps-prefix,windows)

# The signing settings of the last configure, written only when they change.
$(WINDOWS_BUILD_DIR)/signing.txt: packages-windows
	@mkdir -p $(@D) && settings=$$(printf '%s\n' $(sign-options)) && \
	  if [ "$$(cat $@ 2> /dev/null)" != "$$settings" ]; then printf '%s\n' "$$settings" > $@; fi

$(WINDOWS_BUILD_DIR)/preset-windows.stamp: $(WINDOWS_BUILD_DIR)/deps-prefix.txt $(WINDOWS_BUILD_DIR)/signing.txt CMakePresets.json
	DEPS_PREFIX="$$(cat $<)" cmake --preset windows --fresh $(sign-options)
	touch $@

$(WINDOWS_BUILD_DIR)/preset-windows-tests.stamp: $(WINDOWS_BUILD_DIR)/preset-windows.stamp
	DEPS_PREFIX="$$(cat $(WINDOWS_BUILD_DIR)/deps-prefix.txt)" cmake --preset windows-tests
	touch $@

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(FUZZ_DIR) $(WINDOWS_BUILD_DIR) $(WEB_BUILD_DIR)

# The browser build, in its own folder, with emscripten and the libraries scripts/build-deps builds
# for it (the first time, some six minutes on two cores; then from its cache). The web preset's
# environment, which its build and its tests inherit, tells emcc to skip its sanity check on every
# call, and where Debian's acorn is.
WEB_BUILD_DIR := build-web
WEB_PORT ?= 8080

# build-web/: index.html, projectdelvano.js and .wasm, manifest.webmanifest, service-worker.js,
# icons/, with a .br and a .gz copy of each file that compresses; and formctl.js for node.
web: configure-web
	cmake --build --preset web -j $(JOBS)

# The page on http://127.0.0.1:$(WEB_PORT)/ for a person to try, the compressed copies to the
# browsers that take them; Ctrl+C stops it.
serve-web: web
	node tests/web/serve.mjs $(WEB_BUILD_DIR) $(WEB_PORT)

# The formctl scripts under node, and the page in Chromium against the Linux first screen, which
# the Linux build's formctl draws. npm: Debian's package where node comes without it.
test-web: web configure
	cmake --build --preset default -j $(JOBS) --target formctl
	@command -v npm > /dev/null || scripts/install-packages packages/npm.txt
	cd tests/web && npm ci --no-audit --no-fund
	ctest --preset web -j $(JOBS)
	@echo "The page, measured (not checked):" && sed 's/^/  /' $(WEB_BUILD_DIR)/test-output/measurements.txt

# Configures build-web/ for the dependency prefix of this machine's toolchain; again, from scratch,
# when that prefix has changed (new Debian versions of the libraries or of emscripten).
configure-web: $(WEB_BUILD_DIR)/preset-web.stamp

$(WEB_BUILD_DIR)/deps-prefix.txt: packages-web
	$(call deps-prefix,web)

$(WEB_BUILD_DIR)/preset-web.stamp: $(WEB_BUILD_DIR)/deps-prefix.txt CMakePresets.json
	DEPS_PREFIX="$$(cat $<)" cmake --preset web --fresh
	touch $@

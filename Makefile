# The front door: `make run` builds and plays the game, `make test` builds and runs every test,
# `make bench` the benchmarks; `make package` writes the Debian package, `make install` and
# `make uninstall` put the game on this machine and take it off again (PREFIX, DESTDIR); `make
# windows` builds the game for Windows and `make test-windows` tests it under Wine. Each installs the
# Debian packages it needs first (packages/).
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

.PHONY: all run test bench package install uninstall game configure configure-tests clean
.PHONY: windows test-windows configure-windows configure-windows-tests

# Everything the build folder is configured for: the game and formctl, and the tests once on.
all: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: game
	$(BUILD_DIR)/bin/projectdelvano

test: configure-tests
	cmake --build $(BUILD_DIR) -j $(JOBS)
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

bench: configure-tests
	cmake --build $(BUILD_DIR) -j $(JOBS) --target projectdelvano-bench
	$(BUILD_DIR)/bin/projectdelvano-bench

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
	rm -rf $(BUILD_DIR) $(WINDOWS_BUILD_DIR)

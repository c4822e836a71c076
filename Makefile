# The front door: `make run` builds and plays the game, `make test` builds and runs every test,
# `make bench` the benchmarks; `make package` writes the Debian package, `make install` and
# `make uninstall` put the game on this machine and take it off again (PREFIX, DESTDIR). Each
# installs the Debian packages it needs first (packages/).
#
# One build folder serves them all. The first configure leaves the tests and benchmarks out
# (BUILD_TESTING off), so that playing needs neither GoogleTest nor Google Benchmark; `make test`
# and `make bench` turn them on in the same folder, and they stay on. The game's own files do not
# change with it, so nothing is built twice, and `make run` builds only the game whatever the folder
# holds.
BUILD_DIR := build
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local

.PHONY: all run test bench package install uninstall game configure configure-tests clean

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

clean:
	rm -rf $(BUILD_DIR)

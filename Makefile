# The front door: `make run` plays, `make test` runs every test. Both install missing Debian packages first.
BUILD_DIR := build
JOBS ?= $(shell nproc)

.PHONY: all run test bench packages configure clean

all: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

configure: packages
	@test -f $(BUILD_DIR)/CMakeCache.txt || cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo

packages:
	@scripts/install-packages packages.txt

run: all
	$(BUILD_DIR)/bin/projectdelvano

test: all
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

bench: all
	$(BUILD_DIR)/bin/projectdelvano-bench

clean:
	rm -rf $(BUILD_DIR)

# The front door: `make run` plays, `make test` runs every test. Both install missing Debian packages first.
BUILD_DIR := build
JOBS ?= $(shell nproc)

.PHONY: all run test test-sanitize fuzz bench packages configure clean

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

# The soak runs SOAK_YEARS simulated years of play (seven take about forty minutes on two busy cores).
SOAK_YEARS ?= 7
bench: all
	$(BUILD_DIR)/bin/projectdelvano-bench
	$(BUILD_DIR)/bin/projectdelvano-soak $(SOAK_YEARS)

# Every test again, built with AddressSanitizer and UndefinedBehaviorSanitizer (LeakSanitizer on)
# in a folder of its own. A report ends the program with status 86, which fails any test.
SANITIZE_DIR := build-sanitize
SANITIZE_FLAGS := -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
SANITIZER_ENV := ASAN_OPTIONS=detect_leaks=1:exitcode=86 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:exitcode=86 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizers/lsan.supp:print_suppressions=0:exitcode=86

test-sanitize: packages
	@test -f $(SANITIZE_DIR)/CMakeCache.txt || cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCMAKE_CXX_FLAGS="$(SANITIZE_FLAGS)" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
	$(SANITIZER_ENV) cmake --build $(SANITIZE_DIR) -j $(JOBS)
	cd $(SANITIZE_DIR) && $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS)

# The driver's fuzzer (clang's libFuzzer, both sanitizers) for FUZZ_SECONDS; see tests/fuzz/run-fuzzer.
FUZZ_DIR := build-fuzz
FUZZ_SECONDS ?= 600
FUZZ_FLAGS := -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer \
	-fsanitize-coverage-ignorelist=$(CURDIR)/tests/fuzz/coverage-ignore.txt

fuzz: packages
	@scripts/install-packages tests/fuzz/packages.txt
	@test -f $(FUZZ_DIR)/CMakeCache.txt || cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS="$(FUZZ_FLAGS)" \
		-DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" -DPROJECTDELVANO_FUZZ=ON
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target driver_fuzzer
	tests/fuzz/run-fuzzer $(FUZZ_DIR)/bin/driver_fuzzer $(FUZZ_SECONDS) $(FUZZ_DIR)

clean:
	rm -rf $(BUILD_DIR)

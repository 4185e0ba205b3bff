JOBS ?= $(shell nproc)
SOURCES = $(shell find $(wildcard src tests examples bench fuzz) -name '*.cpp' -o -name '*.h')
export JOBS

.PHONY: all native x86 x64 test test-native test-e2e demo bench fuzz format format-check clean \
        setup-build setup-test setup-format setup-fuzz
# Each build is parallel in itself, and two package installations cannot run at once.
.NOTPARALLEL:

all: x86 x64

native x86 x64: setup-build
	@test -f build/$@/build.ninja || cmake --preset $@
	cmake --build build/$@ -j $(JOBS)

test: test-native test-e2e

test-native: setup-test native
	ctest --test-dir build/native -j $(JOBS) --output-on-failure --no-tests=error

# SUITE, ARCH and FILTER narrow the run: make test-e2e SUITE=ledger ARCH=x86 FILTER='*Footers*'
# Both controls are built whatever ARCH says: some tests hold one against the other.
test-e2e: setup-test all
	@tools/e2e.sh

demo: setup-test all
	@tools/demo.sh

bench: setup-test x86 x64
	@test -f build/release/build.ninja || cmake --preset release
	cmake --build build/release -j $(JOBS) --target core_bench
	cmake --build build/x86 -j $(JOBS) --target ocx_bench
	cmake --build build/x64 -j $(JOBS) --target ocx_bench
	@tools/bench.sh

# TARGETS and FUZZ_SECONDS narrow the run: make fuzz TARGETS=jpeg FUZZ_SECONDS=20
fuzz: setup-build setup-fuzz
	@test -f build/fuzz/build.ninja || cmake --preset fuzz
	cmake --build build/fuzz -j $(JOBS) --target fuzzers
	@tools/fuzz.sh

format: setup-format
	@clang-format -i $(SOURCES)

format-check: setup-format
	@clang-format --dry-run --Werror $(SOURCES)

setup-build setup-test setup-format setup-fuzz:
	@tools/setup.sh $(@:setup-%=%)

clean:
	rm -rf build

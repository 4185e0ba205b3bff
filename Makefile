JOBS ?= $(shell nproc)
SOURCES = $(shell find $(wildcard src tests examples bench fuzz) -name '*.cpp' -o -name '*.h')

.PHONY: all native x86 x64 test test-native format format-check clean

all: x86 x64

native x86 x64:
	@test -f build/$@/build.ninja || cmake --preset $@
	cmake --build build/$@ -j $(JOBS)

test: test-native

test-native: native
	ctest --test-dir build/native -j $(JOBS) --output-on-failure --no-tests=error

format:
	@clang-format -i $(SOURCES)

format-check:
	@clang-format --dry-run --Werror $(SOURCES)

clean:
	rm -rf build

# The entry a newcomer types: `make run` and `make test`. Everything else is CMake's.
.PHONY: run test deps build fuzz package bench clean

PRESET ?= release
FUZZ_SECONDS ?= 3600

deps:
	@scripts/install-deps

build: deps
	@cmake --preset $(PRESET) >/dev/null
	@cmake --build --preset $(PRESET)

run: build
	build/$(PRESET)/app/sorvane

test: deps
	cmake --preset release >/dev/null
	cmake --build --preset release
	ctest --preset release
	cmake --preset asan >/dev/null
	cmake --build --preset asan
	ctest --preset asan

# A long fuzz run of the colour rules; FUZZ_SECONDS=600 for a shorter one.
fuzz: deps
	cmake --preset asan >/dev/null
	cmake --build --preset asan --target colour_rules_fuzz
	mkdir -p build/fuzz-corpus
	build/asan/tests/model/colour_rules_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=64 \
		build/fuzz-corpus tests/model/fuzz_seeds

# Start-up against other colour tools (installs them first), then what one change costs;
# the tables land in build/bench/.
bench: build
	bench/startup.sh build/$(PRESET)/app/sorvane
	build/$(PRESET)/bench/change/change_cost --benchmark_repetitions=5 \
		--benchmark_report_aggregates_only=true --benchmark_out_format=console \
		--benchmark_out=build/bench/change_cost.txt

# The Debian package, build/release/sorvane_<version>_<arch>.deb.
package: build
	cd build/$(PRESET) && cpack

clean:
	rm -rf build

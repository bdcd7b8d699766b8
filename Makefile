# Two commands do all set-up: `make run` builds and starts the game, `make test` builds and
# runs every test. `make sanitize` runs the tests once more under ASan and UBSan.
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all run test sanitize clean bench

all: $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKOB_WERROR=ON

run: all
	cd $(BUILD) && ./molverane-kob

test: all
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

$(SANITIZE_BUILD)/build.ninja:
	cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKOB_SANITIZE=ON -DKOB_WERROR=ON

sanitize: $(SANITIZE_BUILD)/build.ninja
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j $(JOBS)

# `make bench`: the speed and footprint table of a release build, then the micro-benchmarks
# where Google Benchmark is installed. Not part of `make test`.
BENCH_BUILD ?= build-bench

ifneq ($(BENCH_BUILD),$(BUILD))
$(BENCH_BUILD)/build.ninja:
	cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DKOB_TESTS=OFF
endif

bench: $(BENCH_BUILD)/build.ninja
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target molverane-kob
	python3 bench/bench.py $(BENCH_BUILD)
	@if grep -q kob_micro_benchmarks $(BENCH_BUILD)/build.ninja; then \
	  cmake --build $(BENCH_BUILD) -j $(JOBS) --target kob_micro_benchmarks && \
	  $(BENCH_BUILD)/bench/kob_micro_benchmarks; \
	else echo "No micro-benchmarks: Google Benchmark is not installed (libbenchmark-dev)."; fi

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(BENCH_BUILD)

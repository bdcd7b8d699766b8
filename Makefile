# Two commands do all set-up: `make run` builds and starts the game, `make test` builds and
# runs every test. `make sanitize` runs the tests once more under ASan and UBSan. Each first
# checks that what it needs is installed (tools/needs): as root on Debian it installs what is
# missing, elsewhere it stops with the command that would.
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all run test sanitize fuzz soak bench clean web web-serve web-test web-test-tools package

all: $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

CONFIGURE = cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKOB_WERROR=ON

$(BUILD)/build.ninja:
	$(CONFIGURE)

# Only the game and its data file: a newcomer plays before the tests have been compiled.
run:
	@tools/needs run
	@test -f $(BUILD)/build.ninja || $(CONFIGURE)
	cmake --build $(BUILD) -j $(JOBS) --target molverane-kob
	cd $(BUILD) && ./molverane-kob

# A build directory first made by `make run` without GoogleTest has no tests yet: it is
# configured again once GoogleTest is there.
test:
	@tools/needs test
	@test -f $(BUILD)/tests/CTestTestfile.cmake || $(CONFIGURE)
	cmake --build $(BUILD) -j $(JOBS)
	ctest --test-dir $(BUILD) --output-on-failure --no-tests=error -j $(JOBS)

# The Debian package, molverane-kob_VERSION_amd64.deb, in $(BUILD).
package: all
	cd $(BUILD) && cpack

$(SANITIZE_BUILD)/build.ninja:
	cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKOB_SANITIZE=ON -DKOB_WERROR=ON

sanitize:
	@tools/needs test
	@test -f $(SANITIZE_BUILD)/build.ninja || $(MAKE) --no-print-directory $(SANITIZE_BUILD)/build.ninja
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j $(JOBS)

# The fuzz targets (clang and libFuzzer), each run FUZZ_SECONDS from its seed corpus; what they
# find goes to $(FUZZ_BUILD)/corpus. The targets work in a scratch directory of their own.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 10
$(FUZZ_BUILD)/build.ninja:
	cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_COMPILER=clang++ -DKOB_FUZZ=ON -DKOB_TESTS=OFF

fuzz: $(FUZZ_BUILD)/build.ninja
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target kob_fuzz
	for t in restore turn expand colour_config data_file; do \
	  mkdir -p $(FUZZ_BUILD)/corpus/$$t && \
	  $(FUZZ_BUILD)/fuzz/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -artifact_prefix=$(CURDIR)/$(FUZZ_BUILD)/ \
	    $(CURDIR)/$(FUZZ_BUILD)/corpus/$$t $(CURDIR)/fuzz/corpus/$$t || exit 1; \
	done

# The long soak: random games until SOAK_TURNS turns have been played.
SOAK_TURNS ?= 1000000
soak: all
	cd $(BUILD) && KOB_SOAK_TURNS=$(SOAK_TURNS) ./tests/kob_tests --gtest_filter='SoakTest.RandomGames*'

# The browser build: `make web` builds the page into $(WEB_BUILD)/web, `make web-serve` serves it
# at http://localhost:8000/, `make web-test` plays it in headless Chromium. The packer, a build
# tool, runs under node there (emcmake's own choice of node options is one that node refuses).
WEB_BUILD ?= build-web
WEB_PORT ?= 8000
WEB_TOOLS = $(WEB_BUILD)/test-tools

$(WEB_BUILD)/build.ninja:
	emcmake cmake -S . -B $(WEB_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DKOB_TESTS=OFF \
		-DCMAKE_CXX_FLAGS=-fexceptions -DCMAKE_CROSSCOMPILING_EMULATOR=$$(command -v node)

# Emscripten's tools need Debian's node modules (acorn), which a node from elsewhere misses.
web:
	@tools/needs web
	@test -f $(WEB_BUILD)/build.ninja || $(MAKE) --no-print-directory $(WEB_BUILD)/build.ninja
	NODE_PATH=$${NODE_PATH:+$$NODE_PATH:}/usr/share/nodejs cmake --build $(WEB_BUILD) -j $(JOBS)

web-serve: web
	@echo "Molverane Kob is at http://localhost:$(WEB_PORT)/ (Ctrl-C stops the server)"
	python3 -m http.server $(WEB_PORT) --bind 127.0.0.1 --directory $(WEB_BUILD)/web

$(WEB_TOOLS)/node_modules/puppeteer-core/package.json: tests/web/package.json
	@tools/needs web-test
	mkdir -p $(WEB_TOOLS)
	cp tests/web/package.json $(WEB_TOOLS)/
	npm install --prefix $(WEB_TOOLS) --no-audit --no-fund --loglevel=error
	touch $@

web-test-tools: $(WEB_TOOLS)/node_modules/puppeteer-core/package.json

web-test:
	@tools/needs web-test
	@$(MAKE) --no-print-directory web web-test-tools
	KOB_WEB_TOOLS=$(WEB_TOOLS) node tests/web/browser_test.mjs $(WEB_BUILD)/web $(WEB_BUILD)/artefacts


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
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD) $(WEB_BUILD) $(BENCH_BUILD)

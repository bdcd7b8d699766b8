# Two commands do all set-up: `make run` builds and starts the game, `make test` builds and
# runs every test. `make sanitize` runs the tests once more under ASan and UBSan.
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 10
SOAK_TURNS ?= 1000000

.PHONY: all run test sanitize fuzz soak clean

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

# The fuzz targets (clang and libFuzzer), each run FUZZ_SECONDS from its seed corpus; what they
# find goes to $(FUZZ_BUILD)/corpus. The targets work in a scratch directory of their own.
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
soak: all
	cd $(BUILD) && KOB_SOAK_TURNS=$(SOAK_TURNS) ./tests/kob_tests --gtest_filter='SoakTest.RandomGames*'

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD)

# Two commands are all a newcomer needs: `make run` and `make test`.
BUILD      ?= build
ASAN_BUILD ?= build-asan
JOBS       ?= $(shell nproc)
CMAKE_GEN  := -G Ninja

FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
# The short fuzz run of `make test`.
FUZZ_SMOKE_SECONDS ?= 5
# vedohelp print must stay within these on any file: going beyond is a finding.
HELP_PRINT_LIMITS := -rss_limit_mb=512 -timeout=5

.PHONY: all build deps test-deps run deb test unit e2e asan bench fuzz fuzz-smoke clang-tests format clean

# What is missing of the packages the build and the tests need is installed
# first (tools/install-deps.sh); when nothing is, that is a quick look.
all: deps
	@$(MAKE) --no-print-directory build

build: $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

deps:
	@bash tools/install-deps.sh build

test-deps:
	@bash tools/install-deps.sh test

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) $(CMAKE_GEN)

# Builds only what running needs, then starts the program in a working
# directory of its own, so the files it writes stay out of the source tree.
# Ctrl-Break ends it as an interrupt does (status 130): a way out the user
# chose, not a failure of make.
run: deps
	@$(MAKE) --no-print-directory $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target vedo_run
	mkdir -p $(BUILD)/run
	cd $(BUILD)/run && { ../bin/vedo || { status=$$?; [ $$status -eq 130 ] || exit $$status; }; }

# A Debian package from the install rules: $(BUILD)/vedo_<version>-1_<arch>.deb.
# Its maintainer is DEB_MAINTAINER ("Name <address>"), else git's user.name
# and user.email; it says which it took.
DEB_MAINTAINER ?=
deb:
	@bash tools/install-deps.sh deb
	@$(MAKE) --no-print-directory $(BUILD)/build.ninja
	@maintainer=$$(DEB_MAINTAINER='$(DEB_MAINTAINER)' bash tools/deb_maintainer.sh) && \
	  cmake -S . -B $(BUILD) "-DVEDO_DEB_MAINTAINER=$$maintainer" > /dev/null
	cmake --build $(BUILD) -j $(JOBS) --target vedo_run vedo_man vedo_package_docs
	cd $(BUILD) && cpack -G DEB

# The tests read the shipped texts from the source tree this names; ctest
# sets it for the first build's tests.
TESTS_ENV := VEDO_SOURCE_DIR=$(CURDIR)

test: test-deps
	@$(MAKE) --no-print-directory build asan
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	$(TESTS_ENV) $(ASAN_BUILD)/bin/vedo_tests --gtest_brief=1
	@if command -v clang++ >/dev/null 2>&1; then $(MAKE) --no-print-directory clang-tests fuzz-smoke; \
	else echo "clang++ not found: no clang build of the tests and no fuzz run (the corpus replay ran under the sanitizers)"; fi

unit: all
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS) -E '^e2e\.'

e2e: test-deps
	@$(MAKE) --no-print-directory build
	ctest --test-dir $(BUILD) --output-on-failure -R '^e2e\.'

$(ASAN_BUILD)/build.ninja:
	cmake -S . -B $(ASAN_BUILD) $(CMAKE_GEN) -DVEDO_SANITIZE=ON -DVEDO_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug

asan: $(ASAN_BUILD)/build.ninja
	cmake --build $(ASAN_BUILD) -j $(JOBS) --target vedo_tests

# The benchmarks, then bytes per key and memory beside gtypist where it is
# installed (apt-get install gtypist), on a pseudo-terminal.
bench: deps
	@$(MAKE) --no-print-directory $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target vedo_bench vedo_run
	$(BUILD)/bin/vedo_bench
	python3 bench/side_by_side.py $(BUILD)

FUZZ_CONFIGURE = CXX=clang++ cmake -S . -B $(FUZZ_BUILD) $(CMAKE_GEN) -DVEDO_BENCH=OFF -DVEDO_FUZZ=ON

# Every fuzz target for FUZZ_SECONDS each; needs clang. A target whose seeds
# lie in fuzz/corpus/<name> starts from a copy of them (new inputs stay in
# the build directory).
fuzz:
	@bash tools/install-deps.sh fuzz
	$(FUZZ_CONFIGURE)
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target vedo_fuzz
	for target in $(FUZZ_BUILD)/bin/*_fuzz; do \
	  name=$$(basename $$target _fuzz); corpus=$(FUZZ_BUILD)/corpus/$$name; mkdir -p $$corpus; \
	  if [ -d fuzz/corpus/$$name ]; then cp fuzz/corpus/$$name/* $$corpus/; fi; \
	  limits=; [ $$name = help_print ] && limits="$(HELP_PRINT_LIMITS)"; \
	  $$target -max_total_time=$(FUZZ_SECONDS) $$limits $$corpus || exit 1; done

# The unit tests built with clang as well, in the fuzz build (whose libraries
# `fuzz-smoke` needs anyway), and run there under its sanitizers; any
# undefined behaviour fails the run.
clang-tests:
	$(FUZZ_CONFIGURE) > /dev/null
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target vedo_tests
	$(TESTS_ENV) UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 $(FUZZ_BUILD)/bin/vedo_tests --gtest_brief=1

# The help reader fuzzed for a few seconds, from its seeds; three more
# targets for a moment.
fuzz-smoke:
	$(FUZZ_CONFIGURE) > /dev/null
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target help_reader_fuzz
	rm -rf $(FUZZ_BUILD)/smoke && mkdir -p $(FUZZ_BUILD)/smoke && cp fuzz/corpus/help_reader/* $(FUZZ_BUILD)/smoke/
	$(FUZZ_BUILD)/bin/help_reader_fuzz -max_total_time=$(FUZZ_SMOKE_SECONDS) $(FUZZ_BUILD)/smoke \
	  > $(FUZZ_BUILD)/smoke.log 2>&1 || { tail -n 40 $(FUZZ_BUILD)/smoke.log; exit 1; }
	tail -n 1 $(FUZZ_BUILD)/smoke.log
	@# The targets that work in a directory of their own, a second each, on a
	@# corpus path relative to here as `make fuzz` gives it; each must leave
	@# nothing in its temporary directory when it ends.
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target register_list_fuzz exercise_run_fuzz exercise_file_fuzz
	for name in register_list exercise_run exercise_file; do \
	  rm -rf $(FUZZ_BUILD)/smoke-$$name $(FUZZ_BUILD)/smoke-tmp-$$name; \
	  mkdir -p $(FUZZ_BUILD)/smoke-$$name $(FUZZ_BUILD)/smoke-tmp-$$name; \
	  TMPDIR=$(abspath $(FUZZ_BUILD))/smoke-tmp-$$name $(FUZZ_BUILD)/bin/$${name}_fuzz -max_total_time=1 $(FUZZ_BUILD)/smoke-$$name \
	    > $(FUZZ_BUILD)/smoke-$$name.log 2>&1 || { tail -n 40 $(FUZZ_BUILD)/smoke-$$name.log; exit 1; }; \
	  left=$$(ls -A $(FUZZ_BUILD)/smoke-tmp-$$name); \
	  [ -z "$$left" ] || { echo "$${name}_fuzz left behind: $$left"; exit 1; }; done
	@# vedohelp print from its seeds, bounded: running away is a finding.
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target help_print_fuzz
	rm -rf $(FUZZ_BUILD)/smoke-help_print && cp -r fuzz/corpus/help_print $(FUZZ_BUILD)/smoke-help_print
	$(FUZZ_BUILD)/bin/help_print_fuzz $(HELP_PRINT_LIMITS) -max_total_time=2 $(FUZZ_BUILD)/smoke-help_print \
	  > $(FUZZ_BUILD)/smoke-help_print.log 2>&1 || { tail -n 40 $(FUZZ_BUILD)/smoke-help_print.log; exit 1; }

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(WEB_BUILD)
include web.mk

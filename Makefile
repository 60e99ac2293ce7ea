# Entry points: `make run` plays the level headless with the autopilot, `make play` opens it in a window,
# `make test` runs the whole suite.
# `make fuzz FUZZ_SECONDS=600` builds the fuzz targets (clang, sanitizers) and runs each that long.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
SEASIDE = build/default/apps/seaside/seaside
VIEWER = build/default/apps/viewer/seaside-viewer

FUZZ_SECONDS ?= 60

CONFIGURE_LOG = build/configure-default.log

.PHONY: setup configure build run play test asan bench fuzz clean

# `make setup` asks for everything; each command below asks only for what it builds.
setup:
	@bash scripts/setup.sh all

# The configure output is kept in $(CONFIGURE_LOG): it says why the viewer was left out, if it was.
configure:
	@mkdir -p build
	@cmake --preset default > $(CONFIGURE_LOG) 2>&1 || { cat $(CONFIGURE_LOG) >&2; exit 1; }

build: configure
	@cmake --build --preset default -j $(JOBS)

# Builds only the runner: no tests, no benchmarks, no viewer.
run:
	@bash scripts/setup.sh run
	@$(MAKE) --no-print-directory configure
	@cmake --build --preset default -j $(JOBS) --target seaside
	@$(SEASIDE) --autopilot $(ARGS)

# Builds only the viewer.
play:
	@bash scripts/setup.sh play
	@$(MAKE) --no-print-directory configure
	@ninja -C build/default -t targets all 2>/dev/null | grep -q '^seaside-viewer:' || \
	  { echo "make play: the viewer is not part of this build; $(CONFIGURE_LOG) says why:" >&2; \
	    grep -i viewer $(CONFIGURE_LOG) >&2 || true; exit 1; }
	@cmake --build --preset default -j $(JOBS) --target seaside-viewer
	@$(VIEWER) $(ARGS)

test:
	@bash scripts/setup.sh test
	@$(MAKE) --no-print-directory build
	@ctest --preset default -j $(JOBS)

asan:
	@bash scripts/setup.sh test
	@cmake --preset asan > /dev/null
	@cmake --build --preset asan -j $(JOBS)
	@ctest --preset asan -j $(JOBS)

fuzz:
	@bash scripts/setup.sh fuzz
	@cmake --preset fuzz > /dev/null
	@cmake --build --preset fuzz -j $(JOBS)
	@bash fuzz/run.sh $(FUZZ_SECONDS)

bench:
	@bash scripts/setup.sh bench
	@$(MAKE) --no-print-directory configure
	@cmake --build --preset default -j $(JOBS)
	@for b in build/default/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

clean:
	@rm -rf build

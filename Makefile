# Entry points: `make run` plays the level headless with the autopilot, `make play` opens it in a window,
# `make test` runs the whole suite.
# `make fuzz FUZZ_SECONDS=600` builds the fuzz targets (clang, sanitizers) and runs each that long.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
SEASIDE = build/default/apps/seaside/seaside
VIEWER = build/default/apps/viewer/seaside-viewer

FUZZ_SECONDS ?= 60

.PHONY: setup configure build run play test asan bench fuzz clean

setup:
	@bash scripts/setup.sh

configure: setup
	@cmake --preset default > /dev/null

build: configure
	@cmake --build --preset default -j $(JOBS)

run: build
	@$(SEASIDE) --autopilot $(ARGS)

play: build
	@test -x $(VIEWER) || { echo "make play: seaside-viewer was not built (see the configure output)" >&2; exit 1; }
	@$(VIEWER) $(ARGS)

test: build
	@ctest --preset default -j $(JOBS)

asan: setup
	@cmake --preset asan > /dev/null
	@cmake --build --preset asan -j $(JOBS)
	@ctest --preset asan -j $(JOBS)

fuzz: setup
	@cmake --preset fuzz > /dev/null
	@cmake --build --preset fuzz -j $(JOBS)
	@bash fuzz/run.sh $(FUZZ_SECONDS)

bench: build
	@for b in build/default/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

clean:
	@rm -rf build

# The commands a person types. The build itself is CMake's: see CMakePresets.json.
.PHONY: help play play-online build test test-threads soak format lint bench screens proofread clean packages
BIN := build/release/bin

help:
	@echo "make play         install what is missing, build and open the game"
	@echo "make play-online  the same, against a local server that runs as long as the game"
	@echo "make test         build with the sanitizers and run every test"
	@echo "make test-threads run the online tests under the thread sanitizer"
	@echo "make soak         try for an hour to break the game"
	@echo "make build        put the optimised programs in $(BIN)/"
	@echo "make bench        run the benchmarks"
	@echo "make screens      take the README's screenshots again"
	@echo "make proofread    check that the texts fit, in every language"
	@echo "make format       format the sources"
	@echo "make lint         run clang-tidy"
	@echo "make clean        remove everything that was built"

packages:
	@scripts/install-packages

build/%/build.ninja: | packages
	cmake --preset $*

play: packages build/release/build.ninja
	cmake --build --preset release --target tindra
	$(BIN)/tindra

# Its player is kept apart from the offline one, whom the server does not know.
play-online: packages build/release/build.ninja
	cmake --build --preset release --target tindra tindra-backend
	scripts/with-backend $(BIN)/tindra-backend --data-dir build/online/server -- \
	    $(BIN)/tindra --data-dir build/online/player

build: packages build/release/build.ninja
	cmake --build --preset release

test: packages build/sanitize/build.ninja
	cmake --build --preset sanitize
	@ctest --preset sanitize -j $$(nproc) || \
	    { echo "Tests failed. Repeat just those with: ctest --preset sanitize --rerun-failed"; exit 1; }

test-threads: packages build/threads/build.ninja
	cmake --build --preset threads
	build/threads/bin/online_tests --gtest_brief=1

# Outside CI: it takes the better part of an hour. One trial: make soak SOAK="monkey --seed 7 --inputs 2000"
soak: packages build/sanitize/build.ninja
	cmake --build --preset sanitize --target tindra-drive tindra-backend fuzzers
	tests/soak/run $(SOAK)

bench: build
	$(BIN)/tindra-bench

screens: build
	SDL_VIDEODRIVER=offscreen tests/play/run $(BIN)/tindra-drive docs/screens/screens.play build/release/screens
	cp build/release/screens/*.png docs/screens/

proofread: packages build/sanitize/build.ninja
	cmake --build --preset sanitize --target tindra-drive
	scripts/proofread build/sanitize

format: packages
	scripts/format

lint: build
	scripts/lint

clean:
	rm -rf build

# Zorvi Studio: every set-up step behind two commands, `make run` and `make test`.
BUILD      ?= build
GENERATOR  ?= Ninja
JOBS       ?= $(shell nproc)
CMAKE_ARGS ?=
CTEST_ARGS ?=
PREFIX     ?= /usr/local
APP        := $(BUILD)/app/zorvi-studio

.PHONY: all deps configure build test run bench release sanitize tsan fuzz install package clean

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -G $(GENERATOR) $(CMAKE_ARGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) $(CTEST_ARGS)

run: build
	@if [ -x $(APP) ]; then exec $(APP); else echo "zorvi-studio is not built yet: the application does not exist"; exit 1; fi

# The program, its module and its data under $(PREFIX) (DESTDIR honoured). A build folder that exists is only
# brought up to date, not configured again, so that `sudo make install` after a build as the user leaves no file of
# the build owned by root but the install manifest (unless something had to be rebuilt), which the next install
# replaces whoever runs it.
install:
	@[ -f $(BUILD)/CMakeCache.txt ] || $(MAKE) --no-print-directory configure
	@cmake --build $(BUILD) -j $(JOBS)
	@rm -f $(BUILD)/install_manifest.txt
	@cmake --install $(BUILD) --prefix $(PREFIX)

# The Debian package of what `install` installs, in the build folder.
package: build
	@cd $(BUILD) && cpack -G DEB

bench: build
	@scripts/run-benchmarks $(BUILD)

# A Release build of everything, tests and benchmarks included, with the warnings as errors: GCC 12 warns at -O3
# where it does not at -O2 (-Wrestrict on string concatenations), and a user's Release build must not stop there.
release: deps
	@cmake -S . -B build-release -G $(GENERATOR) -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build build-release -j $(JOBS)

# The libraries' tests under AddressSanitizer + UndefinedBehaviorSanitizer, in a build folder of their own.
sanitize: deps
	@cmake -S . -B build-asan -G $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DZORVI_BUILD_APP=OFF -DZORVI_BUILD_BENCH=OFF \
	  -DZORVI_SANITIZE=address,undefined >/dev/null
	@cmake --build build-asan -j $(JOBS)
	@cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

# The threaded parts (tests labelled "threads") under ThreadSanitizer.
tsan: deps
	@cmake -S . -B build-tsan -G $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DZORVI_BUILD_APP=OFF -DZORVI_BUILD_BENCH=OFF \
	  -DZORVI_SANITIZE=thread >/dev/null
	@cmake --build build-tsan -j $(JOBS)
	@cd build-tsan && TSAN_OPTIONS=halt_on_error=1 ctest --output-on-failure -j $(JOBS) -L threads

# libFuzzer targets for the readers of outside files (clang).
fuzz: deps
	@CC=clang CXX=clang++ cmake -S . -B build-fuzz -G $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DZORVI_BUILD_APP=OFF -DZORVI_BUILD_BENCH=OFF -DBUILD_TESTING=OFF -DZORVI_FUZZ=ON >/dev/null
	@cmake --build build-fuzz -j $(JOBS)
	@echo "fuzz targets are in build-fuzz/fuzz/"

clean:
	rm -rf $(BUILD) build-release build-asan build-tsan build-fuzz

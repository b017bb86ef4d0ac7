# One entry point: make (build), make run, make test, make deps, make fuzz,
# make package.
BUILD_DIR ?= build
GENERATOR := $(shell command -v ninja >/dev/null 2>&1 && echo "-G Ninja")
CMAKE_FLAGS ?=
DEB_PACKAGES := cmake ninja-build g++ libncurses-dev libgtest-dev libgmock-dev tmux screen yasr fenrir python3-enchant \
  clang-tidy locales pkg-config libcairo2-dev libfreetype-dev fonts-dejavu-core poppler-utils dpkg-dev man-db lintian \
  chromium nodejs pandoc cmark w3m
ARGS ?=

.PHONY: all configure build run test deps browser-deps clean sanitize tidy fuzz bench package

all: build

configure:
	@if [ -f $(BUILD_DIR)/CMakeCache.txt ]; then cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS) >/dev/null; \
	else cmake -S . -B $(BUILD_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS); fi

build: configure
	cmake --build $(BUILD_DIR) --parallel

# Builds the program alone, not the tests and tools, and runs it.
run: deps configure
	cmake --build $(BUILD_DIR) --parallel --target tradewise
	$(BUILD_DIR)/tradewise --data data $(ARGS)

# The Debian package, built for /usr in its own directory with Debian's
# build flags (all the hardening: stack protector, fortified functions,
# relocations read-only and bound at start; the C++ program takes the
# preprocessor's and the C++ compiler's flags), then checked by lintian
# and tried as a user gets it: unpacked, its --version, its manual page,
# its documents, a first start.
BUILDFLAGS = DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get
package: deps
	cmake -S . -B build-package $(GENERATOR) -DCMAKE_BUILD_TYPE=Release \
	  -DCMAKE_INSTALL_PREFIX=/usr -DBUILD_TESTING=OFF \
	  "-DCMAKE_CXX_FLAGS=$$($(BUILDFLAGS) CPPFLAGS) $$($(BUILDFLAGS) CXXFLAGS)" \
	  "-DCMAKE_EXE_LINKER_FLAGS=$$($(BUILDFLAGS) LDFLAGS)" $(CMAKE_FLAGS)
	cmake --build build-package --parallel
	cd build-package && cpack -G DEB
	tools/package-smoke.sh build-package/tradewise_*.deb

test: deps build
	cd $(BUILD_DIR) && ctest --output-on-failure --parallel $$(nproc)

# Static analysis of src/ and tools/ with the checks in .clang-tidy; any
# finding fails.
tidy: deps build
	run-clang-tidy -p $(BUILD_DIR) -quiet "$(CURDIR)/src/" "$(CURDIR)/tools/" >$(BUILD_DIR)/tidy.log 2>&1 || { cat $(BUILD_DIR)/tidy.log; exit 1; }
	@echo "clang-tidy: src/ and tools/ are clean"

# The terminal benchmark (bench/): the program in a pseudo-terminal, bytes
# per action against their floor, latency, CPU per key, idle wake-ups; then
# the same for a plain ncurses menu (bench/plainmenu.cpp) to compare with.
# Options to the benchmark go in ARGS, for example ARGS="--reps 100 --bytes".
BENCH_CXX ?= $(or $(shell command -v c++ 2>/dev/null),g++)
BENCH_FLAGS := -std=c++20 -O2 -Wall -Wextra -Wshadow -Wpedantic -Wold-style-cast -Werror
bench: deps build
	$(BENCH_CXX) $(BENCH_FLAGS) -o $(BUILD_DIR)/termbench bench/termbench.cpp bench/Emulator.cpp bench/Floor.cpp -lutil
	$(BENCH_CXX) $(BENCH_FLAGS) -o $(BUILD_DIR)/plainmenu bench/plainmenu.cpp -lncursesw
	$(BUILD_DIR)/termbench --program $(BUILD_DIR)/tradewise --data data --compare $(BUILD_DIR)/plainmenu $(ARGS)

# Tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize: deps
	$(MAKE) test BUILD_DIR=build-sanitize CMAKE_FLAGS="-DTRADEWISE_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug"

deps:
	@missing=""; for p in $(DEB_PACKAGES); do \
	  dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	command -v npm >/dev/null 2>&1 || missing="$$missing npm"; \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $$missing; \
	  else \
	    echo "Missing packages. Run:"; echo "  sudo apt-get install -y$$missing"; exit 1; \
	  fi; \
	fi
	@$(MAKE) --no-print-directory browser-deps

# The browser check's npm packages (tests/browser), pinned by its lock file;
# installed again only when the lock file changes. No install script runs,
# so nothing downloads a browser: the check starts the system's Chromium.
BROWSER_DIR := tests/browser
browser-deps:
	@if [ ! -f $(BROWSER_DIR)/node_modules/.package-lock.json ] || \
	  [ $(BROWSER_DIR)/package-lock.json -nt $(BROWSER_DIR)/node_modules/.package-lock.json ]; then \
	  cd $(BROWSER_DIR) && npm ci --ignore-scripts --no-audit --no-fund; fi

# Fuzz targets: built with clang, libFuzzer and the sanitizers in
# build-fuzz, each run for FUZZ_SECONDS on its corpus (fuzz/run.sh); fails
# when one finds a crash. Installs clang and its runtimes when missing.
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 15
FUZZ_PACKAGES := clang libclang-rt-dev
FUZZ_TARGETS := field_reader topic_reader disk_config firm_profile worksheet key_decoder

fuzz: deps
	@$(MAKE) --no-print-directory deps DEB_PACKAGES="$(FUZZ_PACKAGES)"
	cmake -S . -B $(FUZZ_DIR) $(GENERATOR) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DTRADEWISE_FUZZ=ON -DTRADEWISE_SANITIZE=ON -DBUILD_TESTING=OFF \
	  "-DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link -D_GLIBCXX_ASSERTIONS" >/dev/null
	cmake --build $(FUZZ_DIR) --parallel --target $(addsuffix _fuzz,$(FUZZ_TARGETS))
	fuzz/run.sh $(FUZZ_DIR) $(FUZZ_SECONDS) $(FUZZ_TARGETS)

clean:
	rm -rf $(BUILD_DIR) build-sanitize build-package $(FUZZ_DIR)

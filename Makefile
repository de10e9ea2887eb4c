# The commands of the README: `make run`, `make run-term`, `make test`, `make check`, `make soak`,
# `make fuzz`, `make package`, `make web`, `make web-run`, `make windows` and `make wordlist` (see
# data/README.md). Each installs only the Debian packages that are missing (through sudo when not
# root), then configures and builds: in build/, `make run` only the game (`make run-term` its
# terminal edition), `make check` the quick tier of the tests, the others everything they need
# (tests, the sanitized random player, the fuzz targets where clang's sanitizer runtime is
# installed, the tools); `make web` the web edition in build-web/, `make windows` the Windows
# edition in build-windows/; `make wordlist` regenerates data/ZURVOD.TXT.

BUILD_DIR ?= build
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
# Warnings are errors in every build made here (and so in CI); a plain `cmake` configure leaves
# them warnings.
WERROR := -DZURVO_WERROR=ON
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

# What building and running the game needs (zlib for the icon tool, which the configuration finds;
# ncursesw for the terminal edition).
RUN_PACKAGES := build-essential cmake pkg-config libsdl2-dev libsdl2-ttf-dev \
  libfontconfig-dev libx11-dev fonts-liberation zlib1g-dev libncurses-dev
# What the quick tier of the tests needs on top (`make check`): GoogleTest and the format check
# (and node, for the tests of the page's modules).
CHECK_PACKAGES := libgtest-dev clang-format
# What building the Windows edition needs on top: MinGW-w64 (the posix flavour, whose steady
# clock is monotonic).
WINDOWS_PACKAGES := g++-mingw-w64-x86-64-posix
WINDOWS_DIR ?= build-windows
# What the whole test suite needs on top (the web edition's tests run it in Chromium, driven from
# node; the Windows edition's under Wine; the terminal edition's in tmux, with the terminal
# descriptions of ncurses-term).
TEST_PACKAGES := $(CHECK_PACKAGES) python3 xvfb xdotool x11-utils imagemagick xauth x11-xkb-utils x11-xserver-utils \
  libxtst6 desktop-file-utils dpkg-dev file lintian appstream man-db clang libclang-rt-14-dev \
  emscripten chromium $(WINDOWS_PACKAGES) wine wine64 tmux ncurses-term
# What building the web edition needs on top: Emscripten; node serves the site for `make web-run`.
WEB_PACKAGES := emscripten
WEB_DIR ?= build-web
# What building the Debian package needs on top (dpkg-shlibdeps, and `file` to find the programs).
PACKAGE_PACKAGES := dpkg-dev file
# What the benchmarks need on top: the search's benchmark, the waits of the real program
# under Xvfb (bench/pauses.py) and of the terminal edition in tmux (bench/term.py).
BENCH_PACKAGES := libbenchmark-dev python3-xlib xvfb xdotool tmux ncurses-term

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

# node and npm are taken from Debian only when the commands are missing: a node installed
# otherwise brings its own npm, which Debian's npm package would conflict with.
define install_node
	@missing=$$(command -v node >/dev/null || echo nodejs; command -v npm >/dev/null || echo npm); \
	if [ -n "$$missing" ]; then \
	  echo "Installing: $$missing"; \
	  $(SUDO) apt-get update -qq && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq $$missing; \
	fi
endef

define install_missing
	@missing=$$(for p in $(1); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed$$' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing: $$missing"; \
	  $(SUDO) apt-get update -qq && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq $$missing; \
	fi
endef

.PHONY: run run-term test check check-deps soak fuzz bench bench-web package build configure deps test-deps bench-deps \
  package-deps clean web web-run web-deps windows windows-deps wordlist

deps:
	$(call install_missing,$(RUN_PACKAGES))

check-deps: deps
	$(call install_missing,$(CHECK_PACKAGES))
	$(call install_node)

test-deps: deps
	$(call install_missing,$(TEST_PACKAGES))
	$(call install_node)

web-deps: deps
	$(call install_missing,$(WEB_PACKAGES))
	$(call install_node)

bench-deps: deps
	$(call install_missing,$(BENCH_PACKAGES))

windows-deps: deps
	$(call install_missing,$(WINDOWS_PACKAGES))

package-deps: deps
	$(call install_missing,$(PACKAGE_PACKAGES))

configure: deps
	cmake -S . -B $(BUILD_DIR) $(WERROR) $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

# Only the game: the configuration copies the word list into the build folder, where the game
# reads ZURVOD.TXT from its current folder.
run: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target zurvo
	cd $(BUILD_DIR) && ./zurvo

# The terminal edition in the terminal it is started from, in the build folder like `make run`.
run-term: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target zurvo-term
	cd $(BUILD_DIR) && ./zurvo-term

# The word list's generator and its raw sources (shared/wordsrc beside the repository unless
# WORDSRC says otherwise): `make test` installs the generator's pinned packages, and the data test
# then regenerates data/ZURVOD.TXT and compares it byte for byte wherever the sources are at hand
# (about five seconds).
WORDSRC ?= $(abspath ../shared/wordsrc)
define install_wordlist_tools
	cd tools/wordlist && npm ci --no-audit --no-fund --loglevel=error
endef

test: test-deps build
	$(call install_wordlist_tools) || echo "no packages for the word list generator: its test is skipped"
	cd $(BUILD_DIR) && ZURVO_WORDSRC=$(WORDSRC) ctest --output-on-failure -j $(JOBS)

# Regenerates data/ZURVOD.TXT from the sources (`make wordlist WORDSRC=...`).
wordlist:
	$(call install_node)
	$(call install_wordlist_tools)
	cd tools/wordlist && node make-wordlist.js $(WORDSRC)

# The quick tier: the test groups (CTest labels) that need no X server, browser, packaging,
# fuzzing or random player, built and run on their own. tests/CMakeLists.txt lists their
# programs in the target zurvo_quick_tests.
QUICK_LABELS := unit|platform|tool|format
check: check-deps configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target zurvo_quick_tests
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS) -L '^($(QUICK_LABELS))$$'


# Many random games through the sanitized random player on all cores, with one summary; the
# output of failing runs goes to $(BUILD_DIR)/soak.log. `make soak GAMES=100000`.
GAMES ?= 10000
soak: test-deps configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target zurvo_monkey
	/usr/bin/python3 tools/soak/soak.py $(BUILD_DIR)/tests/monkey/zurvo_monkey --games $(GAMES) \
	  --jobs $(JOBS) --log $(BUILD_DIR)/soak.log

# The three fuzz targets at once, FUZZ_SECONDS each, with one summary per target; what they find
# stays in $(BUILD_DIR)/fuzz-run. `make fuzz FUZZ_SECONDS=3600`.
FUZZ_SECONDS ?= 600
fuzz: test-deps configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target fuzz_word_list_target fuzz_board_target \
	  fuzz_saved_game_target
	/usr/bin/python3 tools/fuzz/fuzz.py $(BUILD_DIR) --seconds $(FUZZ_SECONDS)

bench: bench-deps
	cmake -S . -B $(BUILD_DIR)-bench $(WERROR) -DCMAKE_BUILD_TYPE=Release -DZURVO_BUILD_TESTS=OFF -DZURVO_BUILD_BENCH=ON
	cmake --build $(BUILD_DIR)-bench -j $(JOBS) --target zurvo_bench zurvo zurvo-term
	cd $(BUILD_DIR)-bench && ./bench/zurvo_bench
	/usr/bin/python3 bench/pauses.py $(BUILD_DIR)-bench/zurvo
	/usr/bin/python3 bench/term.py $(BUILD_DIR)-bench/zurvo-term

# The web edition as a static site in $(WEB_DIR)/site: the glyph baker is built natively first,
# then the game with Emscripten, on one core and at low priority (it is heavy).
web: web-deps
	cmake -S . -B $(WEB_DIR)/native $(WERROR) -DCMAKE_BUILD_TYPE=Release -DZURVO_BUILD_TESTS=OFF
	nice -n 10 cmake --build $(WEB_DIR)/native -j $(JOBS) --target zurvo-glyphs zurvo_icon \
	  zurvo_page_constants
	ZURVO_WERROR=ON nice -n 10 web/build.sh $(WEB_DIR)/native/tools/glyphs/zurvo-glyphs \
	  $(WEB_DIR)/native/tools/icon/zurvo_icon \
	  $(WEB_DIR)/native/tools/page-constants/zurvo_page_constants $(WEB_DIR) $(WEB_DIR)/site

# Serves the site on http://127.0.0.1:8080/ until Ctrl+C.
web-run: web
	node web/serve.mjs $(WEB_DIR)/site 8080

# The web edition in Chromium: first frame, bytes transferred, memory, pauses, the computer's turn;
# then Lighthouse's scores and the first picture against a bare canvas page's (bench/lighthouse.mjs,
# Lighthouse pinned by bench/lighthouse/package-lock.json, installed into the build folder).
bench-web: web test-deps bench-deps
	cmake -S . -B $(BUILD_DIR)-bench $(WERROR) -DCMAKE_BUILD_TYPE=Release -DZURVO_BUILD_TESTS=OFF -DZURVO_BUILD_BENCH=ON
	cmake --build $(BUILD_DIR)-bench -j $(JOBS) --target zurvo_heaviest_turn
	tests/web/setup.sh $(BUILD_DIR)/node-packages
	ZURVO_NODE_PACKAGES=$(abspath $(BUILD_DIR))/node-packages node bench/web.mjs $(WEB_DIR)/site \
	  $(BUILD_DIR)-bench
	mkdir -p $(BUILD_DIR)/lighthouse-packages
	cp bench/lighthouse/package.json bench/lighthouse/package-lock.json $(BUILD_DIR)/lighthouse-packages/
	cd $(BUILD_DIR)/lighthouse-packages && npm ci --no-audit --no-fund --loglevel=error
	ZURVO_NODE_PACKAGES=$(abspath $(BUILD_DIR))/node-packages \
	  ZURVO_LIGHTHOUSE_PACKAGES=$(abspath $(BUILD_DIR))/lighthouse-packages \
	  node bench/lighthouse.mjs $(WEB_DIR)/site

# The Windows edition: $(WINDOWS_DIR)/zurvo-<version>-windows.zip with the static zurvo.exe, the
# word list, the licences and a read-me. The glyph baker and the icon tool are built natively
# first, in $(WINDOWS_DIR)/native.
windows: windows-deps
	cmake -S . -B $(WINDOWS_DIR)/native $(WERROR) -DCMAKE_BUILD_TYPE=Release -DZURVO_BUILD_TESTS=OFF
	cmake --build $(WINDOWS_DIR)/native -j $(JOBS) --target zurvo_icon zurvo-glyphs
	$(WINDOWS_DIR)/native/tools/glyphs/zurvo-glyphs $(WINDOWS_DIR)/glyphs.new.cpp >/dev/null
	cmp -s $(WINDOWS_DIR)/glyphs.new.cpp $(WINDOWS_DIR)/glyphs.cpp || \
	  cp $(WINDOWS_DIR)/glyphs.new.cpp $(WINDOWS_DIR)/glyphs.cpp
	cmake -S . -B $(WINDOWS_DIR) $(WERROR) -DCMAKE_BUILD_TYPE=Release -DZURVO_BUILD_TESTS=OFF \
	  -DCMAKE_TOOLCHAIN_FILE=packaging/windows/mingw-w64.cmake \
	  -DZURVO_GLYPHS_SOURCE=$(abspath $(WINDOWS_DIR))/glyphs.cpp \
	  -DZURVO_ICON_TOOL=$(abspath $(WINDOWS_DIR))/native/tools/icon/zurvo_icon
	cmake --build $(WINDOWS_DIR) -j $(JOBS) --target zurvo_zip

# The Debian package: $(BUILD_DIR)/zurvo_<version>_<architecture>.deb.
package: package-deps build
	cd $(BUILD_DIR) && cpack -G DEB

clean:
	rm -rf $(BUILD_DIR) $(BUILD_DIR)-bench $(WEB_DIR) $(WINDOWS_DIR)

# The two commands of the README: `make run` and `make test`. Both install what is missing first.
PRESET ?= default
BUILD  := build/$(PRESET)

.PHONY: run test install bootstrap configure build deals fuzz-smoke

run: build
	./$(BUILD)/bin/solitaire

test: build
	ctest --preset $(PRESET) --output-on-failure
	$(MAKE) fuzz-smoke

# Every fuzz harness for a few seconds on its seed corpus (clang, libFuzzer, address and UB sanitizers).
fuzz-smoke: bootstrap
	cmake --preset fuzz
	cmake --build --preset fuzz
	tests/fuzz/run-fuzz

# Installs the game, its assets, menu entry, icons, metadata and man page under PREFIX.
PREFIX ?= /usr/local
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

bootstrap:
	scripts/bootstrap

configure: bootstrap
	cmake --preset $(PRESET)

build: configure
	cmake --build --preset $(PRESET)

# Regenerates the prepared deal resources byte for byte (not part of CI).
deals: build
	scripts/make-deals $(BUILD)/bin/dealgen

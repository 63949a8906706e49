# Thin wrapper around CMake: every target first makes sure the system packages are present.
BUILD_DIR ?= build
SAMPLE_DIR ?= sample-saves
JOBS ?= 2

.PHONY: deps configure build run test bench sample clean

deps:
	@./scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

sample: build
	@[ -d $(SAMPLE_DIR) ] || ./$(BUILD_DIR)/make-sample-saves $(SAMPLE_DIR)

run: sample
	./$(BUILD_DIR)/velmora

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: build
	./$(BUILD_DIR)/velmora-bench

clean:
	rm -rf $(BUILD_DIR)

# VEDO as a web page (included by the Makefile).
WEB_BUILD ?= build-web
WEB_PORT  ?= 8080
# emcc's JS optimiser wants Debian's own node modules.
WEB_ENV   := NODE_PATH=/usr/share/nodejs

.PHONY: web web-run test-web

# What the page takes from the native build first: the staged data with the
# help file, and the glyph table the page's font is picked by.
web: deps
	@bash tools/install-deps.sh web
	@$(MAKE) --no-print-directory $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target vedo_run glyph_table
	@if [ ! -f $(WEB_BUILD)/build.ninja ]; then \
	  $(WEB_ENV) emcmake cmake -S . -B $(WEB_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=MinSizeRel \
	    -DVEDO_NATIVE_BUILD=$(abspath $(BUILD)); fi
	$(WEB_ENV) cmake --build $(WEB_BUILD) -j $(JOBS)

# Serves the page's own files on this machine only (and prints the address).
web-run: web
	python3 tools/webpage/serve.py $(WEB_BUILD) $(WEB_PORT)

# The page's keys are checked against the native program's (vedo_key_cells).
test-web: web
	@bash tools/install-deps.sh web test
	cmake --build $(BUILD) -j $(JOBS) --target vedo_key_cells
	bash tests/web/run_web_tests.sh $(BUILD) $(WEB_BUILD)

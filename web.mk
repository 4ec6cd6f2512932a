# VEDO as a web page (included by the Makefile).
WEB_BUILD ?= build-web
WEB_PORT  ?= 8080
# emcc's JS optimiser wants Debian's own node modules.
WEB_ENV   := NODE_PATH=/usr/share/nodejs

.PHONY: web web-run test-web

# The native build first: it stages the data and has the help compiler and
# the glyph table the page's font is picked by.
web: deps
	@bash tools/install-deps.sh web
	@$(MAKE) --no-print-directory build
	@if [ ! -f $(WEB_BUILD)/build.ninja ]; then \
	  $(WEB_ENV) emcmake cmake -S . -B $(WEB_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=MinSizeRel \
	    -DVEDO_NATIVE_BUILD=$(abspath $(BUILD)); fi
	$(WEB_ENV) cmake --build $(WEB_BUILD) -j $(JOBS)

# Serves the page on this machine only.
web-run: web
	@echo "VEDO: http://127.0.0.1:$(WEB_PORT)/"
	cd $(WEB_BUILD) && python3 -m http.server $(WEB_PORT) --bind 127.0.0.1

test-web: web
	@bash tools/install-deps.sh web test
	bash tests/web/run_web_tests.sh $(BUILD) $(WEB_BUILD)

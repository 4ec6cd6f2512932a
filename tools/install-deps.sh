#!/usr/bin/env bash
# Installs the Debian packages that building and testing VEDO need, and only
# those that are missing. `make run`, `make test` and `.ci/run` call it; when
# nothing is missing it only looks, which takes a few milliseconds.
#
#   tools/install-deps.sh [--dry-run] [build] [test] [deb] [fuzz]
#
# build  compiler, CMake, Ninja, Python (the layer check) and the headers the
#        build needs (always)
# test   also tmux, for the end-to-end tests, and what the package and
#        manual-page tests use (dpkg-dev, lintian, man-db, groff)
# deb    also dpkg-shlibdeps (dpkg-dev), for make deb
# fuzz   also clang, for the fuzz targets
# web    also Emscripten and the Terminus fonts, for the web page (make web);
#        with test, Chromium and npm too (make test-web)
# --dry-run  prints the command it would run (or why it cannot), installs
#            nothing
#
# Commands are looked for along PATH and headers under VEDO_DEPS_ROOT (the
# file system root by default); the script's own test points both at fakes.
set -euo pipefail

dry_run=0
want_test=0
want_fuzz=0
want_deb=0
want_web=0
for arg in "$@"; do
  case $arg in
    --dry-run) dry_run=1 ;;
    build) ;;
    test) want_test=1 ;;
    fuzz) want_fuzz=1 ;;
    deb) want_deb=1 ;;
    web) want_web=1 ;;
    *)
      echo "install-deps: unknown argument '$arg'" >&2
      exit 2
      ;;
  esac
done

root=${VEDO_DEPS_ROOT:-}
missing=()
need_command() { command -v "$1" >/dev/null 2>&1 || missing+=("$2"); }
need_header() { [ -e "$root/usr/include/$1" ] || missing+=("$2"); }
need_file() { [ -e "$root$1" ] || missing+=("$2"); }

check() {
  missing=()
  need_command g++ g++
  need_command cmake cmake
  need_command ninja ninja-build
  need_command python3 python3
  need_header ncursesw/curses.h libncurses-dev
  need_header gtest/gtest.h libgtest-dev
  need_header gmock/gmock.h libgmock-dev
  need_header benchmark/benchmark.h libbenchmark-dev
  if [ "$want_test" = 1 ]; then need_command tmux tmux; fi
  if [ "$want_fuzz" = 1 ]; then need_command clang++ clang; fi
  if [ "$want_test" = 1 ] || [ "$want_deb" = 1 ]; then need_command dpkg-shlibdeps dpkg-dev; fi
  if [ "$want_test" = 1 ]; then need_command lintian lintian; fi
  if [ "$want_test" = 1 ]; then need_command man man-db; need_command groff groff-base; fi
  if [ "$want_web" = 1 ]; then
    need_command em++ emscripten
    need_file /usr/share/fonts/X11/misc/ter-u16n_ibm866.pcf.gz xfonts-terminus-dos
    need_file /usr/share/fonts/X11/misc/ter-u16n_unicode.pcf.gz xfonts-terminus
    if [ "$want_test" = 1 ]; then
      need_command chromium chromium
      need_command npm npm
    fi
  fi
}

check
[ ${#missing[@]} -eq 0 ] && exit 0

cannot() {
  echo "install-deps: VEDO needs these Debian packages, which are missing: ${missing[*]}" >&2
  echo "install-deps: $1; install them yourself (apt-get install ${missing[*]}) and run make again" >&2
  exit 1
}

if ! command -v apt-get >/dev/null 2>&1; then
  cannot "there is no apt-get here"
fi
# sudo clears the environment, so the front end is set on the far side.
as_root=()
if [ "$(id -u)" != 0 ]; then
  command -v sudo >/dev/null 2>&1 || cannot "installing needs root, and there is no sudo"
  as_root=(sudo)
fi
update=("${as_root[@]}" apt-get update -q)
# With what the packages recommend: clang's fuzzer run-time comes that way.
install=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}")
if [ "$dry_run" = 1 ]; then
  echo "${update[*]}"
  echo "${install[*]}"
  exit 0
fi

echo "install-deps: installing ${missing[*]}" >&2
if ! "${update[@]}" || ! "${install[@]}"; then
  echo "install-deps: apt-get failed; install ${missing[*]} yourself and run make again" >&2
  exit 1
fi

wanted=("${missing[@]}")
check
if [ ${#missing[@]} -gt 0 ]; then
  echo "install-deps: still missing after apt-get: ${missing[*]}" >&2
  exit 1
fi
echo "install-deps: installed ${wanted[*]}" >&2

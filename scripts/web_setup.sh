#!/usr/bin/env bash
# What web.sh and test.sh's fourth pass share: the page's packages, playwright-core from npm
# in the machine's cache, and the build of build-web/. Sourcing this file only defines the
# functions below; it needs scripts/setup.sh sourced first.

# Besides web_packages (scripts/setup.sh), with which emscripten builds the core: the native
# build it is compared with and the browser the page's test drives. npm comes with Debian's
# package of it where no npm is there already (a node from elsewhere brings its own, which
# Debian's would conflict with).
page_packages=(cmake g++ make python3 chromium)
web_cache=${PHYSCALC_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/physcalc}/web
playwright_version=1.66.1

# web_node_modules: installs playwright-core from npm into the cache, once per version, and
# prints its node_modules folder. It drives Debian's chromium and downloads no browser.
web_node_modules() {
  local folder="$web_cache/playwright-core-$playwright_version"
  if [ ! -f "$folder/finished" ]; then
    command -v npm >/dev/null || install_packages npm >&2 || return 1
    rm -rf "$folder"
    mkdir -p "$folder"
    PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm install --prefix "$folder" --no-audit --no-fund \
      --silent "playwright-core@$playwright_version" >&2 || return 1
    touch "$folder/finished"
  fi
  echo "$folder/node_modules"
}

# build_web_into FOLDER [--target TARGET]... [CMAKE OPTION]...: the native core's cases into
# FOLDER/native, then the site and the tests with emscripten into FOLDER (the site in
# FOLDER/site), the targets named or all.
build_web_into() {
  local folder="$top/$1" targets=() modules
  shift
  while [ "${1-}" = --target ]; do
    targets+=(--target "$2")
    shift 2
  done
  modules=$(web_node_modules) || return 1
  cmake -S "$top" -B "$folder/native" -DPHYSCALC_CORE_ONLY=ON -DBUILD_TESTING=ON \
    -DCMAKE_BUILD_TYPE=Release >/dev/null &&
    cmake --build "$folder/native" --parallel "$(nproc)" --target core_cases solve_time &&
    emcmake cmake -S "$top" -B "$folder" -DPHYSCALC_CORE_ONLY=ON -DCMAKE_BUILD_TYPE=MinSizeRel \
      -DPHYSCALC_NATIVE_CASES="$folder/native/web/tests/core_cases" \
      -DPHYSCALC_NODE_MODULES="$modules" "$@" >/dev/null &&
    cmake --build "$folder" --parallel "$(nproc)" "${targets[@]}"
}

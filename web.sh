#!/usr/bin/env bash
# Sets up on a fresh Debian 12 machine what the page needs, builds the site into
# build-web/site/ and serves it on http://127.0.0.1:8000/ until interrupted:
#   ./web.sh            set up, build, serve
#   ./web.sh --build    set up and build only
# The site is plain files: any static server serves build-web/site/ (docs/web.md).
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
source "$top/scripts/setup.sh"
source "$top/scripts/web_setup.sh"
install_packages "${web_packages[@]}" "${page_packages[@]}"
build_web_into build-web --target site
[ "${1-}" = --build ] && exit 0
exec node "$top/web/serve.mjs" "$top/build-web/site" 8000

#!/usr/bin/env bash
# Sets everything up on a fresh Debian 12 machine, builds and starts the program.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
source "$top/scripts/setup.sh"
exec "$top/build/app/physcalc"

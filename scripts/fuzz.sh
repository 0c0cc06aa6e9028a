#!/usr/bin/env bash
# Fuzzes the number parse and format against exact references, each for a bounded time on
# every core:
#   scripts/fuzz.sh [seconds per target, default 60]
# New inputs go to build-fuzz/corpus/; the seeds in fuzz/corpus/ are only read. A failing
# input is left as build-fuzz/crash-*; add it to the ordinary tests as a regression row.
set -euo pipefail
seconds=${1:-60}
source "$(dirname "$0")/setup.sh"
install_packages cmake make clang libgmp-dev

build_into build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DPHYSCALC_FUZZ=ON
cd "$top/build-fuzz"
processes=$(nproc)
for target in parse format; do
  mkdir -p "corpus/$target"
  started=$SECONDS
  # A text of 2000 bytes is far past what the exponent rule lets matter; -timeout fails any
  # input that takes longer than a second. The processes share the corpus, and the first
  # failing input stops them all.
  "./fuzz/${target}_fuzzer" -fork="$processes" -ignore_crashes=0 -max_total_time="$seconds" \
    -max_len=2000 -timeout=1 "corpus/$target" "$top/fuzz/corpus/$target" 2>&1 | tee "$target.log"
  # libFuzzer's last status line counts the inputs of all the processes: "#N: cov: …".
  inputs=$(grep -o '^#[0-9]*' "$target.log" | tail -n 1 | tr -d '#')
  echo "$target: $inputs inputs in $((SECONDS - started)) s on $processes processes"
done

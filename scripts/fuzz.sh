#!/bin/sh
# Runs a libFuzzer target over its seed corpus: scripts/fuzz.sh FUZZER CORPUS [SECONDS]
# (5 seconds unless given). The seeds are only read; inputs the run finds go to a scratch
# folder, and an input that breaks the target is kept as crash-* in FUZZ_ARTIFACTS (the
# current folder unless set), to be run again with: FUZZER crash-file.
set -eu
fuzzer=$1
seeds=$2
seconds=${3:-5}
found=$(mktemp -d)
trap 'rm -rf "$found"' EXIT
artifacts=${FUZZ_ARTIFACTS:-$(pwd)}
mkdir -p "$artifacts"
"$fuzzer" -max_total_time="$seconds" -seed=1 -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 -artifact_prefix="$artifacts/" "$found" "$seeds"

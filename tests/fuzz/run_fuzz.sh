#!/bin/sh
# Runs a libFuzzer target for a bounded time from a copy of the seed files, so that the inputs it
# finds never land in the source tree.
# Usage: run_fuzz.sh FUZZER SEED_DIR SECONDS [PATTERN]   (PATTERN picks the seeds, default "*")
set -eu
fuzzer=$1
seeds=$2
seconds=$3
pattern=${4:-*}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/corpus"
# shellcheck disable=SC2086
cp "$seeds"/$pattern "$work/corpus/" 2>/dev/null || true
cd "$work"
"$fuzzer" -max_total_time="$seconds" -max_len=262144 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 "$work/corpus"

#!/usr/bin/env bash
# A bounded run of one fuzz target from its seed corpus:
#   run.sh TARGET SEEDS WORKDIR SECONDS RSS_MB [WORKERS]
# New inputs go to WORKDIR/found (kept between runs), a crashing input to
# WORKDIR/artifacts. Any crash, sanitizer report, timeout (-timeout=2) or
# out-of-memory ends the run with a non-zero status; WORKERS > 1 runs that many
# processes on the same corpus for the same time (the long local runs).
set -euo pipefail
target=$1 seeds=$2 work=$3 seconds=$4 rss=$5 workers=${6:-1}
mkdir -p "$work/found" "$work/artifacts"
args=(-max_total_time="$seconds" -timeout=2 -rss_limit_mb="$rss" -malloc_limit_mb="$rss"
      -max_len=4096 -print_final_stats=1 -artifact_prefix="$work/artifacts/")
if [ "$workers" -gt 1 ]; then
    args+=(-workers="$workers" -jobs="$workers")
fi
cd "$work"
status=0
"$target" "${args[@]}" "$work/found" "$seeds" || status=$?
if [ "$workers" -gt 1 ]; then
    # With -jobs, each worker logs to fuzz-N.log; the parent's status does not tell
    # whether a worker found something, so the artifacts and the logs decide.
    if ls "$work"/artifacts/* > /dev/null 2>&1 || grep -lE "ERROR: (AddressSanitizer|libFuzzer)|runtime error|SUMMARY:" "$work"/fuzz-*.log; then
        status=1
    fi
fi
if [ "$status" -ne 0 ]; then
    echo "fuzz run of $(basename "$target") failed (status $status); inputs in $work/artifacts:" >&2
    ls -l "$work/artifacts" >&2 || true
fi
exit "$status"

#!/usr/bin/env bash
# Runs bench/fixed_check over every float in chunks of 2^22 magnitudes, on
# WORKERS processes (default 1), each chunk's result a line of LOG, so that
# a run that is stopped can be resumed (chunks already in LOG are skipped)
# and its coverage read exactly. Ends by summing the log.
#
#   bash bench/fixed_check.sh CHECK_BINARY LOG [WORKERS]
#
# CHECK_BINARY is build-bench/bench/fixed_check (bash bench/run.sh builds
# build-bench; then cmake --build build-bench --target fixed_check).
set -euo pipefail
check="$1"
log="$2"
workers="${3:-1}"
chunk=$((1 << 22))
chunks=$((0x80000000 / chunk))
touch "$log"

worker() {
  local k="$1" c first last start out
  for ((c = k; c < chunks; c += workers)); do
    first=$((c * chunk))
    last=$((first + chunk - 1))
    if grep -q "^chunk $(printf '%08x' "$first") " "$log"; then continue; fi
    start=$(date +%s)
    out=$("$check" 1 "$first" "$last" || true)
    printf 'chunk %08x %08x differences %s fields %s seconds %s expansion-mismatches %s\n' \
      "$first" "$last" "$(sed -n 's/^differences: //p' <<<"$out")" \
      "$(sed -n 's/.*: \([0-9]*\) fields checked/\1/p' <<<"$out")" \
      "$(($(date +%s) - start))" "$(sed -n 's/^truncated expansions.*: //p' <<<"$out")" >>"$log"
    grep '^difference:' <<<"$out" >>"$log" || true
  done
}

for ((k = 0; k < workers; k++)); do worker "$k" & done
wait
awk '/^chunk/ { n++; d += $5; f += $7; s += $9; m += $11 }
     END { printf "%d of %d chunks, %d fields checked, %d differences, %d expansion mismatches, %d chunk-seconds\n",
           n, '"$chunks"', f, d, m, s }' "$log"

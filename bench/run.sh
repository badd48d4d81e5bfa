#!/usr/bin/env bash
# Reproduces the figures of the README's Performance section:
#   1. the Google Benchmark binary (line models, sensitivity analysis,
#      synthesis with its evaluation counts);
#   2. the built program running one report of each kind with 1,000 and
#      100,000 rows, console output piped to a file: wall time, rows per
#      second and peak resident memory (GNU time).
#
#   bash bench/run.sh [BUILD_DIR]      (default: build-bench, Release)
#
# Needs Google Benchmark (Debian: libbenchmark-dev) and /usr/bin/time
# (Debian: time). Run it on an otherwise idle machine.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build-bench}"

echo "== machine"
grep -m1 'model name' /proc/cpuinfo | sed 's/.*: /CPU: /'
echo "cores: $(nproc)"
c++ --version | head -1
echo

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVELTRAMOND_BENCH=ON \
  -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target veltramond veltramond_bench >/dev/null

echo "== line models and synthesis"
"$build/bench/veltramond_bench" --benchmark_min_time=1
echo

# ---- whole runs ------------------------------------------------------------
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$root/examples/Veltramond.DEF" "$work/"

blank7=$'\n\n\n\n\n\n\n'  # H1, H2, Er, DLTAN, thickness, conductivity, roughness: defaults

# The answers of one run whose report has `rows` rows: a range from `lo` in
# steps of `step` whose upper end lies half a step past the last row, so that
# the step count is rows - 1 whatever the rounding.
session() {
  local kind="$1" rows="$2"
  local upper
  case "$kind" in
    impedance|sensitivity)
      local step; step=$(awk -v n="$rows" 'BEGIN { printf "%.7g", 0.2 / n }')
      upper=$(awk -v n="$rows" -v s="$step" 'BEGIN { printf "%.8g", 0.01 + (n - 0.5) * s }')
      if [[ $kind == impedance ]]; then
        printf '1\n%s1\n10\n0.01\n%s\n%s\n\n\n' "$blank7" "$upper" "$step"
      else
        printf '1\n%s2\n0.01\n%s\n%s\n10\n\n\n' "$blank7" "$upper" "$step"
      fi ;;
    frequency)
      local step; step=$(awk -v n="$rows" 'BEGIN { printf "%.7g", 100 / n }')
      upper=$(awk -v n="$rows" -v s="$step" 'BEGIN { printf "%.8g", 0.01 + (n - 0.5) * s }')
      printf '1\n%s3\n0.01\n%s\n%s\n0.05\n\n\n' "$blank7" "$upper" "$step" ;;
    synthesis1|synthesis2)
      local step; step=$(awk -v n="$rows" 'BEGIN { printf "%.7g", 100 / n }')
      upper=$(awk -v n="$rows" -v s="$step" 'BEGIN { printf "%.8g", 10 + (n - 0.5) * s }')
      printf '2\n%s10\n%s\n%s\n%s\n10\n\n\n' "$blank7" "$upper" "$step" "${kind#synthesis}" ;;
  esac
}

# Rows of a report: the lines after the rule that closes the column headings
# (a run of hyphens longer than the 72 of the closing rule) up to the closing
# rule or the empty line before the frequency report's cutoff lines.
count_rows() {
  tr -d '\r' <"$1" | awk '
    /^ +-+$/ && length($0) > 78 { inside = 1; next }
    /^ +-+$/ || $0 == "" { inside = 0 }
    inside { n++ }
    END { print n + 0 }'
}

echo "== whole runs (console output piped to a file; best of 3 runs by wall time)"
printf '%-12s %8s %8s %8s %12s %13s\n' report rows "wall s" "CPU s" "rows/s wall" "peak RSS KiB"
for kind in impedance sensitivity frequency synthesis1 synthesis2; do
  for rows in 1000 100000; do
    session "$kind" "$rows" >"$work/input.txt"
    best=""
    for _ in 1 2 3; do
      start=$(date +%s.%N)
      (cd "$work" && /usr/bin/time -f '%U %S %M' -o "$work/time.txt" \
         "$build/veltramond" <input.txt >out.txt) || true
      end=$(date +%s.%N)
      read -r user sys rss <"$work/time.txt"
      wall=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", b - a }')
      if [[ -z "$best" ]] || awk -v w="$wall" -v b="$best" 'BEGIN { exit !(w < b) }'; then
        best="$wall"
        cpu=$(awk -v u="$user" -v s="$sys" 'BEGIN { printf "%.2f", u + s }')
        best_rss="$rss"
      fi
    done
    counted=$(count_rows "$work/out.txt")
    if grep -q unrealizable "$work/out.txt"; then echo "warning: a synthesis failed in $kind" >&2; fi
    rate=$(awk -v n="$counted" -v s="$best" 'BEGIN { printf "%.0f", n / s }')
    printf '%-12s %8s %8s %8s %12s %13s\n' "$kind" "$counted" "$best" "$cpu" "$rate" "$best_rss"
  done
done

#!/usr/bin/env bash
# Reproduces the figures of the README's Performance section:
#   1. the Google Benchmark binary (line models, sensitivity analysis,
#      synthesis with its evaluation counts, field solutions of coated lines);
#   2. the built program running one report of each kind with 1,000 and
#      100,000 rows, console output piped to a file: wall time, rows per
#      second and peak resident memory (GNU time).
#
#   bash bench/run.sh [BUILD_DIR]      (default: build-bench, Release)
#
# Side by side with an earlier revision of the program:
#
#   bash bench/run.sh --compare [REVISION] [RUNS]
#
# builds REVISION (default 35298cb, the last one that printed through printf
# and evaluated every width in full) from the local repository, without
# network, under build-bench/compare/, and the working tree in build-bench/;
# then runs the two programs alternately, RUNS times each (default 5), on a
# 100,000-row impedance-versus-width report and a 20,000-row
# synthesis-with-sensitivities report, checks that both print the same bytes
# (but for the date line), and prints each pair's times and the median ratio
# of the earlier program's time to the working tree's, wall and CPU. On a
# shared machine only these ratios mean something.
#
# Needs Google Benchmark (Debian: libbenchmark-dev, not for the side-by-side
# mode), /usr/bin/time (Debian: time) and python3. Run it on an otherwise
# idle machine.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
compare=""
if [[ ${1:-} == --compare ]]; then
  compare=1
  revision="${2:-35298cb}"
  runs="${3:-5}"
  build="$root/build-bench"
else
  build="${1:-$root/build-bench}"
fi

echo "== machine"
grep -m1 'model name' /proc/cpuinfo | sed 's/.*: /CPU: /'
echo "cores: $(nproc)"
c++ --version | head -1
echo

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

if [[ -z $compare ]]; then
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVELTRAMOND_BENCH=ON \
    -DBUILD_TESTING=OFF >/dev/null
  cmake --build "$build" -j "$(nproc)" --target veltramond veltramond_bench >/dev/null

  echo "== line models and synthesis"
  "$build/bench/veltramond_bench" --benchmark_min_time=1
  echo
fi

# ---- side by side ----------------------------------------------------------
# One run of a program on an input in the scratch folder: prints its wall
# and CPU seconds (user + system, to the microsecond; GNU time, which starts
# it and reports its peak resident memory in KiB, adds about a millisecond)
# and that memory; the console output goes to the file `out`.
timed_run() {
  local program="$1" input="$2" out="$3"
  (cd "$work" && /usr/bin/python3 - "$program" "$input" "$out" <<'PY'
import resource, subprocess, sys, time
program, input_name, out_name = sys.argv[1:4]
with open(input_name, "rb") as i, open(out_name, "wb") as o:
    start = time.perf_counter()
    subprocess.run(["/usr/bin/time", "-f", "%M", "-o", "rss.txt", program], stdin=i, stdout=o,
                   check=False)
    wall = time.perf_counter() - start
usage = resource.getrusage(resource.RUSAGE_CHILDREN)
with open("rss.txt") as r:
    rss = r.read().split()[-1]
print(f"{wall:.4f} {usage.ru_utime + usage.ru_stime:.4f} {rss}")
PY
  )
}

median() {
  sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

side_by_side() {
  local sha
  sha=$(git -C "$root" rev-parse --short "$revision^{commit}")
  local earlier="$build/compare/$sha"
  if [[ ! -x $earlier/build/veltramond ]]; then
    rm -rf "$earlier"
    mkdir -p "$earlier/src"
    git -C "$root" archive "$sha" | tar -x -C "$earlier/src"
    cmake -S "$earlier/src" -B "$earlier/build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
      >/dev/null
    cmake --build "$earlier/build" -j "$(nproc)" --target veltramond >/dev/null
  fi
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
  cmake --build "$build" -j "$(nproc)" --target veltramond >/dev/null

  echo "== side by side: $sha (A) against the working tree (B), $runs runs each, alternating"
  local kind rows
  for report in impedance:100000 synthesis2:20000; do
    kind="${report%%:*}"
    rows="${report##*:}"
    session "$kind" "$rows" >"$work/input.txt"
    echo "-- $kind, $rows rows"
    printf '%4s %9s %9s %9s %9s %8s %8s %10s %10s\n' run "A wall s" "B wall s" "A CPU s" \
      "B CPU s" "wall A/B" "CPU A/B" "A RSS KiB" "B RSS KiB"
    : >"$work/wall.txt"
    : >"$work/cpu.txt"
    for ((i = 1; i <= runs; i++)); do
      local a b
      # alternate which program goes first, so that neither always meets a
      # warmer cache or a quieter moment
      if ((i % 2)); then
        a=$(timed_run "$earlier/build/veltramond" input.txt a.txt)
        b=$(timed_run "$build/veltramond" input.txt b.txt)
      else
        b=$(timed_run "$build/veltramond" input.txt b.txt)
        a=$(timed_run "$earlier/build/veltramond" input.txt a.txt)
      fi
      read -r aw ac am <<<"$a"
      read -r bw bc bm <<<"$b"
      awk -v a="$aw" -v b="$bw" 'BEGIN { printf "%.3f\n", a / b }' >>"$work/wall.txt"
      awk -v a="$ac" -v b="$bc" 'BEGIN { printf "%.3f\n", a / b }' >>"$work/cpu.txt"
      printf '%4d %9s %9s %9s %9s %8s %8s %10s %10s\n' "$i" "$aw" "$bw" "$ac" "$bc" \
        "$(tail -1 "$work/wall.txt")" "$(tail -1 "$work/cpu.txt")" "$am" "$bm"
    done
    if cmp -s <(grep -v 'Date:' "$work/a.txt") <(grep -v 'Date:' "$work/b.txt"); then
      echo "same output: $(count_rows "$work/b.txt") rows, $(wc -c <"$work/b.txt") bytes"
    else
      echo "warning: the two programs printed different reports" >&2
    fi
    echo "median ratio A/B: wall $(median <"$work/wall.txt"), CPU $(median <"$work/cpu.txt")"
  done
}

if [[ -n $compare ]]; then
  side_by_side
  exit 0
fi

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

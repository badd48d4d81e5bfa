#!/usr/bin/env bash
# Rows per second of veltramond-batch: 100,000 analysis rows (a width each)
# and 10,000 synthesis rows (an impedance each) on three substrates, and
# 100,000 pair analysis rows (a width and a gap each) and 10,000 pair
# synthesis rows (a differential impedance and a width each), output
# piped to a file; beside it, for a ratio on a shared machine, the
# interactive program's impedance analysis of 100,000 widths. The three runs
# alternate, three rounds; the best wall time of each counts.
#
# Then the peak memory (maximum resident set, from /usr/bin/time) and the
# time of one run on 10,000 and on 1,000,000 rows, nine analysis rows to one
# synthesis row: the rows are streamed, so the peak must not grow with them.
#
#   bash bench/batch_run.sh [BUILD_DIR]      (default: build-bench, Release)
#
# Needs /usr/bin/time (Debian: time).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build-bench}"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j 2 --target veltramond veltramond-batch >/dev/null

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$root/examples/Veltramond.DEF" "$work/"

# Substrates: alumina under a cover, FR-4, PTFE with a bare strip.
awk 'BEGIN {
  print "er,h1,h2,t,f,tand,w"
  for (i = 0; i < 100000; i++) {
    s = i % 3; w = 0.001 + (i % 1000) * 0.0002; f = 1 + (i % 40) * 0.5
    if (s == 0) printf "9.8,0.025,0.25,0.0014,%g,0.0002,%g\n", f, w
    if (s == 1) printf "4.4,0.0625,,0.0014,%g,0.02,%g\n", f, 2 * w
    if (s == 2) printf "2.2,0.01,0.1,0,%g,0.0009,%g\n", f, w
  }
}' >"$work/analysis.csv"
awk 'BEGIN {
  print "er,h1,h2,t,f,tand,z"
  for (i = 0; i < 10000; i++) {
    s = i % 3; z = 20 + (i % 101); f = 1 + (i % 40) * 0.5
    if (s == 0) printf "9.8,0.025,0.25,0.0014,%g,0.0002,%g\n", f, z
    if (s == 1) printf "4.4,0.0625,,0.0014,%g,0.02,%g\n", f, z
    if (s == 2) printf "2.2,0.01,0.1,0,%g,0.0009,%g\n", f, z
  }
}' >"$work/synthesis.csv"
# Pairs on the same substrates, open above.
awk 'BEGIN {
  print "er,h1,t,f,tand,w,s"
  for (i = 0; i < 100000; i++) {
    s = i % 3; w = 0.001 + (i % 1000) * 0.0002; g = 0.001 + (i % 97) * 0.0003; f = 1 + (i % 40) * 0.5
    if (s == 0) printf "9.8,0.025,0.0014,%g,0.0002,%g,%g\n", f, w, g
    if (s == 1) printf "4.4,0.0625,0.0014,%g,0.02,%g,%g\n", f, 2 * w, 2 * g
    if (s == 2) printf "2.2,0.01,0,%g,0.0009,%g,%g\n", f, w, g
  }
}' >"$work/pair_analysis.csv"
# A differential impedance a gap reaches: 1.4 to 1.9 times the single
# strip's of about 50 ohm.
awk 'BEGIN {
  print "er,h1,t,f,tand,w,zdiff"
  for (i = 0; i < 10000; i++) {
    s = i % 3; z = 70 + (i % 25); f = 1 + (i % 40) * 0.5
    if (s == 0) printf "9.8,0.025,0.0014,%g,0.0002,0.024,%g\n", f, z
    if (s == 1) printf "4.4,0.0625,0.0014,%g,0.02,0.12,%g\n", f, z
    if (s == 2) printf "2.2,0.01,0,%g,0.0009,0.03,%g\n", f, z
  }
}' >"$work/pair_synthesis.csv"
# The interactive impedance analysis: default line design, widths 0.01 to
# about 0.21 inch, 100,000 rows, 10 GHz, no storage, then exit.
printf '1\n\n\n\n\n\n\n\n1\n10\n0.01\n0.209999\n0.000002\n\n\n' >"$work/session.txt"

declare -A best rows
run() {  # name, command...
  local name="$1"; shift
  local start end wall
  start=$(date +%s.%N)
  (cd "$work" && "$@") || [[ $? == 1 ]]  # 1: a row failed, reported below
  end=$(date +%s.%N)
  wall=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", b - a }')
  if [[ -z "${best[$name]:-}" ]] || awk -v w="$wall" -v b="${best[$name]}" 'BEGIN { exit !(w < b) }'; then
    best[$name]="$wall"
  fi
}
for _ in 1 2 3; do
  run analysis "$build/batch/veltramond-batch" analysis.csv >"$work/analysis.out"
  run synthesis "$build/batch/veltramond-batch" synthesis.csv >"$work/synthesis.out"
  run pair_analysis "$build/batch/veltramond-batch" pair_analysis.csv >"$work/pair_analysis.out"
  run pair_synthesis "$build/batch/veltramond-batch" pair_synthesis.csv >"$work/pair_synthesis.out"
  run interactive sh -c "'$build/veltramond' <session.txt >session.out"
done

rows[analysis]=$(($(wc -l <"$work/analysis.out") - 1))
rows[synthesis]=$(($(wc -l <"$work/synthesis.out") - 1))
rows[pair_analysis]=$(($(wc -l <"$work/pair_analysis.out") - 1))
rows[pair_synthesis]=$(($(wc -l <"$work/pair_synthesis.out") - 1))
rows[interactive]=$(tr -d '\r' <"$work/session.out" | awk '
  /^ +-+$/ && length($0) > 78 { inside = 1; next }
  /^ +-+$/ || $0 == "" { inside = 0 }
  inside { n++ }
  END { print n + 0 }')
for name in analysis synthesis pair_analysis pair_synthesis; do
  failed=$(grep -vc ',ok.$' "$work/$name.out" || true)
  if ((failed > 1)); then echo "warning: $((failed - 1)) $name rows failed" >&2; fi
done

printf '%-38s %8s %8s %12s\n' run rows "wall s" "rows/s"
for name in analysis synthesis pair_analysis pair_synthesis interactive; do
  label="veltramond-batch, ${name/_/ } rows"
  [[ $name == interactive ]] && label="veltramond, impedance analysis"
  printf '%-38s %8s %8s %12.0f\n' "$label" "${rows[$name]}" "${best[$name]}" \
    "$(awk -v n="${rows[$name]}" -v s="${best[$name]}" 'BEGIN { print n / s }')"
done

# Peak memory against the number of rows: the same mix of lines, every tenth
# row a synthesis.
scaled_rows() {  # count
  awk -v n="$1" 'BEGIN {
  print "er,h1,h2,t,f,tand,w,z"
  for (i = 0; i < n; i++) {
    s = i % 3; w = 0.001 + (i % 1000) * 0.0002; f = 1 + (i % 40) * 0.5; z = 20 + (i % 101)
    if (i % 10 == 9) { wz = "," z } else { wz = (s == 1 ? 2 * w : w) "," }
    if (s == 0) printf "9.8,0.025,0.25,0.0014,%g,0.0002,%s\n", f, wz
    if (s == 1) printf "4.4,0.0625,,0.0014,%g,0.02,%s\n", f, wz
    if (s == 2) printf "2.2,0.01,0.1,0,%g,0.0009,%s\n", f, wz
  }
}'
}
echo
printf '%-34s %9s %8s %12s %10s\n' "run (every tenth row a synthesis)" rows "wall s" "rows/s" "peak MiB"
for n in 10000 1000000; do
  scaled_rows "$n" >"$work/scaled.csv"
  /usr/bin/time -f '%e %M' -o "$work/time.txt" \
    "$build/batch/veltramond-batch" "$work/scaled.csv" >"$work/scaled.out" || [[ $? == 1 ]]
  read -r wall peak_kib <"$work/time.txt"
  written=$(($(wc -l <"$work/scaled.out") - 1))
  if ((written != n)); then echo "error: $written rows written for $n" >&2; exit 1; fi
  printf '%-34s %9s %8s %12.0f %10.1f\n' "veltramond-batch" "$n" "$wall" \
    "$(awk -v n="$n" -v s="$wall" 'BEGIN { print n / s }')" \
    "$(awk -v k="$peak_kib" 'BEGIN { print k / 1024 }')"
done

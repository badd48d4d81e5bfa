#!/usr/bin/env bash
# Times veltramond-batch --solver field on coated lines: a single strip and
# a pair analysed (40 rows each, one core), a width synthesis (10 rows),
# the peak memory, and --jobs 2 against --jobs 1 on the pairs, alternating,
# RUNS times each (median). Prints one line per measurement.
#   bash bench/field_batch_run.sh [BATCH_BINARY] [RUNS]
set -euo pipefail
batch=${1:-build/batch/veltramond-batch}
runs=${2:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# 1-oz copper on a 4-mil FR-4 core under a 0.5/1.0-mil mask (mils)
rows() {  # rows HEADER ROW COUNT
  echo "$1"
  for ((i = 0; i < $3; ++i)); do echo "$2"; done
}
rows er,h1,t,f,tand,w,mask_t,mask_t_strip 4.4,4,1.4,1,0.02,7,0.5,1 40 >"$work/single.csv"
rows er,h1,t,f,tand,w,s,mask_t,mask_t_strip 4.4,4,1.4,1,0.02,6.4,5,0.5,1 40 >"$work/pair.csv"
rows er,h1,t,f,tand,z,mask_t,mask_t_strip 4.4,4,1.4,1,0.02,50,0.5,1 10 >"$work/width.csv"

# wall seconds of one run; its CPU seconds (user and system) into $work/cpu
timed() {
  /usr/bin/time -f "%e %U %S" -o "$work/t" "$batch" --units mil --solver field "$@" >/dev/null
  awk '{ print $2 + $3 > "'"$work"'/cpu"; print $1 }' "$work/t"
}
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

for what in single:40 pair:40 width:10; do
  name=${what%%:*} count=${what##*:}
  : >"$work/cpus"
  t=$(for ((r = 0; r < runs; ++r)); do
    timed --jobs 1 "$work/$name.csv"
    cat "$work/cpu" >>"$work/cpus"
  done | median)
  c=$(median <"$work/cpus")
  printf '%s: %.1f ms per row wall, %.1f ms CPU (medians of %d runs of %d rows, --jobs 1)\n' \
    "$name" "$(echo "1000 * $t / $count" | bc -l)" "$(echo "1000 * $c / $count" | bc -l)" \
    "$runs" "$count"
done
for jobs in 1 2; do
  /usr/bin/time -f "%M" -o "$work/rss" "$batch" --units mil --solver field --jobs "$jobs" \
    "$work/pair.csv" >/dev/null
  echo "peak memory, pairs, --jobs $jobs: $(($(cat "$work/rss") / 1024)) MiB"
done
ratios=$(for ((r = 0; r < runs; ++r)); do
  one=$(timed --jobs 1 "$work/pair.csv")
  two=$(timed --jobs 2 "$work/pair.csv")
  echo "$one / $two" | bc -l
done)
printf -- '--jobs 2 against --jobs 1, 40 coated pairs: %.2f times as fast (median of %d; %s)\n' \
  "$(median <<<"$ratios")" "$runs" "$(tr '\n' ' ' <<<"$ratios" | xargs printf '%.2f ')"

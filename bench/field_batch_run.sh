#!/usr/bin/env bash
# Times veltramond-batch --solver field on coated lines, a bare pair and
# covered lines: two single strips and four pairs analysed (40 rows each,
# one core), a width synthesis (10 rows), the peak memory, and --jobs 2
# against --jobs 1 on the coated pairs, alternating, RUNS times each
# (median). Prints one line per measurement. With OTHER_BINARY, every row
# count runs on both binaries alternately and the line adds the other's CPU
# time and the ratio of the medians (other over this one).
#   bash bench/field_batch_run.sh [BATCH_BINARY] [RUNS] [OTHER_BINARY]
set -euo pipefail
batch=${1:-build/batch/veltramond-batch}
runs=${2:-5}
other=${3:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# 1-oz copper on a 4-mil FR-4 core under a 0.5/1.0-mil mask (mils)
rows() {  # rows HEADER ROW COUNT
  echo "$1"
  for ((i = 0; i < $3; ++i)); do echo "$2"; done
}
coat=0.5,1
rows er,h1,t,f,tand,w,mask_t,mask_t_strip 4.4,4,1.4,1,0.02,7,$coat 40 >"$work/single.csv"
rows er,h1,t,f,tand,w,s,mask_t,mask_t_strip 4.4,4,1.4,1,0.02,6.4,5,$coat 40 >"$work/pair.csv"
# the fine-pitch pair whose 1-mil gap the mask fills, and a bare pair
rows er,h1,t,f,tand,w,s,mask_t,mask_t_strip 4.2,4,1.4,1,0.02,5,1,$coat 40 >"$work/finepitch.csv"
rows er,h1,t,f,tand,w,s 4.2,4,1.4,1,0.02,6,2.6 40 >"$work/barepair.csv"
rows er,h1,t,f,tand,z,mask_t,mask_t_strip 4.4,4,1.4,1,0.02,50,$coat 10 >"$work/width.csv"
# under a cover: a bare strip 2 mil below it, a trapezoidal pair 4 mil
rows er,h1,h2,t,f,tand,w 4.2,4,6,1.4,1,0.02,7 40 >"$work/coveredsingle.csv"
rows er,h1,h2,t,f,tand,w,w_top,s 4.2,4,8,1.4,1,0.02,6,4.6,2.6 40 >"$work/coveredpair.csv"

# wall seconds of one run of binary $1; its CPU seconds (user and system)
# into $work/cpu
timed() {
  local binary=$1
  shift
  /usr/bin/time -f "%e %U %S" -o "$work/t" "$binary" --units mil --solver field "$@" >/dev/null
  awk '{ print $2 + $3 > "'"$work"'/cpu"; print $1 }' "$work/t"
}
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
perRow() { echo "1000 * $1 / $2" | bc -l; }

for what in single:40 pair:40 finepitch:40 barepair:40 width:10 coveredsingle:40 coveredpair:40; do
  name=${what%%:*} count=${what##*:}
  : >"$work/walls" && : >"$work/cpus" && : >"$work/othercpus"
  for ((r = 0; r < runs; ++r)); do
    timed "$batch" --jobs 1 "$work/$name.csv" >>"$work/walls"
    cat "$work/cpu" >>"$work/cpus"
    if [[ -n $other ]]; then
      timed "$other" --jobs 1 "$work/$name.csv" >/dev/null
      cat "$work/cpu" >>"$work/othercpus"
    fi
  done
  t=$(median <"$work/walls") c=$(median <"$work/cpus")
  line=$(printf '%s: %.1f ms per row wall, %.1f ms CPU' "$name" "$(perRow "$t" "$count")" \
    "$(perRow "$c" "$count")")
  if [[ -n $other ]]; then
    o=$(median <"$work/othercpus")
    line+=$(printf '; other binary %.1f ms CPU, %.2f times as much' "$(perRow "$o" "$count")" \
      "$(echo "$o / $c" | bc -l)")
  fi
  echo "$line (medians of $runs runs of $count rows, --jobs 1)"
done
for jobs in 1 2; do
  /usr/bin/time -f "%M" -o "$work/rss" "$batch" --units mil --solver field --jobs "$jobs" \
    "$work/pair.csv" >/dev/null
  echo "peak memory, pairs, --jobs $jobs: $(($(cat "$work/rss") / 1024)) MiB"
done
ratios=$(for ((r = 0; r < runs; ++r)); do
  one=$(timed "$batch" --jobs 1 "$work/pair.csv")
  two=$(timed "$batch" --jobs 2 "$work/pair.csv")
  echo "$one / $two" | bc -l
done)
printf -- '--jobs 2 against --jobs 1, 40 coated pairs: %.2f times as fast (median of %d; %s)\n' \
  "$(median <<<"$ratios")" "$runs" "$(tr '\n' ' ' <<<"$ratios" | xargs printf '%.2f ')"

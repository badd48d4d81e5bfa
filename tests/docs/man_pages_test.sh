#!/usr/bin/env bash
# Every manual page in the folder given (docs/man) renders without a single
# groff warning, for print and for the terminal, and is titled and named after
# its file, so that man, whatis and apropos find it under that name.
set -euo pipefail
shopt -s nullglob
pages=("$1"/*.1)
if ((${#pages[@]} == 0)); then
  echo "no manual page in $1" >&2
  exit 1
fi
status=0
for page in "${pages[@]}"; do
  name=$(basename "$page" .1)
  for device in ps utf8; do
    warnings=$(groff -man -ww -z -T "$device" "$page" 2>&1)
    if [[ -n $warnings ]]; then
      printf '%s (groff -T %s):\n%s\n' "$page" "$device" "$warnings"
      status=1
    fi
  done
  title=$(grep -m1 '^\.TH' "$page" || true)
  if [[ $title != ".TH ${name^^} 1 "* ]]; then
    echo "$page: the title line must begin with '.TH ${name^^} 1', not '$title'"
    status=1
  fi
  # (a minus inside the name may be written \- as well)
  summary=$(sed -n '/^\.SH NAME$/{n;s/\\-\([^ ]\)/-\1/g;p;q}' "$page")
  if [[ $summary != "$name \\- "* ]]; then
    echo "$page: the NAME section must begin with '$name \\- ', not '$summary'"
    status=1
  fi
done
exit "$status"

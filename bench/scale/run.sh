#!/usr/bin/env bash
# The scale test: the whole of a frozen copy of the 250-nuclide sample (as it was on 2026-12-15,
# so that later changes to the sample do not move the figures) through radikon-report, and
# 200,000 intakes through radikon-dose, each timed with its peak memory. Not a unit test: it
# prints figures for a person to compare with the goals, best on an otherwise idle machine and
# a Release build.
#
#   bench/scale/run.sh BUILD            (BUILD: a build folder with tools/radikon-report and
#                                        tools/radikon-dose, e.g. cmake -DCMAKE_BUILD_TYPE=Release)
#
# Goals: `all all --amad 1` as text within 0.5 s; CSV and JSON within 1.3 times the text; each
# under 50 MB, with or without -o; 200,000 intakes (a quarter of them inhalation, --age adult)
# within 2 s and 100 MB as text, CSV and JSON under 100 MB.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1
report=$build/tools/radikon-report
dose=$build/tools/radikon-dose
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/root"
xz -dc "$here/sample-2026-12-15.tar.xz" | tar -C "$work/root" -xf -
"$here/make_intakes.sh" "$report" "$work/root" 200000 >"$work/intakes.csv"

measure() {  # measure LABEL COMMAND...: wall seconds and peak memory of the best of RUNS (3) runs
  local label=$1 best="" line
  shift
  for _ in $(seq "${RUNS:-3}"); do
    /usr/bin/time -f "%e %M" -o "$work/time" "$@" >/dev/null 2>&1 || true
    line=$(tail -1 "$work/time")
    if [ -z "$best" ] || awk -v a="${line% *}" -v b="${best% *}" 'BEGIN { exit !(a < b) }'; then
      best=$line
    fi
  done
  printf '%-44s %6.2f s %7.1f MB\n' "$label" "${best% *}" "$(awk -v k="${best#* }" 'BEGIN { print k / 1024 }')"
}

all=(--root "$work/root" all all --amad 1)
measure "all all --amad 1 (text)" "$report" "${all[@]}"
measure "all all --amad 1 -o FILE" sh -c "rm -f '$work/out.txt'; exec '$report' $(printf "'%s' " "${all[@]}") -o '$work/out.txt'"
measure "all all --amad 1 --format csv" "$report" "${all[@]}" --format csv
measure "all all --amad 1 --format json" "$report" "${all[@]}" --format json
for format in text csv json; do
  measure "200,000 intakes --age adult ($format)" \
    "$dose" --root "$work/root" --intakes "$work/intakes.csv" --age adult --format "$format"
done

#!/usr/bin/env bash
# Writes an intakes file of N rows (default 200000) for radikon-dose: a year of a large site's
# intake records, made up. Three in four rows are ingestion and one in four inhalation, spread
# over every nuclide of the data root that has intake data, with activities from 1 Bq to 1 MBq
# and, for inhalation, the AMADs 1 and 5 um and the absorption types F, M and S in turn. The rows repeat after a fixed pattern (no random
# numbers), so the file is the same on every machine.
#
#   bench/scale/make_intakes.sh REPORT_BINARY ROOT [N] > intakes.csv
set -euo pipefail
report=$1
root=$2
rows=${3:-200000}
"$report" --root "$root" --list |
  awk '/ingestion/ {print $1}' |
  awk -v rows="$rows" '
    { nuclides[n++] = $1 }
    END {
      print "nuclide,route,activity,amad,type"
      split("1 Bq,25 Bq,370 Bq,4.2 kBq,60 kBq,1 MBq", activity, ",")
      for (i = 0; i < rows; i++) {
        nuclide = nuclides[(i * 7) % n]
        a = activity[(i % 6) + 1]
        if (i % 4 == 3) {
          print nuclide ",inhalation," a "," ((i % 8 == 3) ? 1 : 5) "," substr("FMS", (i % 3) + 1, 1)
        } else {
          print nuclide ",ingestion," a ",,"
        }
      }
    }'

#!/usr/bin/env bash
# fuzz/seeds.sh OUT: writes seed inputs of the reader targets from the sample data set into
# OUT/<target>/ (a few records of every record file, the aerosol files, the deposition tables
# whole and the ICRP 66 table cut to two AMADs). The formatter and number targets have their
# seeds committed in fuzz/corpus/. Bytes are copied as they stand, CR LF included.
set -euo pipefail
out=$1
data="$(dirname "$0")/../sample/DATA"
input="$(dirname "$0")/../sample/Input"
mkdir -p "$out/record_file" "$out/aerosol_file" "$out/deposition_tables"

# record_file: byte 0 picks the record length (the order of kLengths in record_file_fuzz.cpp),
# then the first records of a file of that length.
seed() {  # seed SELECTOR FILE RECORD_LENGTH RECORDS
  local name
  name=$(basename "$2")
  { printf "\\x$(printf %02x "$1")"; head -c $(($3 * $4)) "$data/$2"; } >"$out/record_file/$name"
}
# The index: its header cut down to the six records kept, and the whole header for a search
# that runs past the end of the file.
{ printf '\x00   2   7'; head -c $((102 * 7)) "$data/RADIKON.NDX" | tail -c +9; } \
  >"$out/record_file/RADIKON.NDX"
{ printf '\x00'; head -c $((102 * 4)) "$data/RADIKON.NDX"; } >"$out/record_file/RADIKON.NDX.whole-header"
seed 1 I107SUM.DEC 96 4
seed 2 FGR12III1.DAT 252 4
seed 3 RK_Ext.RSK 120 3
seed 4 RK_ING.RSK 125 3
seed 5 RK_INH.RSK 119 3
seed 6 RK_ING.HDB 372 4
seed 7 RK_ING.INT 356 4
seed 8 AI.HDB 354 4
seed 9 AI.INT 358 4
seed 10 RK_VAPOR.HDB 374 4
seed 11 RK_VAPOR.INT 354 4
seed 12 RADIKON.DEP 510 3

cp "$input"/*.inp "$out/aerosol_file/"

cp "$data/RADIKON.DEP" "$data/ICRP66.TXT" "$out/deposition_tables/"
# ICRP66.TXT with its first two AMADs: the count, the AMAD line, and each region line's label
# and first two fractions.
awk 'BEGIN { RS = "\r\n"; ORS = "\r\n" }
     NR == 2 { print "2"; next }
     NR == 3 { print $1, $2; next }
     NR >= 5 && (NR - 5) % 11 >= 2 { print $1, $2, $3; next }
     { print }' "$data/ICRP66.TXT" >"$out/deposition_tables/ICRP66.TXT.two-amads"

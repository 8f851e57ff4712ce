#!/usr/bin/env bash
# Builds the Debian package of a build folder with CPack, checks its fields and contents, its
# copyright file and changelog, has lintian check it (no error may remain), unpacks it with
# dpkg-deb -x and writes a report with the unpacked radikon-report on the unpacked sample.
# Usage: deb_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# As dpkg-buildpackage does, the time of the build is that of the changelog's latest entry: then
# every file of the package carries that time, and the same build folder packs to the same bytes.
epoch=$(dpkg-parsechangelog -l "$source/docs/debian/changelog" -S Timestamp)
pack() {  # pack FOLDER
  (cd "$build" && SOURCE_DATE_EPOCH=$epoch cpack -G DEB -B "$1" >"$work/cpack.log" 2>&1) ||
    fail "cpack could not build the package: $(tail -20 "$work/cpack.log")"
}
pack "$work/package"
arch=$(dpkg --print-architecture)
version=$(sed -n 's/^project(radikon VERSION \([0-9.]*\).*/\1/p' "$source/CMakeLists.txt")
deb=$work/package/radikon_${version}_${arch}.deb
[ -f "$deb" ] || fail "no $(basename "$deb"); cpack made: $(ls "$work/package")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = radikon ] || fail "Package is $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version is $(field Version)"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture is $(field Architecture)"
depends=$(field Depends)
for lib in libc6 libstdc++6 libncurses libplplot plplot-driver-cairo; do
  grep -q "$lib" <<<"$depends" || fail "Depends lacks $lib: $depends"
done
field Description | grep -q "illustrative" || fail "the description does not say what is illustrative"

dpkg-deb -c "$deb" | awk '{ print $NF }' | sed 's|^\./|/|' >"$work/contents"
for path in /usr/bin/radikon /usr/bin/radikon-report /usr/bin/radikon-deposition /usr/bin/Filguard \
  /usr/bin/radikon-dose /usr/share/man/man1/radikon-dose.1.gz \
  /usr/bin/radikon-decay /usr/share/man/man1/radikon-decay.1.gz \
  /usr/share/bash-completion/completions/radikon-decay \
  /usr/bin/radikon-plot /usr/share/man/man1/radikon-plot.1.gz \
  /usr/share/bash-completion/completions/radikon-plot \
  /usr/share/radikon/sample/DATA/RADIKON.NDX /usr/share/radikon/sample/DATA/I107SUM.DEC \
  /usr/share/radikon/sample/DATA/ICRP107/LICENSE.TXT \
  /usr/share/radikon/sample/Input/aerodynamic.inp /usr/share/doc/radikon/UserGuide.pdf \
  /usr/share/doc/radikon/UserGuide.txt /usr/share/doc/radikon/copyright \
  /usr/share/doc/radikon/output-formats.md \
  /usr/share/doc/radikon/changelog.gz /usr/share/man/man1/radikon.1.gz \
  /usr/share/man/man1/radikon-report.1.gz /usr/share/man/man1/Filguard.1.gz \
  /usr/share/man/man1/radikon-deposition.1.gz /usr/share/bash-completion/completions/radikon-report; do
  grep -qx "$path" "$work/contents" || fail "the package lacks $path"
done
# Nothing outside /usr, and no test or build leftovers.
if grep -v '^/usr/\|^/$\|^/usr$' "$work/contents" | grep -q .; then
  fail "files outside /usr: $(grep -v '^/usr/' "$work/contents" | head)"
fi
if grep -qi 'test\|bench\|fixture\|sample-data$' "$work/contents"; then
  fail "test files in the package: $(grep -i 'test\|bench\|fixture' "$work/contents" | head)"
fi

dpkg-deb -x "$deb" "$work/root"
unpacked=$work/root/usr
doc=$unpacked/share/doc/radikon

# Every compressed file as gzip -9n makes it: no file name and no time in the header (bytes 3 to
# 7, the flags and the time, all zero), so that the same sources make the same package.
while read -r gz; do
  [ "$(od -An -tu1 -j3 -N5 "$gz" | tr -s ' ')" = " 0 0 0 0 0" ] ||
    fail "${gz#"$work/root"} holds a name or a time stamp in its gzip header"
done < <(find "$work/root" -name '*.gz')

pack "$work/again"
cmp -s "$deb" "$work/again/$(basename "$deb")" || fail "two packages of the same build differ"

# The changelog's latest entry is this version, by the package's maintainer.
changelog() { zcat "$doc/changelog.gz" | dpkg-parsechangelog -l - -S "$1"; }
[ "$(changelog Version)" = "$version" ] ||
  fail "the changelog's latest entry is $(changelog Version), not $version"
[ "$(changelog Maintainer)" = "$(field Maintainer)" ] ||
  fail "the changelog's latest entry is by $(changelog Maintainer), not the package's maintainer"

# The copyright file is machine-readable; its licence texts are those of LICENSE and of ICRP 107's
# notice as the sample carries it, and the code's holder is the one LICENSE names.
head -1 "$doc/copyright" |
  grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "the copyright file does not name the machine-readable format"
license_text() {  # the text of a License paragraph, as the file it came from has it
  awk -v name="License: $1" '$0 == name { body = 1; next } body && /^ / { print; next } { body = 0 }' \
    "$doc/copyright" | sed 's/^ *//; /^\.$/d'
}
same_text() {  # same_text NAME FILE
  sed 's/^ *//; /^$/d' "$2" >"$work/text"
  license_text "$1" >"$work/text-in-copyright"
  cmp -s "$work/text" "$work/text-in-copyright" ||
    fail "License: $1 in the copyright file differs from $3: $(diff "$work/text" "$work/text-in-copyright" | head -5)"
}
same_text ICRP-07 "$unpacked/share/radikon/sample/DATA/ICRP107/LICENSE.TXT" DATA/ICRP107/LICENSE.TXT
same_text Expat <(sed '1,/^Copyright (c) /d' "$source/LICENSE") LICENSE
holder=$(sed -n 's/^Copyright (c) //p' "$source/LICENSE")
awk '/^Files: \*$/ { getline; print; exit }' "$doc/copyright" | grep -qxF "Copyright: $holder" ||
  fail "Files: * of the copyright file does not name $holder as LICENSE does"

# lintian refuses to run as root unless told that it may. It ends with status 2 when it finds an
# error and with 1 when it cannot check at all.
command -v lintian >/dev/null || fail "lintian is not installed (Debian package lintian)"
lintian_options=(--fail-on error)
[ "$(id -u)" = 0 ] && lintian_options+=(--allow-root)
status=0
lintian "${lintian_options[@]}" "$deb" >"$work/lintian" 2>&1 || status=$?
cat "$work/lintian"
[ "$status" -ne 1 ] || fail "lintian could not check the package"
if [ "$status" -ne 0 ] || grep -q '^E:' "$work/lintian"; then
  fail "lintian reports errors: $(grep '^E:' "$work/lintian")"
fi

"$unpacked/bin/radikon-report" --root "$unpacked/share/radikon/sample" Cs-137 decay >"$work/report" ||
  fail "the unpacked radikon-report failed"
"$build/tools/radikon-report" --root "$source/sample" Cs-137 decay >"$work/expected"
cmp -s "$work/report" "$work/expected" || fail "the unpacked program's report differs"
"$unpacked/bin/radikon-report" --root "$unpacked/share/radikon/sample" Pu-239 inhalation-icrp \
  --amad 1 >/dev/null || fail "the unpacked program cannot write an inhalation report"
"$unpacked/bin/radikon-dose" --root "$unpacked/share/radikon/sample" Cs-137 ingestion 10kBq \
  >"$work/dose" || fail "the unpacked radikon-dose failed"
head -1 "$work/dose" | grep -q "^ILLUSTRATIVE VALUES" ||
  fail "radikon-dose on the sample does not say its values are illustrative"
# The pictures come from PLplot's cairo driver, which the package names among its dependencies.
"$unpacked/bin/radikon-plot" --root "$unpacked/share/radikon/sample" -o "$work/co60.svg" \
  spectrum Co-60 || fail "the unpacked radikon-plot cannot write a picture"
head -c 5 "$work/co60.svg" | grep -q "<?xml" || fail "radikon-plot's picture is no SVG file"
"$unpacked/bin/Filguard" --root "$unpacked/share/radikon/sample" </dev/null >"$work/filguard" ||
  fail "Filguard finds problems in the unpacked sample: $(tail -5 "$work/filguard")"
echo "package test passed: $(basename "$deb"), Depends: $depends"

#!/usr/bin/env bash
# Builds the Debian package of a build folder with CPack, checks its fields and contents, unpacks
# it with dpkg-deb -x and writes a report with the unpacked radikon-report on the unpacked sample.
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

(cd "$build" && cpack -G DEB -B "$work/package" >"$work/cpack.log" 2>&1) ||
  fail "cpack could not build the package: $(tail -20 "$work/cpack.log")"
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
  /usr/bin/radikon-dose /usr/share/man/man1/radikon-dose.1 \
  /usr/bin/radikon-decay /usr/share/man/man1/radikon-decay.1 \
  /usr/share/bash-completion/completions/radikon-decay \
  /usr/bin/radikon-plot /usr/share/man/man1/radikon-plot.1 \
  /usr/share/bash-completion/completions/radikon-plot \
  /usr/share/radikon/sample/DATA/RADIKON.NDX /usr/share/radikon/sample/DATA/I107SUM.DEC \
  /usr/share/radikon/sample/Input/aerodynamic.inp /usr/share/doc/radikon/UserGuide.pdf \
  /usr/share/doc/radikon/UserGuide.txt /usr/share/man/man1/radikon.1 \
  /usr/share/man/man1/radikon-report.1 /usr/share/man/man1/Filguard.1 \
  /usr/share/man/man1/radikon-deposition.1 /usr/share/bash-completion/completions/radikon-report; do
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

#!/usr/bin/env bash
# Installs the build into a temporary prefix, as a user or packager would, and uses the installed
# programs from an empty folder: the layout, the user's copy of the sample on first use, --help,
# --version and bad usage of every program, the man pages and the completion.
# Usage: install_test.sh BUILD_DIR SOURCE_DIR MAN_PAGES(ON|OFF)
set -euo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
man_pages=$3
# The data root must come from what each step sets, not from the caller's environment.
unset RADIKON_ROOT XDG_DATA_HOME

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
prefix=$work/prefix
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cmake --install "$build" --prefix "$prefix" >/dev/null

programs="radikon radikon-report radikon-deposition Filguard radikon-dose radikon-decay radikon-plot"
expected="share/radikon/sample/DATA/RADIKON.NDX share/radikon/sample/Input/physical.inp
  share/doc/radikon/UserGuide.pdf share/doc/radikon/UserGuide.txt share/doc/radikon/copyright
  share/doc/radikon/output-formats.md
  share/doc/radikon/changelog.gz share/man/man1/radikon.1.gz
  share/bash-completion/completions/radikon-report share/bash-completion/completions/radikon-decay
  share/bash-completion/completions/radikon-plot"
for p in $programs; do
  [ -x "$prefix/bin/$p" ] || fail "bin/$p is not installed"
  [ "$man_pages" = ON ] && expected="$expected share/man/man1/$p.1.gz"
done
for f in $expected; do
  [ -f "$prefix/$f" ] || fail "$f is not installed"
done
diff -r "$source/sample" "$prefix/share/radikon/sample" >/dev/null ||
  fail "the installed sample differs from sample/"
[ "$(ls "$prefix")" = "$(printf 'bin\nshare')" ] || fail "unexpected folders in the prefix: $(ls "$prefix")"

# First use from an empty folder: the report comes from the user's new copy of the sample.
mkdir "$work/empty" "$work/home"
user_env=(env -u RADIKON_ROOT -u XDG_DATA_HOME HOME="$work/home")
reference=$("$build/tools/radikon-report" --root "$source/sample" Cs-137 decay | od -c)
(cd "$work/empty" && "${user_env[@]}" "$prefix/bin/radikon-report" Cs-137 decay \
  >"$work/out1" 2>"$work/err1") || fail "the first report failed: $(cat "$work/err1")"
[ "$(od -c <"$work/out1")" = "$reference" ] || fail "the first report differs from the sample's"
copy=$work/home/.local/share/radikon
[ "$(wc -l <"$work/err1")" -eq 1 ] && grep -q "copied the sample data set" "$work/err1" &&
  grep -qF "$copy" "$work/err1" || fail "no one-line note of the copy: $(cat "$work/err1")"
diff -r "$source/sample" "$copy" >/dev/null || fail "the user's copy differs from the sample"
(cd "$work/empty" && "${user_env[@]}" "$prefix/bin/radikon-report" Cs-137 decay \
  >"$work/out2" 2>"$work/err2") || fail "the second report failed"
[ ! -s "$work/err2" ] || fail "the second run said: $(cat "$work/err2")"
cmp -s "$work/out1" "$work/out2" || fail "the second report differs"
(cd "$work/empty" && "${user_env[@]}" RADIKON_ROOT="$source/sample" \
  "$prefix/bin/Filguard" </dev/null >"$work/filguard") || fail "Filguard on RADIKON_ROOT failed"
grep -qF "$source/sample" "$work/filguard" || fail "Filguard did not check RADIKON_ROOT"
[ -z "$(ls -A "$work/empty")" ] || fail "the working folder was written to: $(ls -A "$work/empty")"

# --help and --version answer with status 0 and touch nothing; bad usage gives status 2.
mkdir "$work/home2"
for p in $programs; do
  for option in --help --version; do
    (cd "$work/empty" && env HOME="$work/home2" "$prefix/bin/$p" "$option" </dev/null \
      >"$work/answer" 2>&1) || fail "$p $option did not exit with 0"
    [ -s "$work/answer" ] || fail "$p $option printed nothing"
  done
  grep -q "^$p 3" <(env HOME="$work/home2" "$prefix/bin/$p" --version) ||
    fail "$p --version does not name the program and version"
  status=0
  (cd "$work/empty" && env HOME="$work/home2" "$prefix/bin/$p" --no-such-option \
    </dev/null >/dev/null 2>"$work/usage") || status=$?
  [ "$status" -eq 2 ] || fail "$p with a bad option exits with $status, not 2"
  grep -q "Usage" "$work/usage" || fail "$p with a bad option shows no usage"
done
[ -z "$(ls -A "$work/empty")" ] && [ -z "$(ls -A "$work/home2")" ] ||
  fail "--help, --version or bad usage wrote files"

# A data root whose reports cannot be written stops radikon before its screen, and says why.
mkdir -p "$work/readonly"
cp -R "$source/sample/DATA" "$work/readonly/"
mkdir "$work/readonly/OutPut"
chmod -R a-w "$work/readonly"
as_user=()
if [ "$(id -u)" = 0 ]; then
  command -v setpriv >/dev/null && as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
if [ "$(id -u)" != 0 ] || [ ${#as_user[@]} -gt 0 ]; then
  status=0
  "${as_user[@]}" "$prefix/bin/radikon" --root "$work/readonly" </dev/null >/dev/null \
    2>"$work/readonly-err" || status=$?
  [ "$status" -eq 1 ] || fail "radikon on a read-only root exits with $status, not 1"
  grep -q "cannot write reports in $work/readonly/OutPut" "$work/readonly-err" ||
    fail "radikon on a read-only root said: $(cat "$work/readonly-err")"
fi
chmod -R u+w "$work/readonly"

# radikon-deposition writes its tables into the DATA/ of the root given, as the sample has them.
mkdir -p "$work/tables/DATA"
"$prefix/bin/radikon-deposition" --root "$work/tables" dep &&
  "$prefix/bin/radikon-deposition" --root "$work/tables" icrp66 || fail "radikon-deposition failed"
for table in RADIKON.DEP ICRP66.TXT; do
  cmp -s "$work/tables/DATA/$table" "$source/sample/DATA/$table" ||
    fail "radikon-deposition wrote another $table than the sample's"
done
# Sizes the model is not for are refused with one short line and the usage, status 2.
for size in nan inf -1 0 1e400 abc 2000 5x; do
  status=0
  "$prefix/bin/radikon-deposition" region --age Adult --amad "$size" >"$work/out" 2>"$work/err" ||
    status=$?
  [ "$status" = 2 ] || fail "radikon-deposition --amad $size exited $status"
  [ ! -s "$work/out" ] || fail "radikon-deposition --amad $size printed: $(cat "$work/out")"
  head -1 "$work/err" | grep -q "^radikon-deposition: --amad: '$size' is \(not a number\|outside 1E-5 to 1000 um\)$" ||
    fail "radikon-deposition --amad $size said: $(head -1 "$work/err")"
done

# The reference worker: the ICRP 66 worker's total deposit of the 5 um default aerosol is 0.8196
# (published); the model gives 0.8193.
worker=$("$prefix/bin/radikon-deposition" region --age Worker --amad 5) ||
  fail "radikon-deposition region --age Worker failed"
printf '%s\n' "$worker" | grep -q '^Worker, ICRP 66 default aerosol, AMAD 5 um' ||
  fail "the worker case is not named: $worker"
printf '%s\n' "$worker" | grep -q '^TOTAL *8\.19[0-9]*E-01$' ||
  fail "the worker's total deposit at 5 um is not 0.819: $worker"

# The man pages, compressed, show as pages, and `man PROGRAM` finds them in the prefix; the
# completion is valid bash.
[ -z "$(find "$prefix/share/man" -type f ! -name '*.gz')" ] ||
  fail "man pages installed uncompressed: $(find "$prefix/share/man" -type f ! -name '*.gz')"
if command -v man >/dev/null; then
  for page in "$prefix"/share/man/man1/*.1.gz; do
    MANWIDTH=80 man -l "$page" 2>"$work/man-err" | grep -q "^NAME" || fail "man -l $page shows no page"
    [ ! -s "$work/man-err" ] || fail "man -l $page warns: $(cat "$work/man-err")"
  done
  pages=radikon
  [ "$man_pages" = ON ] && pages=$programs
  for p in $pages; do
    [ "$(MANPATH="$prefix/share/man" man -w "$p" 2>&1)" = "$prefix/share/man/man1/$p.1.gz" ] ||
      fail "man $p does not find its page: $(MANPATH="$prefix/share/man" man -w "$p" 2>&1)"
    MANPATH="$prefix/share/man" MANWIDTH=80 man "$p" 2>/dev/null | grep -q "^NAME" ||
      fail "man $p shows no page"
  done
fi
bash -n "$prefix/share/bash-completion/completions/radikon-report" || fail "the completion is not valid bash"

# The completion offers the options, the nuclides of the data root, the data sets a nuclide has,
# and the aerosol files of Input/.
complete_words() {
  (
    cd "$work/empty"
    . "$prefix/share/bash-completion/completions/radikon-report"
    COMP_WORDS=("$prefix/bin/radikon-report" "$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _radikon_report
    echo "${COMPREPLY[*]}"
  )
}
check_completion() {  # check_completion EXPECTED WORD...
  local expected=$1 got
  shift
  got=$(complete_words "$@")
  [ "$got" = "$expected" ] || fail "completing '$*' gives '$got', not '$expected'"
}
sample_root=$prefix/share/radikon/sample
check_completion "--root" --ro
check_completion "Cs-134 Cs-134m" --root "$sample_root" Cs-134
check_completion "all decay external risk-external" --root "$sample_root" Kr-85 ""
# Comma lists: the part after the last comma, and "all" only alone.
check_completion "Cs-137,Sr-90 Cs-137,Sr-91 Cs-137,Sr-92 Cs-137,Sr-93 Cs-137,Sr-94" --root "$sample_root" Cs-137,Sr-9
check_completion "decay,ingestion decay,ingestion-30day" --root "$sample_root" Kr-85,Cs-137 decay,ing
check_completion "" --root "$sample_root" Kr-85 decay,ing
check_completion "all" --root "$sample_root" all al
check_completion "inhalation-30day-mono inhalation-30day-icrp inhalation-30day-lognormal inhalation-30day-arbitrary" \
  --root "$sample_root" Cs-137 inhalation-30
check_completion "aerodynamic.inp" --root "$sample_root" Cs-137 inhalation-arbitrary --aerosol-file aero
check_completion "Pu" --root "$sample_root" --list Pu
# Without --root, the user's data root made above.
HOME=$work/home check_completion "H-3" H-
echo "install test passed"

#!/bin/sh
# Builds the RADIKON user guide from guide.ms:
#   UserGuide.pdf  (groff -ms -t -Tpdf)
#   UserGuide.txt  (groff -ms -t -Tascii, overstrikes removed with col -bx)
# Usage: docs/user-guide/build.sh   (from any folder)
set -eu

here=$(cd "$(dirname "$0")" && pwd)
src="$here/guide.ms"

missing=""
command -v groff >/dev/null 2>&1 || missing="groff"
command -v col >/dev/null 2>&1 || missing="$missing bsdextrautils"
if [ -n "$missing" ]; then
  echo "build.sh: missing tools; install the Debian package(s): $missing" >&2
  echo "  apt-get install -y $missing" >&2
  exit 1
fi

# The PDF device comes with the full groff package, not with groff-base.
if ! printf '.LP\nx\n' | groff -ms -Tpdf >/dev/null 2>&1; then
  echo "build.sh: groff cannot write PDF; install the Debian package groff (not only groff-base):" >&2
  echo "  apt-get install -y groff" >&2
  exit 1
fi

# Same input, same output: the PDF's dates are those of the source, not of the build.
# SOURCE_DATE_EPOCH wins; else the last commit of guide.ms; else its modification time.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(git -C "$here" log -1 --format=%ct -- guide.ms 2>/dev/null || true)
fi
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(stat -c %Y "$src")
fi
export SOURCE_DATE_EPOCH
export LC_ALL=C TZ=UTC
stamp=$(date -u -d "@$SOURCE_DATE_EPOCH" +%Y%m%d%H%M%S)

# A4 paper. The date is replaced by one of the same length, so the PDF's offsets stay valid.
groff -ms -t -dpaper=a4 -P-pa4 -Tpdf "$src" |
  sed -E "s/\(D:[0-9]{14}/(D:$stamp/g" > "$here/UserGuide.pdf.tmp"
mv "$here/UserGuide.pdf.tmp" "$here/UserGuide.pdf"

# Text twin: plain ASCII, no backspace overstrikes, no form feeds, no SGR escapes.
groff -ms -t -Tascii -P-c "$src" | col -bx | tr -d '\f' | cat -s | sed -e :a -e '/^\n*$/{$d;N;ba' -e '}' > "$here/UserGuide.txt.tmp"
mv "$here/UserGuide.txt.tmp" "$here/UserGuide.txt"

echo "wrote $here/UserGuide.pdf and $here/UserGuide.txt"

#!/usr/bin/env bash
# Checks the Debian package that `make package` built in the build folder $1
# with Debian's own tools: lintian, and the validators of its AppStream
# metadata, its desktop entry and its manual pages. Exits non-zero on an error.
set -euo pipefail

build=${1:-build}
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
deb="$build/kestrin_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "$deb: no such package; run 'make package'" >&2; exit 1; }

tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
dpkg-deb -x "$deb" "$tree"

echo "== translations"
# Compiled into the program: the package installs no translation file of its
# own, and recommends Qt's for the toolkit's dialogs.
if find "$tree" -name '*.qm' | grep -q .; then
  echo "$deb: installs translation files: the program holds its own" >&2
  exit 1
fi
dpkg-deb -f "$deb" Recommends | grep -qw qt6-translations-l10n ||
  { echo "$deb: does not recommend qt6-translations-l10n" >&2; exit 1; }

echo "== lintian $deb"
# Tags at the level of warnings are shown; only errors fail.
lintian --fail-on error --display-level '>=warning' "$deb"

echo "== desktop-file-validate"
desktop-file-validate "$tree"/usr/share/applications/*.desktop

echo "== appstreamcli validate-tree"
# No network here, so the screenshots' addresses are not fetched.
appstreamcli validate-tree --no-net "$tree"

echo "== man --warnings"
for page in "$tree"/usr/share/man/man1/*.1.gz; do
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
             man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
  if [ -n "$warnings" ]; then
    echo "$page:" >&2
    echo "$warnings" >&2
    exit 1
  fi
done
echo "$deb: checked"

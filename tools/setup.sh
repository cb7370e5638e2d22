#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, if any is missing:
# among them Qt's Linguist tools (lupdate, lrelease, and qt6-tools-dev for their
# CMake package), which compile and check the window's translations, and Qt's
# own translations, which the tests of the window in other languages read;
# mGBA's core library for the Game View and `kestrin shot`, and the ARM cross
# compiler that builds the small GBA program their tests run.
# `tools/setup.sh package` also installs what building and checking the Debian
# package needs, and `tools/setup.sh look` what running the editor in a
# virtual screen needs, to look at it and drive it (Xvfb, xdotool, import).
# `tools/setup.sh windows` adds what the Windows build on this machine needs:
# the mingw-w64 cross compiler (POSIX threads), zlib built for it, Qt's host
# tools (moc, rcc, uic) and wine to run the programs and their tests.
set -euo pipefail

packages=(cmake ninja-build g++ make pkg-config libgtest-dev libbenchmark-dev qt6-base-dev
          libgl-dev libpng-dev libfreetype-dev fonts-dejavu-core clang libclang-rt-14-dev
          qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libunibreak-dev
          libtomlplusplus-dev libmgba-dev gcc-arm-none-eabi binutils-arm-none-eabi)
if [ "${1:-}" = package ]; then
  # dpkg-dev for the shared library dependencies; the three checkers of a
  # package, its AppStream metadata and its desktop entry; man-db to read the page.
  packages+=(dpkg-dev file lintian appstream desktop-file-utils man-db)
elif [ "${1:-}" = look ]; then
  packages+=(xvfb xdotool imagemagick)
elif [ "${1:-}" = windows ]; then
  packages+=(g++-mingw-w64-x86-64-posix libz-mingw-w64-dev qt6-base-dev-tools wine wine64)
elif [ $# -gt 0 ]; then
  echo "usage: tools/setup.sh [package|look|windows]" >&2
  exit 2
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null; then
  sudo=(sudo)
else
  echo "These packages are missing and I cannot install them without root: ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"

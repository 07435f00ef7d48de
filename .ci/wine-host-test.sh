#!/bin/sh
# Builds the 32-bit Windows DLLs with MinGW-w64 and runs their checks, the host test
# under Wine. Needs the cross compiler and wine/wine32 installed; no display, and runs
# as any user (root included) because the Wine prefix lives in the build tree.
set -eu

root=$(CDPATH= cd -- "$(dirname -- "$0")/.." && pwd)
build="$root/build-win32"

export WINEDEBUG=-all
export WINEARCH=win32
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEPREFIX="$build/wine-prefix"

cd "$root"
cmake --preset win32 -DZTK_WINEPREFIX="$WINEPREFIX"
cmake --build --preset win32 --parallel "$(nproc 2>/dev/null || echo 2)"

# Stop this prefix's server however the tests end; other prefixes are left alone.
trap 'wineserver -k 2>/dev/null || true' EXIT
if [ ! -d "$WINEPREFIX" ]; then
    wineboot -i
    wineserver -w
fi

ctest --preset win32

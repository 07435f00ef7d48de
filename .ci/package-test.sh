#!/usr/bin/env bash
# CI: the installed package. Installs the default build to a temporary prefix, checks
# what landed there, runs the installed ztk, then builds a small C consumer
# (packaging/consumer) against the prefix twice, with find_package(ZTK) and with
# pkg-config, from a copy outside the source tree, and runs it.
#   .ci/package-test.sh           the native package
#   .ci/package-test.sh --win32   and the 32-bit Windows one: DLLs, .def files and import
#                                 libraries, the consumer linked by MinGW and run under Wine
# Idempotent: everything it makes lives in a temporary folder, removed at exit; it
# reuses build/ and build-win32/ when they exist.
set -euo pipefail
exec </dev/null

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
win32=0
case "${1:-}" in
    --win32) win32=1 ;;
    "") ;;
    *) echo "usage: $0 [--win32]" >&2; exit 2 ;;
esac

fail() { echo "package-test: $*" >&2; exit 1; }

work=$(mktemp -d)
cleanup() {
    if [ -n "${WINEPREFIX:-}" ] && [ -d "$WINEPREFIX" ]; then wineserver -k 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

libraries=(ZTKBase ZTKMed ZTKDatAn ZTKFra)
modules=(ztk-base ztk-med ztk-datan ztk-fra)
headers=(ztk_export.h ZTKBase.h ZTKMed.h ZTKDatAn.h ZTKFra.h)

# Fails when a file of the given tree names the source tree: the consumer must build
# from the prefix alone.
expect_no_source_path() {
    local tree=$1
    if grep -rlIF -- "$root" "$tree" >"$work/hits" 2>/dev/null; then
        cat "$work/hits" >&2
        fail "$tree refers to the source tree $root"
    fi
}

# Each installed header compiles alone, from C and C++, and includes only installed
# headers or the C library's.
check_headers() {
    local cc=$1 cxx=$2 include=$3
    for h in "${headers[@]}"; do
        [ -f "$include/$h" ] || fail "missing header include/$h"
        for std in c99 c11; do
            printf '#include <%s>\nint main(void) { return 0; }\n' "$h" |
                "$cc" -std=$std -Wall -Wextra -Wpedantic -Werror -fsyntax-only -I"$include" -x c - ||
                fail "$h does not compile as $std"
        done
        printf '#include <%s>\nint main() { return 0; }\n' "$h" |
            "$cxx" -std=c++11 -Wall -Wextra -Wpedantic -Werror -fsyntax-only -I"$include" -x c++ - ||
            fail "$h does not compile as C++"
        { grep -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$include/$h" || true; } | sed -E 's/.*"(.*)".*/\1/' |
            while read -r inc; do
                [ -f "$include/$inc" ] || fail "$h includes \"$inc\", which is not installed"
            done
    done
}

echo "== default build, installed to a temporary prefix"
scripts/bootstrap
cmake --preset default >/dev/null
cmake --build --preset default --target "${libraries[@]}" ztk
prefix="$work/prefix"
cmake --install build --prefix "$prefix" >/dev/null

for lib in "${libraries[@]}"; do
    real=$(readlink -f "$prefix/lib/lib$lib.so")
    [ "$real" = "$(readlink -f "$prefix/lib/lib$lib.so.0")" ] || fail "lib$lib.so and lib$lib.so.0 differ"
    [ "$(basename "$real")" = "lib$lib.so.0.1" ] || fail "lib$lib.so leads to $real, not lib$lib.so.0.1"
    readelf -d "$real" | grep -q "Library soname: \[lib$lib.so.0\]" || fail "lib$lib.so.0.1 has no soname lib$lib.so.0"
done
for f in cmake/ZTK/ZTKConfig.cmake cmake/ZTK/ZTKConfigVersion.cmake cmake/ZTK/ZTKTargets.cmake pkgconfig/ztk.pc \
         pkgconfig/ztk-base.pc pkgconfig/ztk-med.pc pkgconfig/ztk-datan.pc pkgconfig/ztk-fra.pc; do
    [ -f "$prefix/lib/$f" ] || fail "missing lib/$f"
done
[ -x "$prefix/bin/ztk" ] || fail "missing bin/ztk"
# Only the host among the programs, and no static archive.
extra=$(find "$prefix" -name '*.a' -o -path "$prefix/bin/*" ! -name ztk)
[ -z "$extra" ] || fail "installed beyond the package: $extra"
expect_no_source_path "$prefix"
check_headers cc c++ "$prefix/include"
echo "installed: $(cd "$prefix" && find . -type f -o -type l | sort | tr '\n' ' ')"

echo "== the installed ztk loads the installed libraries"
cp examples/iris.csv "$work/iris.csv"
build/host/ztk describe "$work/iris.csv" >"$work/describe.build"
"$prefix/bin/ztk" describe "$work/iris.csv" >"$work/describe.installed"
cmp "$work/describe.build" "$work/describe.installed" || fail "the installed ztk answers otherwise than build/host/ztk"
# The prefix moves as a whole: the host finds its libraries relative to itself.
mv "$prefix" "$work/moved"
"$work/moved/bin/ztk" describe "$work/iris.csv" >"$work/describe.moved"
cmp "$work/describe.build" "$work/describe.moved" || fail "the moved ztk answers otherwise"
mv "$work/moved" "$prefix"

# The consumer, copied where it cannot see the source tree.
cp -r packaging/consumer "$work/consumer"

echo "== consumer built with find_package(ZTK)"
cmake -S "$work/consumer" -B "$work/consumer-cmake" -DCMAKE_PREFIX_PATH="$prefix" \
      -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF >/dev/null
grep -qx "ZTK_DIR:PATH=$prefix/lib/cmake/ZTK" "$work/consumer-cmake/CMakeCache.txt" ||
    fail "find_package(ZTK) did not take the package of $prefix"
cmake --build "$work/consumer-cmake"
expect_no_source_path "$work/consumer-cmake"
ldd "$work/consumer-cmake/ztk_consumer" | grep 'libZTK' | grep -v -- "$prefix/lib/" &&
    fail "the CMake consumer resolves a ZTK library outside $prefix"
"$work/consumer-cmake/ztk_consumer"

echo "== consumer built with pkg-config"
# Only the prefix's pkg-config files are visible.
export PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig"
export PKG_CONFIG_PATH="$prefix/lib/pkgconfig"
flags=$(pkg-config --cflags --libs "${modules[@]}")
[ "$flags" = "$(pkg-config --cflags --libs ztk)" ] || fail "ztk.pc gives other flags than its four modules"
[ "$(pkg-config --modversion ztk)" = "$(sed -nE 's/^project\(ZTK VERSION ([0-9.]+).*/\1/p' CMakeLists.txt)" ] ||
    fail "ztk.pc carries another version than the project"
mkdir "$work/consumer-pc"
# shellcheck disable=SC2086
cc -std=c11 -Wall -Wextra -Wpedantic -Werror -MD -MF "$work/consumer-pc/main.d" -o "$work/consumer-pc/ztk_consumer" \
   "$work/consumer/main.c" $flags -lm
expect_no_source_path "$work/consumer-pc"
libdir=$(readlink -f "$(pkg-config --variable=libdir ztk-base)")
[ "$libdir" = "$prefix/lib" ] || fail "ztk-base.pc gives the library folder $libdir, not $prefix/lib"
export LD_LIBRARY_PATH="$libdir"
ldd "$work/consumer-pc/ztk_consumer" | grep 'libZTK' | grep -v -- "$prefix/lib/" &&
    fail "the pkg-config consumer resolves a ZTK library outside $prefix"
"$work/consumer-pc/ztk_consumer"
unset LD_LIBRARY_PATH
unset PKG_CONFIG_LIBDIR PKG_CONFIG_PATH

if [ "$win32" -eq 0 ]; then
    echo "== the installed package passed (native; --win32 checks the Windows one)"
    exit 0
fi

echo "== 32-bit Windows build, installed to a temporary prefix"
scripts/bootstrap --win32
export WINEDEBUG=-all
export WINEARCH=win32
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEPREFIX="$root/build-win32/wine-prefix"
cmake --preset win32 -DZTK_WINEPREFIX="$WINEPREFIX" >/dev/null
cmake --build --preset win32 --target "${libraries[@]}"
wprefix="$work/win32-prefix"
cmake --install build-win32 --prefix "$wprefix" >/dev/null
for lib in "${libraries[@]}"; do
    [ -f "$wprefix/bin/$lib.dll" ] || fail "missing bin/$lib.dll"
    [ -f "$wprefix/lib/lib$lib.dll.a" ] || fail "missing lib/lib$lib.dll.a"
    [ -f "$wprefix/lib/$lib.def" ] || fail "missing lib/$lib.def"
done
for f in cmake/ZTK/ZTKConfig.cmake cmake/ZTK/ZTKTargets.cmake pkgconfig/ztk.pc; do
    [ -f "$wprefix/lib/$f" ] || fail "missing lib/$f"
done
expect_no_source_path "$wprefix"
check_headers i686-w64-mingw32-gcc-posix i686-w64-mingw32-g++-posix "$wprefix/include"

echo "== consumer linked by MinGW against the import libraries, run under Wine"
mkdir "$work/consumer-win32"
i686-w64-mingw32-gcc-posix -std=c11 -Wall -Wextra -Wpedantic -Werror -msse2 -mfpmath=sse \
    -MD -MF "$work/consumer-win32/main.d" -o "$work/consumer-win32/ztk_consumer.exe" "$work/consumer/main.c" \
    -I"$wprefix/include" -L"$wprefix/lib" -lZTKBase -lZTKMed -lZTKDatAn -lZTKFra
expect_no_source_path "$work/consumer-win32"
# The program imports the undecorated names, as the DLLs export them.
imports=$(i686-w64-mingw32-objdump -p "$work/consumer-win32/ztk_consumer.exe")
for name in InitData RetM RetourChaine TestT Med_RetSeSp AD_ClVPVP; do
    grep -qE "^[[:space:]]+[0-9a-f]+[[:space:]]+[0-9]+[[:space:]]+$name\$" <<<"$imports" ||
        fail "ztk_consumer.exe does not import $name by its undecorated name"
done

echo "== consumer cross-built with find_package(ZTK) and the MinGW toolchain"
# The toolchain file finds packages under its root path only; ZTK_DIR names the package.
cp cmake/mingw-w64-i686.cmake "$work/mingw-w64-i686.cmake"
cmake -S "$work/consumer" -B "$work/consumer-win32-cmake" -DCMAKE_TOOLCHAIN_FILE="$work/mingw-w64-i686.cmake" \
      -DZTK_DIR="$wprefix/lib/cmake/ZTK" -DCMAKE_C_FLAGS="-msse2 -mfpmath=sse" >/dev/null
cmake --build "$work/consumer-win32-cmake"
expect_no_source_path "$work/consumer-win32-cmake"

if [ ! -d "$WINEPREFIX" ]; then
    wineboot -i
    wineserver -w
fi
# Windows finds the DLLs beside the program.
for dir in consumer-win32 consumer-win32-cmake; do
    cp "$wprefix"/bin/*.dll "$work/$dir/"
    wine "$work/$dir/ztk_consumer.exe" | tr -d '\r' >"$work/$dir/out" || {
        cat "$work/$dir/out"; fail "the Windows consumer of $dir failed under Wine"
    }
    cat "$work/$dir/out"
    grep -q "answered right" "$work/$dir/out" || fail "the Windows consumer of $dir did not finish"
done

echo "== the installed package passed (native and 32-bit Windows)"

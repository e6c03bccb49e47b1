#!/usr/bin/env bash
# Cross-builds SoundTouch, libmp3lame and libmpg123 for MinGW from Debian's source packages:
#   third_party/build-deps.sh <triple> [cache]     e.g. i686-w64-mingw32
# Static libraries and headers are installed into <cache>/<triple> (default cache:
# $SUITE_DEPS_CACHE or /var/cache/aurelon-suite). A library already there is not built again.
# No outside source is kept in the repository.
set -euo pipefail
triple=$1
cache=${2:-${SUITE_DEPS_CACHE:-/var/cache/aurelon-suite}}
prefix=$cache/$triple
src=$cache/src
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$prefix" "$src"
jobs=$(nproc)

# Fetches a Debian source package once and unpacks its upstream tarball into $src/<pkg>-<triple>.
unpack() {
  local pkg=$1
  local dir=$src/$pkg-$triple
  if [ ! -d "$dir" ]; then
    if ! ls "$src"/"${pkg}"_*.orig.tar.* >/dev/null 2>&1; then
      (cd "$src" && apt-get source --download-only "$pkg" >/dev/null 2>&1) || true
    fi
    local tarball
    tarball=$(ls "$src"/"${pkg}"_*.orig.tar.* 2>/dev/null | grep -v '\.asc$' | head -n1)
    [ -n "$tarball" ] || { echo "build-deps: could not fetch the source of $pkg" >&2; exit 1; }
    mkdir -p "$dir.part"
    tar -xf "$tarball" -C "$dir.part" --strip-components=1
    mv "$dir.part" "$dir"
  fi
  echo "$dir"
}

if [ ! -f "$prefix/lib/libSoundTouch.a" ]; then
  dir=$(unpack soundtouch)
  rm -rf "$dir/build"
  case $triple in i686-*) arch=mingw-i686.cmake ;; *) arch=mingw-x86_64.cmake ;; esac
  cmake -S "$dir" -B "$dir/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$here/../cmake/$arch" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF \
    -DSOUNDSTRETCH=OFF -DSOUNDTOUCH_DLL=OFF -DCMAKE_CXX_FLAGS="-msse2" >/dev/null
  cmake --build "$dir/build" -j "$jobs" >/dev/null
  cmake --install "$dir/build" >/dev/null
  echo "build-deps: SoundTouch for $triple installed in $prefix"
fi

if [ ! -f "$prefix/lib/libmp3lame.a" ]; then
  dir=$(unpack lame)
  (cd "$dir" && ./configure --host="$triple" --prefix="$prefix" --disable-shared --enable-static \
     --disable-frontend --disable-decoder >/dev/null && make -j "$jobs" >/dev/null && make install >/dev/null)
  echo "build-deps: libmp3lame for $triple installed in $prefix"
fi

if [ ! -f "$prefix/lib/libmpg123.a" ]; then
  dir=$(unpack mpg123)
  (cd "$dir" && ./configure --host="$triple" --prefix="$prefix" --disable-shared --enable-static \
     --with-cpu=generic_fpu --with-audio=dummy --with-default-audio=dummy >/dev/null &&
   make -j "$jobs" >/dev/null && make install >/dev/null)
  echo "build-deps: libmpg123 for $triple installed in $prefix"
fi

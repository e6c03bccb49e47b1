#!/usr/bin/env bash
# Installs what is missing, builds every preset and runs every test.
#   ./test.sh                  install, build native + win32 (+ win64 where needed), run all tests
#   ./test.sh --install-only   only install packages and cross-build the outside libraries
#   ./test.sh --i386           build win32 and run its tests in a 32-bit guest (tests/i386/run.sh)
# Safe to run again: each step is skipped when already done.
set -euo pipefail
cd "$(dirname "$0")"
root=$(pwd)

log() { printf '\n== %s\n' "$*"; }
as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

# The machine's own architecture, named where a package is also installed for i386: a bare name
# would count the i386 one as installed.
native=$(dpkg --print-architecture)
packages=(
  build-essential cmake ninja-build ccache pkg-config python3 git ca-certificates xz-utils bzip2 file
  g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix
  wine wine32:i386 wine64 xvfb xauth x11-utils pulseaudio pulseaudio-utils
  # Wine opens films through GStreamer of its own width: without these plugins (the AVI demuxer,
  # decodebin) every film is "Cannot render file".
  gstreamer1.0-plugins-base:$native gstreamer1.0-plugins-good:$native
  gstreamer1.0-plugins-base:i386 gstreamer1.0-plugins-good:i386
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  libsoundtouch-dev libmp3lame-dev libmpg123-dev dpkg-dev
  sox libsox-fmt-mp3 aubio-tools lame mpg123 id3v2 eyed3 soundstretch espeak-ng imagemagick liblnk-utils
  fluidsynth fluid-soundfont-gm
  clang-14 libclang-rt-14-dev
)

# The 32-bit guest's tools, only for --i386.
[ "${1:-}" = --i386 ] && packages+=(qemu-system-x86 debootstrap e2fsprogs cpio kmod bsdextrautils)

install_packages() {
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    as_root dpkg --add-architecture i386
    as_root rm -f /var/lib/apt/periodic/suite-updated
  fi
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    log "Installing: ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  fi
}

build_outside_libraries() {
  local triple
  for triple in i686-w64-mingw32 x86_64-w64-mingw32; do
    local prefix=${SUITE_DEPS_CACHE:-/var/cache/aurelon-suite}/$triple
    if [ ! -f "$prefix/lib/libSoundTouch.a" ] || [ ! -f "$prefix/lib/libmp3lame.a" ] ||
       [ ! -f "$prefix/lib/libmpg123.a" ]; then
      log "Cross-building SoundTouch, LAME and mpg123 for $triple"
      as_root bash third_party/apt-sources.sh
      as_root bash third_party/build-deps.sh "$triple"
    fi
  done
}

# This machine runs 32-bit Windows programs only when its kernel runs 32-bit code (Wine's loader
# for them is a 32-bit binary). Where it cannot, the same sources are also built 64-bit and the
# Wine tests run there.
runs_32bit() { /usr/lib/wine/wine --version >/dev/null 2>&1; }

build_preset() {
  local preset=$1
  log "Building $preset"
  if [ ! -f "build/$preset/CMakeCache.txt" ]; then
    cmake --preset "$preset" >/dev/null
  fi
  cmake --build --preset "$preset"
}

install_packages
build_outside_libraries
[ "${1:-}" = --install-only ] && exit 0
if [ "${1:-}" = --i386 ]; then
  build_preset win32
  exec tests/i386/run.sh
fi

presets=(native win32)
runs_32bit || presets+=(win64)
for p in "${presets[@]}"; do build_preset "$p"; done

test_presets=(native)
if runs_32bit; then test_presets+=(win32); else test_presets+=(win64); fi
failed=0
for p in "${test_presets[@]}"; do
  log "Testing $p"
  ctest --preset "$p" || failed=1
done
# Every file reader under libFuzzer for a short, fixed number of runs (./fuzz.sh runs them long).
log "Fuzzing the file readers briefly"
./fuzz.sh --brief 3000 || failed=1
[ -d build/win32/dist ] && log "Distribution folder: $root/build/win32/dist"
exit $failed

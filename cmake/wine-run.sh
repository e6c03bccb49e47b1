#!/usr/bin/env bash
# Runs one Windows program under Wine for ctest: wine-run.sh [--prefix DIR] program.exe [args...]
# A 32-bit program goes to the 32-bit loader, a 64-bit one to wine64. The prefix is made on first use,
# under a lock so that parallel tests do not race to create it.
set -eu
prefix=${WINEPREFIX:-}
if [ "${1:-}" = --prefix ]; then prefix=$2; shift 2; fi
exe=$1; shift
[ -n "$prefix" ] || { echo "wine-run.sh: no Wine prefix given" >&2; exit 2; }
export WINEPREFIX=$prefix
# Wine's own errors about windows and the desktop stay on: a test that cannot make a window then
# says why.
export WINEDEBUG=${WINEDEBUG:--all,err+win,err+winstation,err+explorer}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-"mscoree=;mshtml=;winemenubuilder.exe=d"}
loader=/usr/lib/wine/wine64
pe=$(od -An -tu4 -j60 -N4 "$exe" | tr -d ' ')
case "$(od -An -tx1 -j $((pe + 4)) -N2 "$exe" | tr -d ' ')" in
  4c01) loader=/usr/lib/wine/wine ;;   # IMAGE_FILE_MACHINE_I386
esac
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  mkdir -p "$(dirname "$WINEPREFIX")"
  (
    flock 9
    [ -f "$WINEPREFIX/system.reg" ] || "$loader" wineboot -i >/dev/null 2>&1 || true
  ) 9>"$WINEPREFIX.lock"
fi
exec "$loader" "$exe" "$@"

#!/bin/sh
# The ear trainer's folders are layers, lowest first: model, sound, display, drills, settings,
# shell. A file may include its own folder and the folders below it, never one above it, and
# never a folder that is not a layer. Usage: layers_test.sh [source root] (default: the tree
# this script is in). Prints every offending include and exits 1 when there is one.
set -eu
root=${1:-$(cd "$(dirname "$0")/../.." && pwd)}
[ -d "$root/trainer" ] || { echo "no trainer folder under $root" >&2; exit 2; }
cd "$root"
# Each hit reads: trainer/<layer>/<file>:<line>:#include "trainer/<target>/
grep -rnoE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"trainer/[A-Za-z0-9_]+/' \
    --include='*.h' --include='*.cpp' trainer |
awk -v layers="model sound display drills settings shell" '
    BEGIN { n = split(layers, order, " "); for (i = 1; i <= n; i++) rank[order[i]] = i }
    {
        checked++
        split($0, path, "/"); layer = path[2]
        target = $0; sub(/.*"trainer\//, "", target); sub(/\/$/, "", target)
        if (!(layer in rank)) next
        if (!(target in rank) || rank[target] > rank[layer]) {
            where = $0; sub(/:[^:]*$/, "", where)
            printf "%s: %s may not include %s\n", where, layer, target > "/dev/stderr"
            bad = 1
        }
    }
    END {
        if (checked == 0) { print "no trainer includes found" > "/dev/stderr"; exit 2 }
        exit bad
    }'

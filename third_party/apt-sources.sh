#!/usr/bin/env bash
# Adds deb-src twins of this machine's own Debian apt sources, so `apt-get source` works.
# Nothing about a host is written here: the entries are copied from what the machine already uses.
set -eu
out=/etc/apt/sources.list.d/suite-deb-src.sources
[ -f "$out" ] && exit 0
tmp=$(mktemp)
for f in /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] && [ "$f" != "$out" ] || continue
  # deb822 stanzas: keep those whose Types has "deb", rewritten as deb-src.
  awk 'BEGIN{RS=""; ORS="\n\n"}
       /(^|\n)Types:[^\n]*(^| )deb( |\n|$)/ {
         gsub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print }' "$f" >> "$tmp"
done
if [ -f /etc/apt/sources.list ]; then
  # one-line format: "deb [opts] uri suite comps" -> "deb-src ..."
  sed -n 's/^deb \(.*\)$/\1/p' /etc/apt/sources.list | while read -r rest; do
    echo "deb-src $rest"
  done > "$tmp.list"
  [ -s "$tmp.list" ] && cp "$tmp.list" /etc/apt/sources.list.d/suite-deb-src.list
  rm -f "$tmp.list"
fi
if [ -s "$tmp" ]; then cp "$tmp" "$out"; else : > "$out"; fi
rm -f "$tmp"
apt-get update -qq

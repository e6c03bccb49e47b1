#!/usr/bin/env bash
# Speaks the ear trainer's voice comments with espeak-ng and trims their silence with sox:
#   make_voices.sh <output folder>
# Each file is 16-bit mono PCM at 22,050 Hz, which every wave player of the platform plays.
set -euo pipefail
out=$1
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
speak() {  # file text
  espeak-ng -v en -s 150 -w "$tmp/$1" "$2"
  # Trim silence at both ends (sox trims the start; reversing trims the end), and convert.
  sox "$tmp/$1" -r 22050 -b 16 -c 1 "$out/$1" \
    silence 1 0.02 0.5% reverse silence 1 0.02 0.5% reverse
}
speak yes.wav "Yes!"
speak right.wav "Right!"
speak good.wav "Good!"
speak no.wav "No."
speak wrong.wav "Wrong."
speak try.wav "Try again."
speak come.wav "Come back soon!"

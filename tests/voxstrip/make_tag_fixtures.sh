#!/usr/bin/env bash
# Tagged MP3 fixtures for the tag reader, written by the tag tools other people use:
#   id3v2_latin1.mp3   id3v2 (ID3v2.3): title, artist, album, and USLT with a description
#   eyed3_v24_utf8.mp3 eyeD3 --to-v2.4, UTF-8: lyrics without a description, 300 bytes of words (so
#                      the frame's syncsafe size differs from its plain reading)
#   eyed3_v23_utf16.mp3 eyeD3 --to-v2.3, UTF-16: lyrics with a description, a comment
# The sound is half a second of a quiet tone.
set -euo pipefail
out=$1
mkdir -p "$out"
cd "$out"
sox -n -r 22050 -c 1 -b 16 tone.wav synth 0.5 sine 440 vol 0.2
lame --quiet -b 32 tone.wav plain.mp3

cp plain.mp3 id3v2_latin1.mp3
id3v2 -2 -t "Café Song" -a "The Band" -A "First Album" \
    --USLT "Words:First line$(printf '\r\n')Second line$(printf '\r\n')Third line:eng" id3v2_latin1.mp3 >/dev/null

printf 'Line one of the song\nLine two of the song\n%0300d\n' 0 >long_words.txt
cp plain.mp3 eyed3_v24_utf8.mp3
eyeD3 -Q --no-color --to-v2.4 --encoding utf8 -t "Grüße" --add-lyrics "long_words.txt" eyed3_v24_utf8.mp3 >/dev/null 2>&1

printf 'Ünïcode line one\nSecond ♪ line\n' >utf16_words.txt
cp plain.mp3 eyed3_v23_utf16.mp3
eyeD3 -Q --no-color --to-v2.3 --encoding utf16 -a "Sänger" --add-comment "A comment:Note:eng" \
    --add-lyrics "utf16_words.txt:Verse:eng" eyed3_v23_utf16.mp3 >/dev/null 2>&1
rm -f tone.wav long_words.txt utf16_words.txt

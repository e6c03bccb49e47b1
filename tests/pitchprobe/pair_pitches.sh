#!/usr/bin/env bash
# The pitches of the two sounds of a trial in a recording of the null sink's monitor (raw signed
# 16-bit mono at 22050 Hz), measured by aubiopitch: prints "first second" in Hz ("0 0" when there
# is too little pitched sound).
#
# The pitched frames are taken in time order, leaving out stretches shorter than 0.06 s between
# gaps of 0.15 s (a stray click). The two sounds are equally long, so the first half of the frames
# is the first sound and the second half the second, wherever the gaps fall: the player stops and
# starts again between the sounds, and on a busy machine that gap, or a late buffer within a
# sound, can last longer than a frame or two. Each half's median pitch away from its edges (its
# middle 60 %) is its sound's pitch.
#   pair_pitches.sh <recording.raw>
set -euo pipefail
raw=$1
sox -t raw -r 22050 -e signed -b 16 -c 1 "$raw" "$raw.wav"
aubiopitch -i "$raw.wav" -r 22050 -p yinfft 2>/dev/null |
    awk '$2 > 150 && $2 < 1500 { t[n] = $1; p[n] = $2; n++ }
         # The median of the frames kept[lo .. hi - 1].
         function median(lo, hi,   i, k, m, v, tmp) {
             m = 0
             for (i = lo; i < hi; i++) v[m++] = p[kept[i]]
             for (i = 1; i < m; i++) for (k = i; k > 0 && v[k - 1] > v[k]; k--) { tmp = v[k]; v[k] = v[k - 1]; v[k - 1] = tmp }
             return m ? v[int(m / 2)] : 0
         }
         END {
             count = 0; from = 0
             for (i = 1; i <= n; i++) {
                 if (i == n || t[i] - t[i - 1] > 0.15) {
                     if (t[i - 1] - t[from] >= 0.06) for (k = from; k < i; k++) kept[count++] = k
                     from = i
                 }
             }
             if (count < 10) { print "0 0"; exit }
             half = int(count / 2); edge = int(half / 5)
             printf "%.1f %.1f\n", median(edge, half - edge), median(half + edge, 2 * half - edge)
         }'

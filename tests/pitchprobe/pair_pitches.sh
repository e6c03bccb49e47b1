#!/usr/bin/env bash
# The pitches of the two sounds of a trial in a recording of the null sink's monitor (raw signed
# 16-bit mono at 22050 Hz), measured by aubiopitch: prints "first second" in Hz. The pair is the
# longest stretch of pitched frames without a gap of 0.15 s (a stray click or the tail of an
# earlier sound is left out); it is split in the middle, and each half's median pitch away from
# its edges is its sound's pitch.
#   pair_pitches.sh <recording.raw>
set -euo pipefail
raw=$1
sox -t raw -r 22050 -e signed -b 16 -c 1 "$raw" "$raw.wav"
aubiopitch -i "$raw.wav" -r 22050 -p yinfft 2>/dev/null |
    awk '$2 > 150 && $2 < 1500 { t[n] = $1; p[n] = $2; n++ }
         function median(lo, hi,   i, k, m, v, tmp) {
             m = 0
             for (i = 0; i < n; i++) if (t[i] >= lo && t[i] <= hi) v[m++] = p[i]
             for (i = 1; i < m; i++) for (k = i; k > 0 && v[k - 1] > v[k]; k--) { tmp = v[k]; v[k] = v[k - 1]; v[k - 1] = tmp }
             return m ? v[int(m / 2)] : 0
         }
         END {
             if (n < 4) { print "0 0"; exit }
             bestStart = t[0]; bestEnd = t[0]; from = t[0]
             for (i = 1; i <= n; i++) {
                 if (i == n || t[i] - t[i - 1] > 0.15) {
                     if (t[i - 1] - from > bestEnd - bestStart) { bestStart = from; bestEnd = t[i - 1] }
                     if (i < n) from = t[i]
                 }
             }
             mid = (bestStart + bestEnd) / 2
             printf "%.1f %.1f\n", median(bestStart + 0.1, mid - 0.1), median(mid + 0.1, bestEnd - 0.1)
         }'

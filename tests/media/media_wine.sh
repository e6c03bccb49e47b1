# The media layer under Wine with the null sink: a WAV and an MP3 render and play to their
# completion event for their whole duration, a rate of 1.2 divides the playing time by 1.2 and
# raises the pitch by as much (heard on the sink's monitor), and what cannot be played is refused.

probe() { "$WINE" "$SUITE_BUILD/tests/media/media_probe.exe" "$@" 2>>"$HARNESS_WORK/probe.log" | tr -d '\r'; }
field() { awk -v k="$1" '$1 == k { print $2 }' <<<"$2"; }

# Fixtures: 2 s of 440 Hz at 22050 Hz mono (44100 frames), and the same tone as an MP3.
sox -n -r 22050 -b 16 -c 1 tone.wav synth 2 sine 440 vol 0.5
lame --quiet -b 96 tone.wav tone.mp3

# --- WAV at rate 1: every frame reaches the device and the event comes no sooner than the sound ends.
out=$(probe tone.wav 1)
expect_eq "WAV renders" Ok "$(field render "$out")"
expect_eq "WAV through our pipeline" 1 "$(field own "$out")"
expect_eq "WAV duration" 2.000 "$(field duration "$out")"
expect_eq "WAV completes" complete "$(field event "$out")"
expect_eq "WAV frames played" 44100 "$(field frames "$out")"
[ "$(field elapsed "$out")" -ge 1800 ] || fail "the WAV ended after $(field elapsed "$out") ms, before its 2 s"

# --- MP3: decoded by libmpg123, played to the end.
out=$(probe tone.mp3 1)
expect_eq "MP3 renders" Ok "$(field render "$out")"
expect_eq "MP3 through our pipeline" 1 "$(field own "$out")"
expect_eq "MP3 completes" complete "$(field event "$out")"
duration=$(field duration "$out")
awk -v d="$duration" 'BEGIN { exit !(d > 1.95 && d < 2.15) }' || fail "MP3 duration $duration s, expected about 2 s"
[ "$(field elapsed "$out")" -ge 1800 ] || fail "the MP3 ended after $(field elapsed "$out") ms, before its 2 s"

# --- Rate 1.2: 44100 / 1.2 = 36750 frames, and the monitor hears 440 × 1.2 = 528 Hz.
out=$(record_while monitor.raw probe tone.wav 1.2)
expect_eq "rate 1.2 completes" complete "$(field event "$out")"
expect_eq "frames at rate 1.2" 36750 "$(field frames "$out")"
[ "$(field elapsed "$out")" -ge 1500 ] || fail "rate 1.2 ended after $(field elapsed "$out") ms, before its 1.67 s"
pitch=$(monitor_pitch monitor.raw)
awk -v p="$pitch" 'BEGIN { exit !(p > 524 && p < 532) }' || fail "the monitor heard ${pitch:-nothing} Hz, expected 528 Hz"

# --- What cannot be played.
expect_eq "missing file" Missing "$(field render "$(probe nothing.wav 1)")"
expect_eq "a URL" NotLocal "$(field render "$(probe 'http://example.com/tone.mp3' 1)")"
head -c 20000 /dev/urandom >clip.avi
expect_eq "a damaged video" CannotRender "$(field render "$(probe clip.avi 1)")"
head -c 44 tone.wav >header-only.wav
expect_eq "a WAV with no sound" CannotRender "$(field render "$(probe header-only.wav 1)")"
# The pitch test's own decoders refuse what only the system would play.
expect_eq "own decoders only" CannotRender "$(field render "$(probe clip.avi 1 own)")"

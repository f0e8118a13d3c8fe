#!/usr/bin/env bash
# Generates every clip of content/sounds/ (16-bit PCM mono WAV, 22050 Hz): voice cues spoken by
# espeak-ng, effects, engine loops and the music synthesised with sox. The WAVs are committed; run this
# only to change them (needs: apt-get install espeak-ng sox).
set -euo pipefail
cd "$(dirname "$0")/.."
out=content/sounds
mkdir -p "$out"
for tool in espeak-ng sox; do
    command -v "$tool" >/dev/null || { echo "make_sounds: $tool is missing (apt-get install $tool)" >&2; exit 1; }
done

FORMAT=(-r 22050 -c 1 -b 16 -e signed-integer)
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

# voice NAME TEXT: a radio-like cue, slightly band-limited.
voice() {
    espeak-ng -v en-us -s 150 -p 45 -w "$tmp/$1.wav" "$2"
    sox "$tmp/$1.wav" "${FORMAT[@]}" "$out/$1.wav" highpass 300 lowpass 3400 gain -n -3
}

voice landed_successfully "Landed successfully"
voice mission_complete "Mission complete"
voice mission_failed "Mission failed"
voice follow_route_line "Follow the route line"
voice out_of_route "You are out of route"
voice pass_through_squares "Pass through the squares"
voice slow_speed_down "Slow down your speed"
voice increase_speed "Increase your speed"
voice well_done "Well done"
voice lovely_seaside "What a lovely seaside"
voice dont_worry "Don't worry"
voice oh_my_gosh "Oh my gosh"
voice engine_almost_blow "The engine is almost to blow"

# effect NAME SOX-ARGS...: sox -n synthesis into the clip.
effect() {
    local name="$1"
    shift
    sox -n "${FORMAT[@]}" "$out/$name.wav" "$@"
}

effect button_click synth 0.05 sine 1200 fade q 0 0.05 0.04 gain -6
effect typing synth 0.03 square 2400 fade q 0 0.03 0.025 gain -12
effect collect synth 0.12 sine 880 synth 0.12 sine mix 1320 fade q 0 0.25 0.1 gain -6 pad 0 0.05
effect star synth 0.35 sine 660:1760 fade q 0.01 0.35 0.2 gain -6
effect gear_in synth 1.2 brownnoise synth 1.2 sine amod 40 lowpass 900 fade q 0.1 1.2 0.3 gain -8
effect gear_out synth 1.2 brownnoise synth 1.2 sine amod 30 lowpass 700 fade q 0.1 1.2 0.3 gain -8
effect brake synth 1.5 pinknoise highpass 2000 fade q 0.05 1.5 1.0 gain -10
effect splash synth 1.0 whitenoise lowpass 2500 fade q 0.01 1.0 0.8 gain -6
effect explosion synth 2.5 brownnoise lowpass 400 overdrive 20 fade q 0.005 2.5 2.2 gain -3
effect thunder synth 4 brownnoise lowpass 250 tremolo 3 60 fade q 0.3 4 3 gain -2
# Loops: whole numbers of their modulation periods, so they join without a click.
effect engine_loop synth 2 sawtooth 90 synth 2 sine amod 30 lowpass 1200 gain -10
effect jet_loop synth 2 pinknoise highpass 600 lowpass 5000 tremolo 4 10 gain -14
effect wind_loop synth 4 pinknoise lowpass 800 tremolo 0.5 40 gain -16

# Music: a calm four-bar tune over a drone, eight seconds, looping.
melody=()
for note in C4 E4 G4 E4 F4 A4 C5 A4 G4 B4 D5 B4 C5 G4 E4 C4; do
    sox -n "${FORMAT[@]}" "$tmp/n_$((${#melody[@]})).wav" synth 0.5 pluck "$note" fade q 0.01 0.5 0.2
    melody+=("$tmp/n_${#melody[@]}.wav")
done
sox "${melody[@]}" "$tmp/melody.wav"
sox -n "${FORMAT[@]}" "$tmp/drone.wav" synth 8 sine C3 synth 8 sine mix G3 gain -18
sox -m "$tmp/melody.wav" "$tmp/drone.wav" "${FORMAT[@]}" "$out/music_loop.wav" gain -n -6
echo "make_sounds: wrote $(ls "$out"/*.wav | wc -l) clips to $out"

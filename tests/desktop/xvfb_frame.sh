#!/usr/bin/env bash
# Renders frames of a fixture scene in a real window on a private Xvfb display and checks the
# screenshot. Starts Xvfb on a free display and stops it by its process id.
# Usage: xvfb_frame.sh SKYROUTE PNG_CHECK SCENE OUT_DIR CHECK... (checks: see PngCheck.cpp)
# With CLEAN_RUN=1 in the environment, any error line of the run (a missing mesh, clip, font or
# picture) fails the test too; SKYROUTE_ARGS adds options to the run, FRAMES sets how many frames it
# runs (3 by default), EXPECT_LOG is a text its log must hold and EXPECT_MATCH an extended regular
# expression one of its lines must match; with EXPECT_STATUS the run must end with that exit status
# instead of 0, and the checks of its log are all that is made (it draws no picture to check).
set -euo pipefail
exe="$1" check="$2" scene="$3" out="$4"
shift 4
mkdir -p "$out"
rm -f "$out/frame.png" "$out/prefs.json" "$out/display"

xvfb_pid=""
stop_xvfb() {
    if [[ -n "$xvfb_pid" ]]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
}
trap stop_xvfb EXIT

# Xvfb picks a free display itself and writes its number to fd 3 once it is ready for clients.
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$out/display" >"$out/xvfb.log" 2>&1 &
xvfb_pid=$!
display=""
for _ in $(seq 100); do
    if [[ -s "$out/display" ]] && number="$(head -n 1 "$out/display")" && [[ "$number" =~ ^[0-9]+$ ]]; then
        display=":$number"
        break
    fi
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
done
[[ -n "$display" ]] || { echo "Xvfb did not start:"; cat "$out/xvfb.log"; exit 1; }

status=0
read -r -a extra <<<"${SKYROUTE_ARGS:-}"
DISPLAY="$display" "$exe" --scene "$scene" --frames "${FRAMES:-3}" --size 1280x720 --prefs "$out/prefs.json" \
    --screenshot "$out/frame.png" "${extra[@]}" >"$out/run.log" 2>&1 || status=$?
grep -v -e '^ALSA lib' -e '^AL lib' "$out/run.log" || true
((status == ${EXPECT_STATUS:-0})) || { echo "skyroute exited with status $status"; exit 1; }
# A real X window on the Xvfb display, not SDL's offscreen fallback.
grep -q "DESKTOP: x11 window" "$out/run.log" || { echo "skyroute did not open an X11 window"; exit 1; }
if [[ -n "${EXPECT_LOG:-}" ]] && ! grep -qF -- "$EXPECT_LOG" "$out/run.log"; then
    echo "the run's log lacks: $EXPECT_LOG"
    exit 1
fi
if [[ -n "${EXPECT_MATCH:-}" ]] && ! grep -qE -- "$EXPECT_MATCH" "$out/run.log"; then
    echo "no line of the run's log matches: $EXPECT_MATCH"
    exit 1
fi
if [[ "${CLEAN_RUN:-0}" == 1 ]] && grep -q '^ERROR: ' "$out/run.log"; then
    echo "the run logged errors"
    exit 1
fi

[[ -n "${EXPECT_STATUS:-}" ]] && exit 0
"$check" "$out/frame.png" "$@"

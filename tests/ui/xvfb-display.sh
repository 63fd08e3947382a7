# Sourced by the scripts that run a test on an X display of its own. start_xvfb WORK starts Xvfb,
# which picks a free display and writes its number once it accepts connections; it sets xvfb to
# its process and exports DISPLAY, or says why it did not start and exits 1.
start_xvfb() {
  local work=$1
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb=$!
  for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.05; done
  [ -s "$work/display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
  export DISPLAY=":$(head -n1 "$work/display")"
}

#!/usr/bin/env bash
# Runs the README's trial commands as written: the simulator builds from the clone,
# names every family it plays, and links a sensor where Quillbridge looks for COM1.
set -euo pipefail
cd "$(dirname "$0")/.."

expected="welo fyrf hovf vrt+ gavx vqe q_ta nyl113 qelV3 kzr nyl+ hub+ gavm qel vrt pic yqs ssi yq4 nyl ypz
qrv gak gav fyr zefa kibo pef"
listed=" $(scripts/sensor-sim.sh --list) "
for family in $expected; do
  case "$listed" in
    *" $family "*) ;;
    *) echo "sensor-sim --list does not name $family: $listed" >&2; exit 1 ;;
  esac
done

config="$(mktemp -d)"
trap 'rm -rf "$config"' EXIT
link="$config/Quillbridge/ports/COM1"
scripts/sensor-sim.sh --family qelV3 --link "$link" --quiet >"$config/sim.out" &
sim=$!
for _ in $(seq 200); do
  [ -L "$link" ] && break
  kill -0 "$sim" 2>/dev/null || break
  sleep 0.1
done
if [ ! -L "$link" ] || [ ! -c "$(readlink "$link")" ]; then
  kill "$sim" 2>/dev/null || true
  echo "sensor-sim made no link to a terminal at $link:" >&2
  cat "$config/sim.out" >&2
  exit 1
fi
kill "$sim"
wait "$sim" || true
if [ -e "$link" ] || [ -L "$link" ]; then
  echo "sensor-sim left its link behind" >&2
  exit 1
fi
echo "trial path: sensor-sim builds, lists every family and links COM1"

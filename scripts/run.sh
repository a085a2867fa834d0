#!/usr/bin/env bash
# Installs what is missing, makes a release build and starts the time clock, or the program named
# by the first argument (kvclock, kvadmin or kvcheck); any other name is refused. The report
# programs are started from the administration program's report menu.
# Further arguments go to the program (for example DATAKATALOG=/srv/korvanta or
# CFG=/etc/korvanta/KORVANTA.INI); a first argument with "=" or a leading "-" or "/" is one of them.
# Without a configured data directory the program runs on a demo data directory made by the
# generator.
# --vnc: on a machine without a display, serve the program to a VNC client on this machine only.
set -euo pipefail
cd "$(dirname "$0")/.."
top=$PWD

program=kvclock
folder=clock
name="Tidsuret"
case "${1:-}" in
  kvclock) shift ;;
  kvadmin)
    program=kvadmin
    folder=admin
    name="Korvanta Admin"
    shift
    ;;
  kvcheck)
    program=kvcheck
    folder=reports/check
    name="KVCheck"
    shift
    ;;
  "" | -* | /* | *=*) ;;
  *)
    echo "Ukjent program: $1" >&2
    echo "bash scripts/run.sh starter kvclock (tidsuret), kvadmin (administrasjonsprogrammet) eller kvcheck (datasjekken)." >&2
    echo "Rapportene startes fra menyen Rapporter i kvadmin: bash scripts/run.sh kvadmin" >&2
    exit 2
    ;;
esac

vnc=0
args=()
for a in "$@"; do
  case "$a" in
    --vnc) vnc=1 ;;
    *) args+=("$a") ;;
  esac
done

bash scripts/install-deps.sh
build=build-release
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DKORVANTA_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)"

exe="$top/$build/$folder/$program"
if [ ! -x "$exe" ]; then
  echo "Bygget er ferdig, men $program finnes ikke: det er ingenting å starte."
  exit 0
fi

# A data directory is configured by an argument, by KORVANTA.INI beside the program or by a
# legacy KORVANTA.CFG in the current directory.
# The administration program runs the demo through KORVANTA.INI in its own folder rather than an
# argument, because the report programs it starts from that folder read the same file. So does the
# check program, for which any first argument would show its repair box.
demo="$top/demo-data"
ini="$build/$folder/KORVANTA.INI"
demo_ini=0
if [ "$program" != kvclock ] && [ -f "$ini" ] && cmp -s "$ini" "$demo/KORVANTA.INI"; then
  demo_ini=1
fi
configured=0
for a in ${args[@]+"${args[@]}"}; do
  key="${a#[/-]}"
  key="${key%%=*}"
  case "${key^^}" in DATAKATALOG | CFG) configured=1 ;; esac
done
if [ "$configured" -eq 1 ] && [ "$demo_ini" -eq 1 ]; then
  # Reports started on a real data directory must not read the demo's.
  rm -f "$ini"
elif { [ -f "$ini" ] && [ "$demo_ini" -eq 0 ]; } || [ -f KORVANTA.CFG ]; then
  configured=1
fi
if [ "$configured" -eq 0 ]; then
  if [ ! -f "$demo/ANSATTE.DTA" ]; then
    echo "Lager demodata i $demo ..."
    "$top/$build/tools/kvgenerer" --dir "$demo" --employees 20 --months 2 --seed 1 --ini "$demo" --force \
      >"$demo.ansatte"
  fi
  if [ "$program" != kvclock ]; then
    cp "$demo/KORVANTA.INI" "$ini"
  else
    args+=("CFG=$demo/KORVANTA.INI")
  fi
  echo "$name bruker demodataene i $demo."
  if [ "$program" = kvclock ]; then
    echo "Logg inn med personlig kode 1001 (ansatt 1), 1002 (ansatt 2) osv. opp til 1020."
  elif [ "$program" = kvcheck ]; then
    echo "Trykk på Start for å sjekke demodataene."
  else
    # The generator lists every demo employee as "number code name (group)"; the first is the
    # system administrator and the second administers his own department.
    admin2=""
    if [ -f "$demo.ansatte" ]; then
      admin2=$(awk '$1 == 2 && $2 == "1002" { $1 = ""; $2 = ""; sub(/^ +/, ""); sub(/ \(.*$/, ""); print }' "$demo.ansatte")
    fi
    echo "Logg inn som systemansvarlig: navn Sissel Systemansvarlig, kode 1001."
    if [ -n "$admin2" ]; then
      echo "Eller som avdelingsansvarlig: navn $admin2, kode 1002."
    fi
  fi
  echo "En ekte datakatalog: bash scripts/run.sh $program DATAKATALOG=/sti/til/datakatalog"
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  if [ "$vnc" -eq 0 ]; then
    echo "Fant ingen skjerm (verken DISPLAY eller WAYLAND_DISPLAY er satt), så $program kan ikke vises her."
    echo "Kjør kommandoen fra et skrivebord, eller start den med --vnc og koble til med en VNC-klient"
    echo "på denne maskinen: bash scripts/run.sh $program --vnc, deretter vncviewer localhost:5900."
    exit 1
  fi
  if ! command -v x11vnc >/dev/null 2>&1; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get install -y -qq --no-install-recommends x11vnc >/dev/null
  fi
  echo "$name vises på VNC-port 5900, bare for denne maskinen (vncviewer localhost:5900). Avslutt med Ctrl+C."
  exec xvfb-run -a -s "-screen 0 1280x800x24" bash -c \
    'x11vnc -localhost -nopw -forever -quiet -rfbport 5900 -display "$DISPLAY" >/dev/null 2>&1 & exec "$@"' \
    "$program" "$exe" ${args[@]+"${args[@]}"}
fi

exec "$exe" ${args[@]+"${args[@]}"}

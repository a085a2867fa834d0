#!/usr/bin/env bash
# Installs what is missing, makes a release build and starts the time clock.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build=build-release
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DKORVANTA_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)"
if [ ! -x "$build/clock/kvclock" ]; then
  echo "Bygget er ferdig, men tidsuret (kvclock) finnes ikke ennå: det er ingenting å starte."
  exit 0
fi
exec "$build/clock/kvclock" "$@"

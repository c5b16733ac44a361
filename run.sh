#!/bin/sh
# Installs what is missing, builds vemora and its companions, creates the demo society when
# there is none, and starts vemora on it.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
"$here/scripts/deps.sh"
"$here/scripts/build.sh" vemora backup restore photomove
data="$here/demo-data"
if [ ! -f "$data/company.db" ]; then
  "$here/build/bin/vemora" --data "$data" --make-demo
fi
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "vemora needs a graphical desktop (no DISPLAY is set)." >&2
fi
exec "$here/build/bin/vemora" --data "$data" "$@"

#!/bin/sh
# Configures and builds vemora in build/ with Ninja: everything, or the targets named
# (./run.sh names the program and its companions; the program brings its component libraries).
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
cmake -S "$here" -B "$here/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# test discovery runs the Qt test programs during the build: no screen is needed for that
if [ $# -gt 0 ]; then
  set -- --target "$@"
fi
QT_QPA_PLATFORM=offscreen cmake --build "$here/build" -j "$(nproc)" "$@"

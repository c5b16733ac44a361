#!/bin/sh
# Configures and builds vemora in build/ with Ninja.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
cmake -S "$here" -B "$here/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# test discovery runs the Qt test programs during the build: no screen is needed for that
QT_QPA_PLATFORM=offscreen cmake --build "$here/build" -j "$(nproc)"

#!/bin/sh
# Installs what is missing, builds, and runs the whole test suite on both engines: every
# test once on SQLite (label sqlite) and once on PostgreSQL (label postgres), the latter on
# a private server that ctest starts in a temporary folder and stops at the end.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
"$here/scripts/deps.sh"
# Test discovery runs test programs that open Qt; they need no screen.
export QT_QPA_PLATFORM=offscreen
"$here/scripts/build.sh"
cd "$here/build"
# Should ctest be cut short, its private server is stopped all the same.
pgdir=$(sed -n 's/^VEMORA_PG_DIR:INTERNAL=//p' CMakeCache.txt)
[ -n "$pgdir" ] && trap '"$here/scripts/pg-cluster.sh" stop "$pgdir"' EXIT
ctest -j "$(nproc)" --output-on-failure --timeout 600

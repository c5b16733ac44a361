#!/bin/sh
# Runs the id-counter benchmark on both engines: SQLite in a temporary folder, PostgreSQL on
# a private durable server (fsync on) started and stopped here, unless PGHOST already
# names one. Builds first.   scripts/bench.sh [IDS_PER_RUN]
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
export QT_QPA_PLATFORM=offscreen
"$here/scripts/build.sh"
if [ -z "${PGHOST:-}" ]; then
  pgdir=$(mktemp -d /tmp/vemora-bench-pg.XXXXXX)
  trap '"$here/scripts/pg-cluster.sh" stop "$pgdir"' EXIT
  eval "$(VEMORA_PG_DURABLE=1 "$here/scripts/pg-cluster.sh" start "$pgdir")"
fi
"$here/build/bin/newid_bench" "$@"
for bench in open_bench numbering_bench; do
  VEMORA_TEST_ENGINE=sqlite "$here/build/bin/$bench"
  VEMORA_TEST_ENGINE="postgres:$PGHOST" "$here/build/bin/$bench"
done

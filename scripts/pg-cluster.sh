#!/bin/sh
# A private PostgreSQL cluster for tests and benchmarks: trust on a Unix socket in its own
# folder, no TCP port. `start` prints the environment that points libpq at it.
#   scripts/pg-cluster.sh start DIR   (DIR is created; prints export lines)
#   scripts/pg-cluster.sh stop DIR    (stops the server and removes DIR)
set -eu
cmd=${1:-}
dir=${2:-}
[ -n "$cmd" ] && [ -n "$dir" ] || { echo "usage: $0 start|stop DIR" >&2; exit 2; }

bindir=${PG_BINDIR:-}
if [ -z "$bindir" ]; then
  for b in /usr/lib/postgresql/*/bin; do [ -x "$b/initdb" ] && bindir=$b; done
fi
[ -n "$bindir" ] && [ -x "$bindir/pg_ctl" ] || { echo "PostgreSQL server not installed" >&2; exit 1; }

# The server refuses to run as root: root runs it as an unprivileged user.
as_owner() {
  if [ "$(id -u)" -eq 0 ]; then runuser -u nobody -- "$@"; else "$@"; fi
}

case "$cmd" in
start)
  "$0" stop "$dir"  # a cluster left by an interrupted run
  mkdir -p "$dir"
  [ "$(id -u)" -eq 0 ] && chown nobody "$dir"
  chmod 700 "$dir"
  as_owner "$bindir/initdb" -D "$dir/data" -U vemora -A trust -E UTF8 --locale=C.UTF-8 \
    >"$dir/initdb.log" 2>&1 || { cat "$dir/initdb.log" >&2; exit 1; }
  # Many test processes connect at once. Tests need no durability (VEMORA_PG_DURABLE=1
  # keeps it, for benchmarks).
  opts="-c listen_addresses='' -k $dir -c max_connections=300 -c shared_buffers=64MB"
  if [ "${VEMORA_PG_DURABLE:-0}" != 1 ]; then
    opts="$opts -c fsync=off -c synchronous_commit=off -c full_page_writes=off"
  fi
  as_owner "$bindir/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -s start -o "$opts" \
    || { cat "$dir/server.log" >&2; exit 1; }
  as_owner "$bindir/createdb" -h "$dir" -U vemora vemora_test
  echo "export PGHOST='$dir' PGPORT=5432 PGUSER=vemora PGDATABASE=vemora_test"
  ;;
stop)
  if [ -f "$dir/data/postmaster.pid" ]; then
    as_owner "$bindir/pg_ctl" -D "$dir/data" -w -s -m fast stop || true
  fi
  rm -rf "$dir"
  ;;
*) echo "usage: $0 start|stop DIR" >&2; exit 2 ;;
esac

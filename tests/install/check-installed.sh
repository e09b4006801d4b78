#!/usr/bin/env bash
# Installs the built program into a scratch prefix, makes the prefix read-only
# and starts the installed program as a user who may not write there: it must
# keep running (no crash at start-up) and make its files in the user's data
# folder, leaving the prefix as installed.
set -euo pipefail
build="$1"
root=$(mktemp -d)
trap 'chmod -R u+w "$root"; rm -rf "$root"' EXIT
chmod 755 "$root"
prefix="$root/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

for f in bin/corvalin share/corvalin/Help/index.htm share/corvalin/lsclist.dat \
         share/applications/corvalin.desktop share/icons/hicolor/scalable/apps/corvalin.svg; do
  [ -e "$prefix/$f" ] || { echo "missing after install: $f"; exit 1; }
done
desktop-file-validate "$prefix/share/applications/corvalin.desktop"

before=$(cd "$prefix" && find . | sort)
chmod -R a-w "$prefix"
home="$root/home"
mkdir -p "$home/runtime"
chmod 700 "$home/runtime"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  # root may write anywhere: run as nobody, for whom the prefix is read-only.
  chown -R 65534:65534 "$home"
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi

env -i PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$home/runtime" QT_QPA_PLATFORM=offscreen \
  "${as_user[@]}" "$prefix/bin/corvalin" &
program=$!
# Start-up has run once the program has made its user data folder; a busy
# machine may take a while.
for _ in $(seq 1 120); do
  [ -d "$home/.local/share/corvalin" ] && break
  kill -0 "$program" 2>/dev/null || break
  sleep 0.5
done
sleep 1
if ! kill -0 "$program" 2>/dev/null; then
  wait "$program" && rc=0 || rc=$?
  echo "the installed program ended (exit $rc) instead of running"
  exit 1
fi
kill "$program"
wait "$program" || true
[ -d "$home/.local/share/corvalin" ] || { echo "the program made no user data folder"; exit 1; }
after=$(cd "$prefix" && find . | sort)
[ "$before" = "$after" ] || { echo "the program changed its installed files"; exit 1; }
echo "installed program runs from a read-only prefix"

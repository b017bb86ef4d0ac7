#!/bin/sh
# CPU the program uses while it waits at the main menu, measured from
# /proc/<pid>/stat over a few seconds in a tmux pane. Target: under 1 % of
# one core.
#
#   bench/idle_cpu.sh [path/to/tradewise] [seconds]
set -eu

here=$(cd "$(dirname "$0")/.." && pwd)
bin=$(cd "$(dirname "${1:-$here/build/tradewise}")" && pwd)/$(basename "${1:-tradewise}")
seconds=${2:-5}
command -v tmux >/dev/null || { echo "idle_cpu: tmux is needed" >&2; exit 2; }
[ -x "$bin" ] || { echo "idle_cpu: no program at $bin" >&2; exit 2; }

dir=$(mktemp -d /tmp/tw-bench-XXXXXX)
sock="$dir/tmux.sock"
trap 'tmux -S "$sock" kill-server 2>/dev/null || true; rm -rf "$dir"' EXIT INT TERM
mkdir "$dir/home"
# Configured today, so the program goes straight to the main screen.
printf '"Y","OHIO","OH","CC","03-15-1990","Y",0\r\n' >"$dir/home/CFIG.QDX"

SHELL=/bin/sh tmux -S "$sock" -f /dev/null new-session -d -x 80 -y 25 \
  "env LANG=C.UTF-8 LC_ALL=C.UTF-8 TERM=tmux-256color '$bin' --home '$dir/home' --data '$here/data' --date 03-15-1990; sleep 600"

# Wait for the menu.
i=0
until tmux -S "$sock" capture-pane -p 2>/dev/null | grep -q 'F1-HELP'; do
  i=$((i + 1))
  [ $i -lt 100 ] || { echo "idle_cpu: the main screen did not appear" >&2; tmux -S "$sock" capture-pane -p >&2; exit 1; }
  sleep 0.1
done

pane=$(tmux -S "$sock" display-message -p '#{pane_pid}')
pid=""
for p in /proc/[0-9]*; do
  if [ "$(cat "$p/comm" 2>/dev/null)" = tradewise ] && [ "$(sed 's/.*) //' "$p/stat" | cut -d' ' -f2)" = "$pane" ]; then
    pid=${p#/proc/}
  fi
done
[ -n "$pid" ] || { echo "idle_cpu: cannot find the program's process" >&2; exit 1; }

# utime + stime in clock ticks: fields 14 and 15, 12 and 13 after "pid (comm) ".
# The scheduler's nanosecond count, where the kernel keeps one, is finer.
cpu() { sed 's/.*) //' "/proc/$pid/stat" | awk '{ print $12 + $13 }'; }
ns() { if [ -r "/proc/$pid/schedstat" ]; then cut -d' ' -f1 "/proc/$pid/schedstat"; else echo 0; fi; }
now() { date +%s.%N; }

sleep 1  # let start-up settle
c0=$(cpu); n0=$(ns); t0=$(now)
sleep "$seconds"
c1=$(cpu); n1=$(ns); t1=$(now)
hz=$(getconf CLK_TCK)

awk -v c0="$c0" -v c1="$c1" -v n0="$n0" -v n1="$n1" -v t0="$t0" -v t1="$t1" -v hz="$hz" 'BEGIN {
  wall = t1 - t0; used = (c1 - c0) / hz; pct = 100 * used / wall
  printf "idle at the main menu: %.2f s of CPU in %.2f s = %.2f %% of one core (target < 1 %%)\n", used, wall, pct
  if (n1 > n0) printf "  scheduler: %.4f s = %.3f %%\n", (n1 - n0) / 1e9, 100 * (n1 - n0) / 1e9 / wall
  exit pct < 1 ? 0 : 1
}'

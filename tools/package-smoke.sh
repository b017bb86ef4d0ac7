#!/usr/bin/env bash
# The built package checked by lintian, then tried as a user gets it:
# unpacked into a scratch root, its binary's version, its manual page, its
# documents (the changelog at the package's version), and a first start on
# the unpacked data in a terminal (tmux) up to the main screen.
#   tools/package-smoke.sh build-package/tradewise_*.deb
set -euo pipefail
deb=${1:?usage: package-smoke.sh PACKAGE.deb}
root=$(mktemp -d "${TMPDIR:-/tmp}/tw-package-XXXXXX")
sock="$root/tmux.sock"
cleanup() { tmux -S "$sock" kill-server 2>/dev/null || true; rm -rf "$root"; }
trap cleanup EXIT

# Debian's own checks: an error or a warning fails, and so does a hardening
# tag, informational as it is (a build without Debian's flags).
command -v lintian >/dev/null || { echo "package-smoke: lintian is not installed (make deps)" >&2; exit 1; }
lintian=(lintian --display-info --fail-on error,warning)
[ "$(id -u)" != 0 ] || lintian+=(--allow-root)
status=0
report=$("${lintian[@]}" "$deb") || status=$?
[ -z "$report" ] || printf '%s\n' "$report"
if [ "$status" != 0 ] || grep -q '^I: .*hardening-' <<<"$report"; then
  echo "package-smoke: lintian finds fault with the package" >&2; exit 1
fi
echo "package-smoke: lintian reports no error, warning or hardening tag"

dpkg-deb -x "$deb" "$root/pkg"
echo "Depends: $(dpkg-deb -f "$deb" Depends)"
bin="$root/pkg/usr/bin/tradewise"
"$bin" --version
man -l "$root/pkg/usr/share/man/man1/tradewise.1.gz" 2>/dev/null | grep -q "EXIT STATUS" ||
  { echo "package-smoke: the manual page does not render" >&2; exit 1; }
docs="$root/pkg/usr/share/doc/tradewise"
[ -f "$docs/README" ] || { echo "package-smoke: no README for users in $docs" >&2; exit 1; }
version=$(dpkg-deb -f "$deb" Version)
gzip -dc "$docs/changelog.gz" >"$root/changelog"
logged=$(dpkg-parsechangelog -l "$root/changelog" -S Version)
[ "$logged" = "$version" ] ||
  { echo "package-smoke: the changelog's latest version is $logged, the package's $version" >&2; exit 1; }

screen() { tmux -S "$sock" capture-pane -p -t tw; }
# Waits up to ten seconds for the text to appear on the screen.
await() {
  for _ in $(seq 100); do screen | grep -qF -- "$1" && return 0; sleep 0.1; done
  echo "package-smoke: \"$1\" never appeared; the screen was:" >&2; screen >&2; exit 1
}
key() { tmux -S "$sock" send-keys -t tw "$@"; }

tmux -S "$sock" -f /dev/null new-session -d -s tw -x 80 -y 25 \
  "env TERM=xterm-256color LANG=C.UTF-8 $bin --data $root/pkg/usr/share/tradewise --home $root/home --date 03-15-1990"
await "Is the current configuration"
key Y
await "ENTER NUMBER OF THE STATE"
key 3 6 Enter
await "IS THIS CORRECT"
key Y
await "Press any key to continue"
key Enter
await "MAIN MENU"
await "F1-HELP"
echo "package-smoke: the unpacked program reaches its main screen"

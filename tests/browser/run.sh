#!/usr/bin/env bash
# The HTML of the library, the checklist (alone and with its topics), the
# worksheets, the self-test, the index and a topic of tables, exported by
# the program and checked by check.mjs in headless Chromium and
# html-validate. SCREENSHOTS=DIR keeps a picture of each page there.
# A missing node, npm package or Chromium fails under CI and skips (77)
# otherwise.
#   run.sh TRADEWISE DATA_DIR
set -eu
bin=$1 data=$2
here=$(cd "$(dirname "$0")" && pwd)

missing() {
  if [ -n "${CI:-}" ]; then echo "FAIL: $1"; exit 1; fi
  echo "SKIP: $1"
  exit 77
}
command -v node >/dev/null || missing "node is not installed (make deps)"
for package in puppeteer-core axe-core html-validate; do
  [ -d "$here/node_modules/$package" ] || missing "$package is not installed (make deps runs npm ci in tests/browser)"
done
chromium=/usr/bin/chromium
[ -x "$chromium" ] || chromium=$(command -v chromium || command -v chromium-browser || true)
[ -n "$chromium" ] || missing "chromium is not installed (make deps)"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
home=$scratch/home
mkdir -p "$home"
# The firm profile and the worksheets as the program saved them (the
# export's tests keep them; a terminal run checks they are still what the
# program writes).
cp "$here/../export/saved/"*.QDX "$home/"

export_html() { "$bin" export "$@" --home "$home" --data "$data" --state CA --format html </dev/null; }
export_html library --output "$scratch/library.html"
export_html checklist --output "$scratch/checklist.html"
export_html checklist --with-topics --output "$scratch/checklist-topics.html"
export_html plan --output "$scratch/plan.html"
export_html hire --output "$scratch/hire.html"
export_html mark --template --output "$scratch/mark-template.html"
export_html selftest --output "$scratch/selftest.html"
export_html index --output "$scratch/index.html"
export_html ENTY --output "$scratch/enty.html"

CHROMIUM=$chromium node "$here/check.mjs" "$scratch"/*.html
